// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// A certificate authority of the test's own, made with OpenSSL in folder, and the certificates it
// issues there. Each file is PEM; keys are not encrypted.
class TestAuthority {
public:
  struct Issued {
    QString Certificate;
    QString Key;
  };

  TestAuthority(const QString &folder, const QString &name) : FFolder(folder), FName(name) {}

  // Makes the authority's key and certificate, and its folder; false, with a warning, when OpenSSL
  // failed.
  bool Make() const;
  QString Certificate() const {
    return FFolder + QStringLiteral("/") + FName + QStringLiteral(".pem");
  }
  // A server certificate for 127.0.0.1 and hosts; empty names when OpenSSL failed.
  Issued IssueServer(const QString &name, const QStringList &hosts = {}) const;
  // A client certificate for the person commonName, with its key and both in a PKCS #12 file
  // name.p12 under the password "test".
  Issued IssueClient(const QString &name, const QString &commonName) const;

private:
  Issued Issue(const QString &name, const QString &subject, const QString &extensions) const;

  QString FFolder;
  QString FName;
};
