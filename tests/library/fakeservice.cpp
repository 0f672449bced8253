/*
 * Accepts connections on the loopback address, gathers each request until it is complete, records
 * it, tells the test, answers and closes the connection. The answer comes from the test's own
 * function if one is set, otherwise from canned envelopes chosen by SOAPAction. Everything runs on
 * signals in the thread that owns the object, so a request is answered only while that thread's
 * event loop is running.
 */
#include "fakeservice.h"

#include <QTcpSocket>

namespace zortest {

FakeUpdateService::FakeUpdateService(int lifetimeMs) {
    // Port 0 lets the system pick a free one; Endpoint() reads it back.
    if (!server_.listen(QHostAddress::LocalHost, 0)) qFatal("the fake update service cannot listen");
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    lifetime_.setSingleShot(true);
    // Closing ends the listening only; connections already accepted are still answered.
    connect(&lifetime_, &QTimer::timeout, this, [this] { server_.close(); });
    lifetime_.start(lifetimeMs);
}

FakeUpdateService::~FakeUpdateService() { server_.close(); }

QString FakeUpdateService::Endpoint() const {
    return QStringLiteral("http://127.0.0.1:%1/LibraryUpdater.php").arg(server_.serverPort());
}

QByteArray FakeUpdateService::Envelope(const QByteArray& bodyXml) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:ns1=\"urn:LibraryUpdater\"><SOAP-ENV:Body>" +
           bodyXml + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QByteArray FakeUpdateService::Fault(const QByteArray& faultString) {
    return Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" + faultString +
                    "</faultstring></SOAP-ENV:Fault>");
}

quint16 FakeUpdateService::ClosedPort() {
    QTcpServer probe;
    // Listening and closing at once yields a port number that was free a moment ago.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

FakeUpdateService::Answer FakeUpdateService::cannedAnswer(const Request& request) const {
    const auto action = request.headers.find("soapaction");
    const QByteArray soapAction = action == request.headers.end() ? QByteArray() : action->second;
    // The header value is quoted, so the closing quote is part of the match. The details are
    // escaped, as they may hold markup characters; base64 below needs no escaping.
    if (soapAction.endsWith("/getUpdateDetails\""))
        return {200, Envelope("<ns1:getUpdateDetailsResponse><details>" + QString::fromUtf8(details).toHtmlEscaped().toUtf8() +
                              "</details></ns1:getUpdateDetailsResponse>")};
    if (soapAction.endsWith("/getUpdateFile\""))
        return {200, Envelope("<ns1:getUpdateFileResponse><file>" + file.toBase64() +
                              "</file></ns1:getUpdateFileResponse>")};
    return {500, Fault("unknown operation")};
}

void FakeUpdateService::serve(QTcpSocket* socket) {
    // A request may arrive in pieces. What has come so far is kept on the socket, and each call
    // parses from the start until the headers and the body are complete.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Only the first colon divides, so a value such as a URL stays whole.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    // A missing header reads as length 0, so the request counts as having no body.
    const qsizetype length = request.headers["content-length"].toLongLong();
    if (buffer.size() - headerEnd - 4 < length) return;
    request.body = buffer.mid(headerEnd + 4, length);
    // Recorded before the callbacks, so they already find it in the list.
    requests.push_back(request);
    if (onRequest) onRequest(request);
    const Answer a = answer ? answer(request) : cannedAnswer(request);
    socket->write("HTTP/1.1 " + QByteArray::number(a.status) + (a.status == 200 ? " OK" : " Error") +
                  "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(a.body.size()) +
                  "\r\nConnection: close\r\n\r\n" + a.body);
    // Qt closes the socket only after the pending bytes are written.
    socket->disconnectFromHost();
}

}  // namespace zortest
