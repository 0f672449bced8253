// The SOAP client against a fake service that the test starts on 127.0.0.1.
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "config/globals.h"
#include "fakeservice.h"
#include "library/libraryupdaterclient.h"
#include "tempdir.h"
#include "uifixture.h"

using namespace zor;
using zortest::FakeUpdateService;

namespace {

class LibraryClientTest : public zortest::UiTest {
protected:
    LibraryClientTest() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    // The port is handed a pointer to the fixture's manager. Each test holds its port in a local
    // variable, so the port is gone before the manager is destroyed.
    std::unique_ptr<LibraryUpdater_phpPortType> Port(const QString& endpoint) {
        return GetLibraryUpdaterPort(false, endpoint.toStdString(), &manager);
    }
    QNetworkAccessManager manager;
    FakeUpdateService service;
};

// The operation element of a request envelope, checked to sit in the SOAP body.
pugi::xml_node Operation(pugi::xml_document& doc, const QByteArray& body) {
    // EXPECT rather than ASSERT, because the fatal checks can only be used in functions that
    // return void. The returned node is a handle into doc, so the caller has to keep doc alive
    // while using it.
    EXPECT_TRUE(doc.load_buffer(body.constData(), static_cast<size_t>(body.size())));
    const pugi::xml_node env = doc.document_element();
    // pugixml does not resolve namespaces: the prefix is part of the name, so a request with
    // another prefix fails here even if it means the same.
    EXPECT_STREQ(env.name(), "soap:Envelope");
    EXPECT_STREQ(env.attribute("xmlns:soap").value(), "http://schemas.xmlsoap.org/soap/envelope/");
    const pugi::xml_node op = env.child("soap:Body").first_child();
    EXPECT_STREQ(op.attribute("xmlns").value(), "urn:LibraryUpdater");
    return op;
}

}  // namespace

TEST_F(LibraryClientTest, DetailsRequestFollowsTheContractAndItsAnswerIsRead) {
    // The markup characters in the text show that the answer is unescaped on reading: the service
    // sends them as entities.
    service.details = "WinLib_2010.WIN <new> & improved";
    auto port = Port(service.Endpoint());
    EXPECT_EQ(port->getUpdateDetails("03/07/2026 09:05:04"), "WinLib_2010.WIN <new> & improved");

    // Fatal, since the next line indexes the list.
    ASSERT_EQ(service.requests.size(), 1u);
    const FakeUpdateService::Request& r = service.requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/LibraryUpdater.php");
    EXPECT_EQ(r.headers.at("content-type"), "text/xml; charset=utf-8");
    // The action is the endpoint, a slash and the operation, with the quotes as part of the header
    // value. The service stores header names in lower case, hence the keys.
    EXPECT_EQ(r.headers.at("soapaction"), "\"" + service.Endpoint().toUtf8() + "/getUpdateDetails\"");
    pugi::xml_document doc;
    const pugi::xml_node op = Operation(doc, r.body);
    EXPECT_STREQ(op.name(), "getUpdateDetails");
    EXPECT_STREQ(op.child_value("timestr"), "03/07/2026 09:05:04");
}

TEST_F(LibraryClientTest, ArchiveBytesAreDecoded) {
    // The explicit length keeps the zero byte in the middle from ending the data. The literal has
    // 16 characters, so 17 also takes in its terminating zero.
    service.file = QByteArray("PK\x03\x04\x00\xff binary \r\n", 17);
    auto port = Port(service.Endpoint());
    EXPECT_EQ(port->getUpdateFile(), std::string("PK\x03\x04\x00\xff binary \r\n", 17));

    ASSERT_EQ(service.requests.size(), 1u);
    EXPECT_EQ(service.requests[0].headers.at("soapaction"), "\"" + service.Endpoint().toUtf8() + "/getUpdateFile\"");
    pugi::xml_document doc;
    const pugi::xml_node op = Operation(doc, service.requests[0].body);
    EXPECT_STREQ(op.name(), "getUpdateFile");
    // This operation has no parameters, so its element is empty.
    EXPECT_FALSE(op.first_child());
}

// Each case replaces the service's answer and calls through the same port, so a failed call must
// also leave the port fit for the next one.
TEST_F(LibraryClientTest, FailingCallsGiveAnErrorNamingTheEndpoint) {
    struct Case {
        const char* what;
        FakeUpdateService::Answer answer;
        const char* message;
    } cases[] = {
        {"fault", {500, FakeUpdateService::Fault("Library database offline")}, "Library database offline"},
        {"http error", {404, "not here"}, "cannot be reached"},
        {"wrong answer", {200, FakeUpdateService::Envelope("<other/>")}, "gave no answer"},
        {"not base64", {200, FakeUpdateService::Envelope("<getUpdateFileResponse><file>*#*</file></getUpdateFileResponse>")},
         "not base64"},
    };
    auto port = Port(service.Endpoint());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service.answer = [&](const FakeUpdateService::Request&) { return c.answer; };
        try {
            port->getUpdateFile();
            // Reached only if the call returns normally; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const LibraryServiceError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(service.Endpoint().toStdString()), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST_F(LibraryClientTest, RefusedConnectionGivesAnError) {
    // The fixture's own service still listens, but on another port, so the refusal comes from the
    // address built here.
    const QString endpoint = QStringLiteral("http://127.0.0.1:%1/LibraryUpdater.php").arg(FakeUpdateService::ClosedPort());
    auto port = Port(endpoint);
    try {
        port->getUpdateDetails("");
        ADD_FAILURE() << "no error";
    } catch (const LibraryServiceError& e) {
        EXPECT_NE(std::string(e.what()).find(endpoint.toStdString() + " cannot be reached"), std::string::npos)
            << e.what();
    }
}

TEST_F(LibraryClientTest, PortComesFromTheProgramIni) {
    zortest::TempDir dir;
    InitializeFolders(dir.path());
    // The folder has no ini yet, and a missing endpoint gives a null port rather than an
    // exception.
    EXPECT_EQ(GetLibraryUpdaterPort(), nullptr);  // no endpoint set
    // Written after InitializeFolders, so the test also needs the endpoint to be looked up when
    // the port is asked for. The service's address stands nowhere else, so the answer "two files"
    // shows that it was found here.
    dir.file("Kelvra.ini", "[LibraryUpdater]\nEndpoint=" + service.Endpoint().toStdString() + "\n");
    service.details = "two files";
    auto port = GetLibraryUpdaterPort(false, "", &manager);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->getUpdateDetails(""), "two files");
    // These two throw although the ini holds a usable endpoint: one asks with true as first
    // argument, the other gives an address that is not http.
    EXPECT_THROW(GetLibraryUpdaterPort(true), LibraryServiceError);
    EXPECT_THROW(GetLibraryUpdaterPort(false, "file:///etc/passwd"), LibraryServiceError);
}
