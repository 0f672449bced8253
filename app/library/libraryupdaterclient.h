#pragma once
// The SOAP client of the library-update service (contract: update-service.md beside this file).
// Calls wait for their answer in a local event loop that takes no user input, so the window that
// made the call keeps painting but takes no other input meanwhile.
#include <QPointer>
#include <memory>
#include <string>

#include "library/libraryupdate.h"

class QNetworkAccessManager;

namespace zor {

class LibraryUpdaterSoapClient : public LibraryUpdater_phpPortType {
public:
    // Manager: the network access to use (not owned); nullptr makes one of the client's own.
    LibraryUpdaterSoapClient(std::string Endpoint, QNetworkAccessManager* Manager);
    ~LibraryUpdaterSoapClient() override;

    std::string getUpdateFile() override;
    std::string getUpdateDetails(const std::string& timestr) override;

    const std::string& Endpoint() const { return endpoint_; }
    int TimeoutMs = 60000;

private:
    // Posts the operation's envelope and returns the text of the result element of its answer.
    std::string call(const std::string& operation, const std::string& argumentName, const std::string& argument,
                     const std::string& resultName);

    std::string endpoint_;
    std::unique_ptr<QNetworkAccessManager> ownManager_;
    QPointer<QNetworkAccessManager> manager_;
};

// The endpoint set in the program INI ([LibraryUpdater] Endpoint); empty when none is set.
std::string LibraryUpdaterEndpoint();

// The service interface for Address (empty: the endpoint of the program INI). Returns nullptr when
// no address is set. RIO: the network access to use (nullptr: a new one). Binding through the
// service's WSDL (UseWSDL) is not supported and throws LibraryServiceError, as does an address
// that is not an http or https address.
std::unique_ptr<LibraryUpdater_phpPortType> GetLibraryUpdaterPort(bool UseWSDL = false,
                                                                   const std::string& Address = std::string(),
                                                                   QNetworkAccessManager* RIO = nullptr);

}  // namespace zor
