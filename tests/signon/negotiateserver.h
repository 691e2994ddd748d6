// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/reportingserver.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>

// The web server of negotiateserver.py on 127.0.0.1, which signs people in with their Kerberos
// ticket, run for the test and ended with it.
class NegotiateServer {
public:
  // What the browser sent in one request.
  struct Request {
    QString host; // without the port
    QString path;
    QString scheme;    // of the Authorization header; empty for none
    QString principal; // the person a Negotiate token signed in; empty when none did
  };

  // Starts the server with the service keys that environment names; false, with a warning that
  // says why, when it does not start.
  bool Start(const QProcessEnvironment &environment);
  QString Url(const QString &host, const QString &path) const;
  // The requests for path on host, in the order they came.
  QList<Request> Requests(const QString &host, const QString &path);

private:
  ReportingServer FServer;
};
