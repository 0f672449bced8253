#pragma once
// A test with a house project (HouseTest) and a folder for the runtime XML files it imports.
#include <memory>
#include <string>

#include "houses.h"
#include "tempdir.h"
#include "xml/runtimexml.h"

namespace zortest {

class XmlFileTest : public HouseTest {
protected:
    // The bytes as the file Name in the folder, imported.
    std::unique_ptr<zor::TProject> Import(const std::string& Bytes, const std::string& Name = "house.xml") {
        return zor::ImportRuntimeXml(folder.file(Name, Bytes));
    }
    // The message of the import's error; "no error", or the message marked when it is no XmlError.
    std::string ImportError(const std::string& Bytes) {
        try {
            Import(Bytes);
        } catch (const zor::XmlError& e) {
            return e.what();
        } catch (const std::exception& e) {
            return std::string("not an XmlError: ") + e.what();
        }
        return "no error";
    }

    TempDir folder;
};

}  // namespace zortest
