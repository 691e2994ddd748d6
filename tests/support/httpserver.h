#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for pages in end-to-end tests.
// Each route answers one path; every request is recorded.
class TestHttpServer : public QObject {
  Q_OBJECT
public:
  struct Request {
    QByteArray method;
    QByteArray target;                    // path and query, as sent
    QMap<QByteArray, QByteArray> headers; // names in lower case
  };

  struct Response {
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Body sent in pieces of this size with this pause between them (0: all at once).
    int chunkSize = 0;
    int chunkDelayMs = 0;
    // While true, the headers go out but the body is held until Release() is called.
    bool held = false;
    // While true, nothing goes out until Release() is called.
    bool heldWhole = false;
  };

  // On port, or on an ephemeral one (0). Listening() tells whether it could.
  explicit TestHttpServer(QObject *parent = nullptr, quint16 port = 0);

  bool Listening() const { return FServer.isListening(); }
  ~TestHttpServer() override;

  quint16 Port() const { return FServer.serverPort(); }
  QString Url(const QString &path) const;

  void Route(const QByteArray &path, const Response &response);
  void Route(const QByteArray &path, std::function<Response(const Request &)> handler);
  // Sends the bodies of held responses.
  void Release();

  const QList<Request> &Requests() const { return FRequests; }
  int RequestCount(const QByteArray &path) const;

signals:
  void RequestReceived(const QByteArray &target);

private:
  void OnConnection();
  void OnReadable(QTcpSocket *socket);
  void Answer(QTcpSocket *socket, const Request &request);
  void SendHead(QTcpSocket *socket, const Response &response);
  void SendBody(QTcpSocket *socket, const Response &response);

  QTcpServer FServer;
  QHash<QByteArray, std::function<Response(const Request &)>> FRoutes;
  QList<Request> FRequests;
  QHash<QTcpSocket *, QByteArray> FBuffers;
  QList<QPair<QTcpSocket *, Response>> FHeld;
};
