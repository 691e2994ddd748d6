// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/reportingserver.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>

// The web servers of negotiateserver.py on 127.0.0.1, which sign people in with their Kerberos
// ticket, run for the test and ended with it: "http" in plain HTTP and "https" over TLS.
class NegotiateServer {
public:
  // What the browser sent in one request.
  struct Request {
    QString host; // without the port
    QString path;
    QString scheme;    // of the Authorization header; empty for none
    QString principal; // the person a Negotiate token signed in; empty when none did
  };

  // Starts the servers with the service keys that environment names, the one over TLS with
  // certificate and key; false, with a warning that says why, when they do not start.
  bool Start(const QProcessEnvironment &environment, const QString &certificate,
             const QString &key);
  // An address of server ("http" or "https", also the address's scheme) under host.
  QString Url(const QString &server, const QString &host, const QString &path) const;
  // The requests that server got for path on host, in the order they came.
  QList<Request> Requests(const QString &server, const QString &host, const QString &path);

private:
  ReportingServer FServers;
};
