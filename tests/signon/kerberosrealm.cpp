// SPDX-License-Identifier: MIT
#include "tests/signon/kerberosrealm.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {

// Builds a throwaway Kerberos realm by writing two configuration files into a temporary folder and
// running the Kerberos command-line tools against them, with krb5kdc kept as a child process.
// Every tool goes through ExitCode, directly or by way of Run, and gets the variables that point
// at that folder, so the files must be written before the first tool starts. The ticket methods
// then work on the one credential cache in the folder and need the KDC that Start left running.
const QString Realm = QStringLiteral("QUILLMERE.TEST");
const QByteArray Password = "person's password";
// A service that only the test asks for, to see whether the person's ticket still works.
const QString ProbePrincipal = QStringLiteral("ticket-check");

// The administration tools live in sbin, which a user's PATH may lack.
QString Tool(const QString &name) {
  const QString found = QStandardPaths::findExecutable(name);
  return found.isEmpty() ? QStandardPaths::findExecutable(
                               name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                         : found;
}

// Listening without a port number lets the system choose a free one. The probe closes when it goes
// out of scope, which leaves the port for the KDC to bind.
quint16 FreeLoopbackPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

} // namespace

// Asks the KDC to end and kills it after ten seconds without an answer. This runs before the
// members are destroyed, so the process has been stopped before FDir removes the database it uses.
KerberosRealm::~KerberosRealm() {
  if (FKdc.state() != QProcess::NotRunning) {
    FKdc.terminate();
    if (!FKdc.waitForFinished(10000)) {
      FKdc.kill();
      FKdc.waitForFinished(10000);
    }
  }
}

bool KerberosRealm::Start(const QStringList &webHosts) {
  if (!FDir.isValid())
    return false;
  // One port goes into both files: krb5.conf tells clients where to ask, kdc.conf tells the KDC
  // where to listen.
  const quint16 port = FreeLoopbackPort();
  QString hostRealms;
  for (const QString &host : webHosts)
    hostRealms += QStringLiteral("  %1 = %2\n").arg(host, Realm);
  // Host names are taken as written: only the runtime's resolver knows the test's hosts.
  const bool written =
      WriteFile(QStringLiteral("krb5.conf"), QStringLiteral("[libdefaults]\n"
                                                            "  default_realm = %1\n"
                                                            "  dns_lookup_kdc = false\n"
                                                            "  dns_lookup_realm = false\n"
                                                            "  dns_canonicalize_hostname = false\n"
                                                            "  rdns = false\n"
                                                            "[realms]\n"
                                                            "  %1 = {\n"
                                                            "    kdc = 127.0.0.1:%2\n"
                                                            "  }\n"
                                                            "[domain_realm]\n%3")
                                                 .arg(Realm)
                                                 .arg(port)
                                                 .arg(hostRealms)) &&
      WriteFile(QStringLiteral("kdc.conf"), QStringLiteral("[kdcdefaults]\n"
                                                           "  kdc_listen = 127.0.0.1:%2\n"
                                                           "  kdc_tcp_listen = 127.0.0.1:%2\n"
                                                           "[realms]\n"
                                                           "  %1 = {\n"
                                                           "    database_name = %3\n"
                                                           "    key_stash_file = %4\n"
                                                           "  }\n"
                                                           "[logging]\n"
                                                           "  kdc = STDERR\n")
                                                .arg(Realm)
                                                .arg(port)
                                                .arg(FDir.filePath(QStringLiteral("principal")),
                                                     FDir.filePath(QStringLiteral("stash"))));
  // The order matters: the database must exist before principals can be added. The -s option
  // stashes the master key, so that the KDC can open the database without a prompt. The password
  // is quoted because it contains a space, at which kadmin would split the query.
  if (!written ||
      !Run(Tool(QStringLiteral("kdb5_util")),
           {"create", "-s", "-r", Realm, "-P", "the realm's master password"}) ||
      !Run(Tool(QStringLiteral("kadmin.local")),
           {"-q", QStringLiteral("addprinc -pw \"%1\" %2")
                      .arg(QString::fromLatin1(Password), QString::fromLatin1(Person))}))
    return false;
  if (!Run(Tool(QStringLiteral("kadmin.local")),
           {"-q", QStringLiteral("addprinc -randkey ") + ProbePrincipal}))
    return false;
  // Collects the principals for the single ktadd below, which can export their keys only once they
  // exist.
  QStringList services;
  for (const QString &host : webHosts) {
    services << QStringLiteral("HTTP/") + host;
    if (!Run(Tool(QStringLiteral("kadmin.local")),
             {"-q", QStringLiteral("addprinc -randkey ") + services.last()}))
      return false;
  }
  if (!Run(Tool(QStringLiteral("kadmin.local")),
           {"-q", QStringLiteral("ktadd -k %1 %2")
                      .arg(FDir.filePath(QStringLiteral("keytab")), services.join(u' '))}))
    return false;

  FKdc.setProcessEnvironment(Environment());
  // With -n the KDC stays in the foreground, so FKdc follows the real process and the destructor
  // can stop it.
  FKdc.start(Tool(QStringLiteral("krb5kdc")), {QStringLiteral("-n")});
  QByteArray log;
  // The log is gathered across calls because the message may arrive in pieces. An early exit of
  // the KDC also ends the wait, which is why the message is checked again afterwards.
  const bool listening = QTest::qWaitFor(
      [&] {
        log += FKdc.readAllStandardError();
        return log.contains("commencing operation") || FKdc.state() == QProcess::NotRunning;
      },
      20000);
  if (!listening || !log.contains("commencing operation")) {
    qWarning("krb5kdc did not start:\n%s", log.constData());
    return false;
  }
  return true;
}

