// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A Kerberos realm of the test's own in a temporary folder: its KDC on 127.0.0.1, a person with
// a password, and a service principal HTTP/host for each web host, whose keys are in a keytab.
// The tools it runs find everything through KRB5_CONFIG, KRB5_KDC_PROFILE, KRB5CCNAME and
// KRB5_KTNAME; nothing of the machine's own configuration is read or changed.
class KerberosRealm {
public:
  static constexpr const char *Person = "person@QUILLMERE.TEST";

  ~KerberosRealm();

  // Creates the realm and starts its KDC; false, with a warning that says why, when that fails.
  bool Start(const QStringList &webHosts);

  // The environment in which Kerberos finds this realm, the person's credential cache and the
  // service keys.
  QProcessEnvironment Environment() const;
  QString ConfigPath() const { return FDir.filePath(QStringLiteral("krb5.conf")); }
  QString CachePath() const { return FDir.filePath(QStringLiteral("ccache")); }

  // Gets the person a ticket for lifetime (as kinit takes it: "10h", "2s") in the cache.
  bool SignIn(const QString &lifetime = QStringLiteral("10h"));
  // Destroys the cache: the person has no ticket.
  bool SignOut();
  // Whether the person's ticket still gets them service tickets, as it does until it expires.
  bool TicketWorks();

private:
  bool WriteFile(const QString &name, const QString &text);
  // Runs program in the realm's environment; false, with a warning, unless it succeeds.
  bool Run(const QString &program, const QStringList &arguments, const QByteArray &input = {});
  // -1 when program did not run to its end.
  int ExitCode(const QString &program, const QStringList &arguments, const QByteArray &input,
               QByteArray &output);

  QTemporaryDir FDir;
  QProcess FKdc;
};
