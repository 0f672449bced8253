/*
 * Talks SOAP over HTTP: it posts one XML envelope for each operation and takes the text of one
 * result element out of the answer. GetLibraryUpdaterPort settles and checks the address and hands
 * out the client; getUpdateDetails and getUpdateFile both go through call, which builds the
 * envelope, waits for the reply in a local event loop and reads the XML. Elements of the answer
 * are matched by local name, so the prefixes the server chooses do not matter. Network errors,
 * SOAP faults and unexpected answers leave call as LibraryServiceError.
 */
#include "library/libraryupdaterclient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <pugixml.hpp>
#include <sstream>

#include "config/configuration.h"
#include "config/globals.h"
#include "platform/inifile.h"

namespace zor {

namespace {

const char* const kNamespace = "urn:LibraryUpdater";
const char* const kSoapNamespace = "http://schemas.xmlsoap.org/soap/envelope/";

std::string localName(const pugi::xml_node& node) {
    const std::string name = node.name();
    // "soap:Body" gives "Body", a name without a prefix is returned whole, and a null node gives
    // an empty string.
    const size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// A null parent has no children, so the result is a null node again. That lets call chain lookups
// and test just the last one.
pugi::xml_node childByLocalName(const pugi::xml_node& parent, const std::string& name) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && localName(child) == name) return child;
    return {};
}

pugi::xml_node firstElement(const pugi::xml_node& parent) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return child;
    return {};
}

std::string envelope(const std::string& operation, const std::string& argumentName, const std::string& argument) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node env = doc.append_child("soap:Envelope");
    env.append_attribute("xmlns:soap") = kSoapNamespace;
    pugi::xml_node op = env.append_child("soap:Body").append_child(operation.c_str());
    // The argument element is added without a prefix and so falls under this default namespace
    // too.
    op.append_attribute("xmlns") = kNamespace;
    // An empty argument name leaves the operation element without children, as getUpdateFile
    // needs. The text is escaped when saved: "a & b" is written as "a &amp; b".
    if (!argumentName.empty()) op.append_child(argumentName.c_str()).text().set(argument.c_str());
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

// Leaves the deletion to the event loop; as the deleter of a unique_ptr it also runs when call
// ends with an exception.
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

}  // namespace

LibraryUpdaterSoapClient::LibraryUpdaterSoapClient(std::string Endpoint, QNetworkAccessManager* Manager)
    : endpoint_(std::move(Endpoint)) {
    // A manager of the client's own lives as long as the client. One passed in is merely watched
    // through the QPointer, which turns null if its owner deletes it first; call tests for that.
    if (!Manager) {
        ownManager_ = std::make_unique<QNetworkAccessManager>();
        Manager = ownManager_.get();
    }
    manager_ = Manager;
}

LibraryUpdaterSoapClient::~LibraryUpdaterSoapClient() = default;

std::string LibraryUpdaterSoapClient::call(const std::string& operation, const std::string& argumentName,
                                           const std::string& argument, const std::string& resultName) {
    const std::string where = "The library update service " + endpoint_;
    if (!manager_) throw LibraryServiceError(where + " cannot be reached: the network access is gone.");
    QNetworkRequest request(QUrl(QString::fromStdString(endpoint_)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    request.setRawHeader("SOAPAction", QByteArray::fromStdString("\"" + endpoint_ + "/" + operation + "\""));
    // A timeout aborts the transfer, which finishes the reply and so ends the wait below; the
    // error check then reports it.
    request.setTransferTimeout(TimeoutMs);
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(
        manager_->post(request, QByteArray::fromStdString(envelope(operation, argumentName, argument))));
    // A reply that has already finished will not signal again, so entering the loop for it would
    // wait without end.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const QByteArray body = reply->readAll();

    pugi::xml_document doc;
    pugi::xml_node answer;
    // An empty or unreadable body leaves answer null; the checks below then report the network
    // error or the missing answer.
    if (!body.isEmpty() && doc.load_buffer(body.constData(), static_cast<size_t>(body.size()))) {
        const pugi::xml_node env = firstElement(doc);
        if (localName(env) == "Envelope") answer = firstElement(childByLocalName(env, "Body"));
    }
    // Faults come before the network error because SOAP over HTTP sends them with status 500,
    // which Qt reports as an error as well. Checked the other way round, the service's own message
    // would be lost.
    if (answer && localName(answer) == "Fault") {
        std::string fault = childByLocalName(answer, "faultstring").text().get();
        if (fault.empty()) fault = childByLocalName(answer, "faultcode").text().get();
        throw LibraryServiceError(where + " answered with a fault: " + fault);
    }
    if (reply->error() != QNetworkReply::NoError)
        throw LibraryServiceError(where + " cannot be reached: " + reply->errorString().toStdString());
    // The answer to getUpdateFile, for example, must be an element getUpdateFileResponse. A
    // missing result element inside it is no error and gives an empty string.
    if (!answer || localName(answer) != operation + "Response")
        throw LibraryServiceError(where + " gave no answer to " + operation + ".");
    return childByLocalName(answer, resultName).text().get();
}

std::string LibraryUpdaterSoapClient::getUpdateDetails(const std::string& timestr) {
    return call("getUpdateDetails", "timestr", timestr, "details");
}

std::string LibraryUpdaterSoapClient::getUpdateFile() {
    QByteArray text = QByteArray::fromStdString(call("getUpdateFile", "", "", "file"));
    // The strict decoding below refuses white space, so line breaks go first: "QUJD\r\nRA=="
    // becomes "QUJDRA==", which decodes to "ABCD".
    text.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
    const QByteArray::FromBase64Result bytes =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw LibraryServiceError("The library update service " + endpoint_ + " gave a file that is not base64.");
    return bytes.decoded.toStdString();
}

std::string LibraryUpdaterEndpoint() {
    const ProgramContext& p = Program();
    // The file name is appended directly, so ProgramDirectory has to end with a separator.
    const std::string ini = p.Configuration ? p.Configuration->FileName() : p.ProgramDirectory + "Kelvra.ini";
    return IniFile(ini).ReadString("LibraryUpdater", "Endpoint", "");
}

std::unique_ptr<LibraryUpdater_phpPortType> GetLibraryUpdaterPort(bool UseWSDL, const std::string& Address,
                                                                   QNetworkAccessManager* RIO) {
    if (UseWSDL)
        throw LibraryServiceError(
            "The library update service is reached through its endpoint only; binding through its WSDL is not "
            "supported.");
    const std::string endpoint = Address.empty() ? LibraryUpdaterEndpoint() : Address;
    // Having no address is not an error here; callers must test the result for nullptr before
    // using it.
    if (endpoint.empty()) return nullptr;
    // Strict mode makes a malformed address invalid instead of repairing it, so one with a space
    // in its path is refused below.
    const QUrl url(QString::fromStdString(endpoint), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        throw LibraryServiceError("The library update service address \"" + endpoint +
                                  "\" is not an http or https address.");
    return std::make_unique<LibraryUpdaterSoapClient>(endpoint, RIO);
}

}  // namespace zor