QProcessEnvironment KerberosRealm::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("KRB5_CONFIG"), ConfigPath());
  environment.insert(QStringLiteral("KRB5_KDC_PROFILE"), FDir.filePath(QStringLiteral("kdc.conf")));
  environment.insert(QStringLiteral("KRB5CCNAME"), QStringLiteral("FILE:") + CachePath());
  environment.insert(QStringLiteral("KRB5_KTNAME"),
                     QStringLiteral("FILE:") + FDir.filePath("keytab"));
  // The service's replay cache too.
  environment.insert(QStringLiteral("KRB5RCACHEDIR"), FDir.path());
  return environment;
}

bool KerberosRealm::SignIn(const QString &lifetime) {
  // With no terminal, kinit reads the password from standard input up to the newline. A new
  // sign-in replaces the cache, so a "1s" ticket can take the place of a "10h" one.
  return Run(QStringLiteral("kinit"), {"-l", lifetime, QString::fromLatin1(Person)},
             Password + '\n');
}

bool KerberosRealm::SignOut() { return Run(QStringLiteral("kdestroy"), {}); }

bool KerberosRealm::TicketWorks() {
  QByteArray output;
  // Calls ExitCode rather than Run, since a failure here is an expected answer and deserves no
  // warning.
  return ExitCode(QStringLiteral("kvno"), {ProbePrincipal}, {}, output) == 0;
}

bool KerberosRealm::WriteFile(const QString &name, const QString &text) {
  QFile file(FDir.filePath(name));
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

bool KerberosRealm::Run(const QString &program, const QStringList &arguments,
                        const QByteArray &input) {
  QByteArray output;
  if (ExitCode(program, arguments, input, output) == 0)
    return true;
  qWarning("%s %s failed:\n%s", qPrintable(program), qPrintable(arguments.join(u' ')),
           output.constData());
  return false;
}

int KerberosRealm::ExitCode(const QString &program, const QStringList &arguments,
                            const QByteArray &input, QByteArray &output) {
  QProcess process;
  process.setProcessEnvironment(Environment());
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  process.write(input);
  // End of input keeps a tool that prompts for more from waiting until the timeout.
  process.closeWriteChannel();
  const bool finished = process.waitForFinished(20000);
  output = process.readAll();
  // A failed start, a crash and a run beyond 20 seconds all give -1, which no caller takes for
  // success.
  return finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
