// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/reportingserver.h"

#include <QString>
#include <QStringList>

// The HTTPS server of tlsserver.py on 127.0.0.1, run for the test and ended with it.
class TlsServer {
public:
  // Serves with this certificate and key; with clientAuthority, asks for a client certificate
  // issued by it. False, with a warning, when it does not start.
  bool Start(const QString &certificate, const QString &key, const QString &clientAuthority = {});
  QString Url(const QString &path = QStringLiteral("/")) const;
  // The client certificate's subject of each request so far, "" where none came.
  QStringList Subjects();

private:
  ReportingServer FServer;
};
