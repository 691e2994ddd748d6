// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <optional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for pages in end-to-end tests.
// Each route answers one path; every request is recorded, and so is how each answer went out.
class TestHttpServer : public QObject {
  Q_OBJECT
public:
  struct Request {
    QByteArray method;
    QByteArray target;                    // path and query, as sent
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;                      // as long as its Content-Length says
  };

  struct Response {
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Body sent in pieces of this size with this pause between them (0: all at once).
    int chunkSize = 0;
    int chunkDelayMs = 0;
    // While true, the headers and the first heldAfterBytes of the body go out, and the rest of the
    // body waits until Release() is called.
    bool held = false;
    qint64 heldAfterBytes = 0;
    // While true, nothing goes out until Release() is called.
    bool heldWhole = false;
    // The Content-Length sent: the body's size unless set; none when negative.
    std::optional<qint64> announcedLength = std::nullopt;
    // Closes the connection once the body is out: a body shorter than announced is broken off
    // there, and a body of no announced length ends there.
    bool closeAfterBody = false;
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
  // The first request for path; null while there has been none.
  const Request *FirstRequest(const QByteArray &path) const;
  // Whether the connection of an answer for path has ended, closed by either side.
  bool AnswerEnded(const QByteArray &path) const;
  // Whether the connection of an answer for path ended before all of its body was written.
  bool AnswerCutShort(const QByteArray &path) const;

signals:
  void RequestReceived(const QByteArray &target);

private:
  // How one answer goes out on its connection.
  struct Delivery {
    QTcpSocket *socket; // null once the connection has ended
    QByteArray path;
    qint64 bodyBytes;
    qint64 writtenBytes = 0;
  };
  struct HeldAnswer {
    QTcpSocket *socket;
    Response response;
    qsizetype delivery;
  };

  void OnConnection();
  void OnReadable(QTcpSocket *socket);
  void OnDisconnected(QTcpSocket *socket);
  void Answer(QTcpSocket *socket, const Request &request);
  void SendHead(QTcpSocket *socket, const Response &response);
  void SendBody(QTcpSocket *socket, const Response &response, qint64 from, qsizetype delivery);
  void Write(QTcpSocket *socket, const QByteArray &bytes, qsizetype delivery);

  QTcpServer FServer;
  QHash<QByteArray, std::function<Response(const Request &)>> FRoutes;
  QList<Request> FRequests;
  QList<Delivery> FDeliveries;
  QHash<QTcpSocket *, QByteArray> FBuffers;
  QList<HeldAnswer> FHeld;
};
