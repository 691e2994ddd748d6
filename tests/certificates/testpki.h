// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Certificates that a test makes with OpenSSL in a temporary folder: an authority of its own,
// server certificates, and a home folder whose certificate database (made with certutil and
// pk12util) trusts that authority and holds the person's client certificate with its key.
// Nothing of the machine's own trust is read or changed.
class TestPki {
public:
  static constexpr const char *AuthorityName = "Quillmere Test Authority";
  static constexpr const char *PersonName = "Quillmere Test Person";

  // Makes the authority, the person's certificate and the home folder; false, with a warning
  // that says why, when that fails.
  bool Make();
  // Makes them, and makes the home folder the process's home, where the engine reads the
  // person's certificate database; the test ends when they cannot be made. Call it before the
  // engine starts.
  static std::unique_ptr<TestPki> MakeHome();

  // The home folder to give the program.
  QString Home() const { return FDir.filePath(QStringLiteral("home")); }
  // The authority's certificate, for servers that check client certificates.
  QString AuthorityCertificate() const { return Path(QStringLiteral("authority.crt")); }

  // A server certificate for names (host names, or addresses), valid from validFrom until
  // validUntil, issued by the authority, or by itself when selfSigned. Its certificate and key are
  // at Path(name + ".crt") and Path(name + ".key"); false, with a warning, when it could not be
  // made.
  bool MakeServer(const QString &name, const QStringList &names, const QDateTime &validFrom,
                  const QDateTime &validUntil, bool selfSigned = false);
  QString Path(const QString &file) const { return FDir.filePath(file); }

private:
  bool WriteConfiguration();
  // Runs an OpenSSL or NSS tool in the folder; false, with a warning, unless it succeeds.
  bool Run(const QString &program, const QStringList &arguments,
           const QStringList &environment = {});
  bool Issue(const QString &request, const QString &certificate, const QString &extensions,
             const QDateTime &validFrom, const QDateTime &validUntil,
             const QStringList &environment = {});

  QTemporaryDir FDir;
};
