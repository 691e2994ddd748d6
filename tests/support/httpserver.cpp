#include "tests/support/httpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

TestHttpServer::TestHttpServer(QObject *parent, quint16 port) : QObject(parent) {
  connect(&FServer, &QTcpServer::newConnection, this, &TestHttpServer::OnConnection);
  FServer.listen(QHostAddress::LocalHost, port);
}

TestHttpServer::~TestHttpServer() {
  // The connections die with the server below, after the members their handlers use.
  for (QTcpSocket *socket : FServer.findChildren<QTcpSocket *>())
    socket->disconnect(this);
}

QString TestHttpServer::Url(const QString &path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(path);
}

void TestHttpServer::Route(const QByteArray &path, const Response &response) {
  FRoutes.insert(path, [response](const Request &) { return response; });
}

void TestHttpServer::Route(const QByteArray &path,
                           std::function<Response(const Request &)> handler) {
  FRoutes.insert(path, std::move(handler));
}

void TestHttpServer::Release() {
  const auto held = std::exchange(FHeld, {});
  for (const auto &[socket, response] : held) {
    if (!socket)
      continue;
    if (response.heldWhole)
      SendHead(socket, response);
    SendBody(socket, response);
  }
}

int TestHttpServer::RequestCount(const QByteArray &path) const {
  return std::count_if(FRequests.begin(), FRequests.end(), [&](const Request &request) {
    return request.target.split('?').first() == path;
  });
}

void TestHttpServer::OnConnection() {
  while (QTcpSocket *socket = FServer.nextPendingConnection()) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadable(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      FBuffers.remove(socket);
      FHeld.removeIf([socket](const auto &held) { return held.first == socket; });
      socket->deleteLater();
    });
  }
}

void TestHttpServer::OnReadable(QTcpSocket *socket) {
  QByteArray &buffer = FBuffers[socket];
  buffer += socket->readAll();
  for (int end; (end = buffer.indexOf("\r\n\r\n")) >= 0;) {
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.remove(0, end + 4);
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() < 2)
      continue;
    Request request{requestLine[0], requestLine[1], {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0)
        request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                               lines[i].mid(colon + 1).trimmed());
    }
    FRequests.append(request);
    emit RequestReceived(request.target);
    Answer(socket, request);
  }
}

void TestHttpServer::Answer(QTcpSocket *socket, const Request &request) {
  const QByteArray path = request.target.split('?').first();
  Response response;
  if (auto route = FRoutes.constFind(path); route != FRoutes.constEnd()) {
    response = (*route)(request);
  } else {
    response.status = 404;
    response.body = "not found";
  }
  if (response.heldWhole) {
    FHeld.append({socket, response});
    return;
  }
  SendHead(socket, response);
  if (response.held)
    FHeld.append({socket, response});
  else
    SendBody(socket, response);
}

void TestHttpServer::SendHead(QTcpSocket *socket, const Response &response) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
  head += "Content-Type: " + response.contentType + "\r\n";
  head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  head += "Cache-Control: no-store\r\n";
  for (const auto &[name, value] : std::as_const(response.headers))
    head += name + ": " + value + "\r\n";
  socket->write(head + "\r\n");
}

void TestHttpServer::SendBody(QTcpSocket *socket, const Response &response) {
  if (response.chunkSize <= 0) {
    socket->write(response.body);
    return;
  }
  // Paced pieces: each is written after the previous pause, while the socket lives.
  QPointer<QTcpSocket> target(socket);
  const int pieces = (response.body.size() + response.chunkSize - 1) / response.chunkSize;
  for (int piece = 0; piece < pieces; ++piece) {
    QTimer::singleShot(piece * response.chunkDelayMs, this, [target, response, piece] {
      if (target)
        target->write(response.body.mid(qsizetype(piece) * response.chunkSize, response.chunkSize));
    });
  }
}
