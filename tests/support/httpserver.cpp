// SPDX-License-Identifier: MIT
#include "tests/support/httpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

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
  // The handler keeps a copy, so later changes to the caller's response have no effect. A second
  // route for the same path replaces the first.
  FRoutes.insert(path, [response](const Request &) { return response; });
}

void TestHttpServer::Route(const QByteArray &path,
                           std::function<Response(const Request &)> handler) {
  FRoutes.insert(path, std::move(handler));
}

void TestHttpServer::Release() {
  // The list is emptied before anything is sent, so answers held or dropped meanwhile do not
  // change the list being walked.
  for (const HeldAnswer &held : std::exchange(FHeld, {})) {
    if (held.response.heldWhole)
      SendHead(held.socket, held.response);
    // A whole-held answer starts at byte 0. For the other kind the head and the first bytes are
    // already out: with a body of 1000 bytes and heldAfterBytes 100, the remaining 900 are sent
    // from 100 on.
    SendBody(held.socket, held.response, held.response.heldWhole ? 0 : held.response.heldAfterBytes,
             held.delivery);
  }
}

namespace {

// Routes and counts ignore the query: "/loaded?x=1" becomes "/loaded".
QByteArray PathOf(const QByteArray &target) { return target.split('?').first(); }

} // namespace

int TestHttpServer::RequestCount(const QByteArray &path) const {
  return std::count_if(FRequests.begin(), FRequests.end(),
                       [&](const Request &request) { return PathOf(request.target) == path; });
}

// The pointer leads into FRequests, and a later request may move that list's storage, so it must
// not be kept while events are processed.
const TestHttpServer::Request *TestHttpServer::FirstRequest(const QByteArray &path) const {
  const auto request = std::find_if(FRequests.begin(), FRequests.end(), [&](const Request &each) {
    return PathOf(each.target) == path;
  });
  return request == FRequests.end() ? nullptr : &*request;
}

// A fully written answer has not ended while its connection stays open. One ended answer for the
// path is enough.
bool TestHttpServer::AnswerEnded(const QByteArray &path) const {
  return std::any_of(FDeliveries.begin(), FDeliveries.end(), [&](const Delivery &delivery) {
    return delivery.path == path && !delivery.socket;
  });
}

bool TestHttpServer::AnswerCutShort(const QByteArray &path) const {
  return std::any_of(FDeliveries.begin(), FDeliveries.end(), [&](const Delivery &delivery) {
    // The bytes compared are those of the body the route gave, not the announced length. An answer
    // that announces more than it has and closes after its body is therefore not cut short.
    return delivery.path == path && !delivery.socket && delivery.writtenBytes < delivery.bodyBytes;
  });
}

void TestHttpServer::OnConnection() {
  while (QTcpSocket *socket = FServer.nextPendingConnection()) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadable(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { OnDisconnected(socket); });
  }
}

void TestHttpServer::OnReadable(QTcpSocket *socket) {
  // A request may arrive in several parts, so what is incomplete stays here, per connection, until
  // the next read.
  QByteArray &buffer = FBuffers[socket];
  buffer += socket->readAll();
  // One read may also hold several requests; each turn takes one off the front.
  for (int end; (end = buffer.indexOf("\r\n\r\n")) >= 0;) {
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    Request request{requestLine.value(0), requestLine.value(1), {}, {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0)
        request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                               lines[i].mid(colon + 1).trimmed());
    }
    // A request with a body is taken once all of it is here.
    const qint64 bodyBytes = qMax(request.headers.value("content-length").toLongLong(), 0LL);
    // end is where the blank line begins and 4 its length: with end 120 and a content length of
    // 30, 154 bytes are needed. Until then the buffer is left whole and the head is parsed again
    // at the next read. A missing or negative length counts as 0.
    if (buffer.size() < end + 4 + bodyBytes)
      return;
    request.body = buffer.mid(end + 4, bodyBytes);
    buffer.remove(0, end + 4 + bodyBytes);
    if (requestLine.size() < 2)
      continue;
    // Recorded before the signal and the route's handler, so both already find the request in
    // Requests().
    FRequests.append(request);
    emit RequestReceived(request.target);
    Answer(socket, request);
  }
}

