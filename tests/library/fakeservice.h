#pragma once
// A library-update service for the tests: a small HTTP server on 127.0.0.1 at a free port, in the
// test's own thread, answering canned SOAP envelopes. It stops by itself after a time limit.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zortest {

class FakeUpdateService : public QObject {
public:
    struct Request {
        QByteArray method, path, body;
        std::map<QByteArray, QByteArray> headers;  // names in lower case
    };
    struct Answer {
        int status = 200;
        QByteArray body;
    };

    explicit FakeUpdateService(int lifetimeMs = 30000);
    ~FakeUpdateService() override;

    // "http://127.0.0.1:<port>/LibraryUpdater.php"
    QString Endpoint() const;

    // The answer to one request; by default the canned answers below, by the request's SOAPAction.
    std::function<Answer(const Request&)> answer;
    // Called with every request before it is answered.
    std::function<void(const Request&)> onRequest;
    QByteArray details;  // getUpdateDetails answers this text
    QByteArray file;     // getUpdateFile answers these bytes, base64
    std::vector<Request> requests;

    // A SOAP envelope around the body's XML.
    static QByteArray Envelope(const QByteArray& bodyXml);
    static QByteArray Fault(const QByteArray& faultString);

    // A port on 127.0.0.1 that nobody listens on.
    static quint16 ClosedPort();

private:
    void serve(class QTcpSocket* socket);
    Answer cannedAnswer(const Request& request) const;

    QTcpServer server_;
    QTimer lifetime_;
};

}  // namespace zortest
