// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/reportingserver.h"

#include <QJsonArray>
#include <QList>
#include <QString>

// The HTTPS servers of tlsserver.py on 127.0.0.1, run for the test and ended with it.
class TlsServers {
public:
  // What one server was asked.
  struct Request {
    QString server;
    QString host; // without the port
    QString path;
    QString subject; // the common name of the client certificate; empty when none came
  };

  // Starts a server for each entry ({"name", "cert", "key"} and "clientCa" for one that asks for
  // a client certificate); false, with a warning, when they do not all start.
  bool Start(const QJsonArray &servers);
  quint16 Port(const QString &server) const { return FServers.Port(server); }
  // An address of server under host, which the runtime maps to 127.0.0.1.
  QString Url(const QString &server, const QString &host, const QString &path) const;
  // The requests server was asked for path on host, in order.
  QList<Request> Requests(const QString &server, const QString &host, const QString &path);
  // How many handshakes with server the browser ended, as it does when it refuses the
  // certificate.
  int RefusedHandshakes(const QString &server);

private:
  ReportingServer FServers;
};