void TestHttpServer::OnDisconnected(QTcpSocket *socket) {
  FBuffers.remove(socket);
  // Release() must not find an answer whose socket is about to be deleted.
  FHeld.removeIf([socket](const HeldAnswer &held) { return held.socket == socket; });
  // The entries stay in the list, since held answers and pending pieces refer to them by index; a
  // null socket marks the end.
  for (Delivery &delivery : FDeliveries) {
    if (delivery.socket == socket)
      delivery.socket = nullptr;
  }
  // This runs inside a signal of the socket itself, so it is deleted later, from the event loop.
  socket->deleteLater();
}

void TestHttpServer::Answer(QTcpSocket *socket, const Request &request) {
  const QByteArray path = PathOf(request.target);
  Response response;
  if (auto route = FRoutes.constFind(path); route != FRoutes.constEnd()) {
    response = (*route)(request);
  } else {
    response.status = 404;
    response.body = "not found";
  }
  FDeliveries.append({socket, path, response.body.size()});
  // An index, because later answers may move the list's storage and a pointer would dangle.
  const qsizetype delivery = FDeliveries.size() - 1;
  if (response.heldWhole) {
    FHeld.append({socket, response, delivery});
    return;
  }
  SendHead(socket, response);
  if (!response.held) {
    SendBody(socket, response, 0, delivery);
    return;
  }
  // With heldAfterBytes 0 just the head has gone out so far. The answer joins FHeld, and Release()
  // sends the rest.
  Write(socket, response.body.left(response.heldAfterBytes), delivery);
  FHeld.append({socket, response, delivery});
}

void TestHttpServer::SendHead(QTcpSocket *socket, const Response &response) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
  head += "Content-Type: " + response.contentType + "\r\n";
  const qint64 length = response.announcedLength.value_or(response.body.size());
  if (length >= 0)
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
  if (response.closeAfterBody)
    head += "Connection: close\r\n";
  head += "Cache-Control: no-store\r\n";
  for (const auto &[name, value] : std::as_const(response.headers))
    head += name + ": " + value + "\r\n";
  socket->write(head + "\r\n");
}

void TestHttpServer::SendBody(QTcpSocket *socket, const Response &response, qint64 from,
                              qsizetype delivery) {
  const qint64 size = response.body.size() - from;
  // Without a chunk size the body is one piece. The minimum of 1 keeps the division below from
  // dividing by zero for an empty body, which gives no pieces. 1000 bytes in chunks of 300 give
  // 1299 / 300 = 4 pieces, the last of 100 bytes.
  const qint64 pieceBytes = response.chunkSize > 0 ? response.chunkSize : qMax<qint64>(size, 1);
  const qint64 pieces = (size + pieceBytes - 1) / pieceBytes;
  // Paced pieces: each is written after the previous pause, while the connection lasts.
  QPointer<QTcpSocket> target(socket);
  // Everything is captured by value, apart from this, because the timers fire after the call has
  // returned.
  const auto sendPiece = [this, target, response, from, pieceBytes, pieces,
                          delivery](qint64 piece) {
    // Between the end of the connection and the socket's deferred deletion the pointer is still
    // set, so the delivery's mark is checked too.
    if (!target || !FDeliveries[delivery].socket)
      return;
    Write(target, response.body.mid(from + piece * pieceBytes, pieceBytes), delivery);
    if (response.closeAfterBody && piece == pieces - 1)
      target->disconnectFromHost();
  };
  // An empty body has no last piece to close the connection, so it is closed here.
  if (pieces == 0 && response.closeAfterBody)
    socket->disconnectFromHost();
  // The delays count from now, not from the piece before: with a pause of 50 ms, piece 3 goes out
  // after 150 ms. The timers are bound to this server and do not fire once it is destroyed.
  for (qint64 piece = 0; piece < pieces; ++piece) {
    if (piece == 0)
      sendPiece(0);
    else
      QTimer::singleShot(piece * response.chunkDelayMs, this,
                         [sendPiece, piece] { sendPiece(piece); });
  }
}

void TestHttpServer::Write(QTcpSocket *socket, const QByteArray &bytes, qsizetype delivery) {
  socket->write(bytes);
  // Counts what was handed to the socket, which may be more than the other side has received.
  FDeliveries[delivery].writtenBytes += bytes.size();
}
