// SPDX-License-Identifier: MIT
#include "tests/certificates/testpki.h"

#include "tests/certificates/commands.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>

namespace {

// Builds a small certificate authority by running openssl, certutil and pk12util in one temporary
// folder, where all of them share the files. Make has to succeed first: it writes the
// configuration, the authority and its key, which every later certificate issued by the authority
// needs. MakeServer then either signs a certificate with its own key or writes a request and
// passes it to Issue, as Make does for the person. Every command goes through Run, which sets the
// environment that the configuration refers to, and the first failure ends the chain.
const QString OpenSsl = QStringLiteral("openssl");

// The tools' own settings, so that the machine's OpenSSL configuration plays no part.
const QByteArray Configuration = R"([req]
distinguished_name = subject
prompt = no
[subject]
CN = unused
[authority]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[server]
basicConstraints = CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = $ENV::NAMES
[client]
basicConstraints = CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = clientAuth
[ca]
default_ca = test_authority
[test_authority]
database = index.txt
new_certs_dir = .
serial = serial.txt
default_md = sha256
policy = any_name
unique_subject = no
[any_name]
commonName = supplied
)";

// The closing Z means UTC, so the moment is converted first: 05:04:05 on 2 January 2030 at UTC+2
// becomes 20300102030405Z.
QString OpenSslTime(const QDateTime &moment) {
  return moment.toUTC().toString(QStringLiteral("yyyyMMddhhmmss")) + u'Z';
}

// These arguments go at the end of a req command, which then makes the key along with the
// certificate or request. With -nodes the key file is not encrypted, so later commands read it
// without asking for a passphrase.
QStringList NewKey(const QString &keyFile) {
  return {QStringLiteral("-newkey"),
          QStringLiteral("ec"),
          QStringLiteral("-pkeyopt"),
          QStringLiteral("ec_paramgen_curve:prime256v1"),
          QStringLiteral("-nodes"),
          QStringLiteral("-keyout"),
          keyFile};
}

} // namespace

// The steps are one && chain, since each needs the files of those before it: the authority signs
// the person's request, the signed certificate and its key are packed into person.p12, and the
// database has to exist before certutil and pk12util can add to it. The trust flags C,, make the
// authority trusted for server certificates and for nothing else.
bool TestPki::Make() {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // The sql: prefix chooses the NSS database format that is kept in SQLite files.
  const QString database = QStringLiteral("sql:") + Home() + QStringLiteral("/.pki/nssdb");
  return FDir.isValid() && WriteConfiguration() &&
         QDir().mkpath(Home() + QStringLiteral("/.pki/nssdb")) &&
         Run(OpenSsl,
             QStringList{QStringLiteral("req"), QStringLiteral("-config"),
                         Path(QStringLiteral("openssl.cnf")), QStringLiteral("-x509"),
                         QStringLiteral("-extensions"), QStringLiteral("authority"),
                         QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
                         QStringLiteral("/CN=%1/O=Quillmere Tests").arg(AuthorityName),
                         QStringLiteral("-out"), AuthorityCertificate()} +
                 NewKey(Path(QStringLiteral("authority.key")))) &&
         Run(OpenSsl, QStringList{QStringLiteral("req"), QStringLiteral("-config"),
                                  Path(QStringLiteral("openssl.cnf")), QStringLiteral("-subj"),
                                  QStringLiteral("/CN=%1").arg(PersonName), QStringLiteral("-out"),
                                  Path(QStringLiteral("person.csr"))} +
                          NewKey(Path(QStringLiteral("person.key")))) &&
         Issue(Path(QStringLiteral("person.csr")), Path(QStringLiteral("person.crt")),
               QStringLiteral("client"), now.addDays(-1), now.addDays(30)) &&
         Run(OpenSsl,
             {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"),
              Path(QStringLiteral("person.crt")), QStringLiteral("-inkey"),
              Path(QStringLiteral("person.key")), QStringLiteral("-name"),
              QLatin1String(PersonName), QStringLiteral("-passout"), QStringLiteral("pass:"),
              QStringLiteral("-out"), Path(QStringLiteral("person.p12"))}) &&
         Run(QStringLiteral("certutil"), {QStringLiteral("-N"), QStringLiteral("-d"), database,
                                          QStringLiteral("--empty-password")}) &&
         Run(QStringLiteral("certutil"),
             {QStringLiteral("-A"), QStringLiteral("-d"), database, QStringLiteral("-n"),
              QLatin1String(AuthorityName), QStringLiteral("-t"), QStringLiteral("C,,"),
              QStringLiteral("-i"), AuthorityCertificate()}) &&
         Run(QStringLiteral("pk12util"),
             {QStringLiteral("-i"), Path(QStringLiteral("person.p12")), QStringLiteral("-d"),
              database, QStringLiteral("-W"), QString(), QStringLiteral("-K"), QString()});
}

std::unique_ptr<TestPki> TestPki::MakeHome() {
  auto pki = std::make_unique<TestPki>();
  // qFatal ends the process, so a caller never gets a null pointer or a half-made set of
  // certificates.
  if (!pki->Make())
    qFatal("The test's certificates could not be made");
  qputenv("HOME", QFile::encodeName(pki->Home()));
  return pki;
}

// The list of names must not be empty, because the first one becomes the common name. All of them,
// the first included, go into the alternative names, which are what browsers match a host against.
bool TestPki::MakeServer(const QString &name, const QStringList &names, const QDateTime &validFrom,
                         const QDateTime &validUntil, bool selfSigned) {
  QStringList alternativeNames;
  for (const QString &each : names)
    alternativeNames << (QHostAddress(each).isNull() ? QStringLiteral("DNS:")
                                                     : QStringLiteral("IP:")) +
                            each;
  const QStringList environment{QStringLiteral("NAMES=") + alternativeNames.join(u',')};
  const QStringList request{QStringLiteral("req"), QStringLiteral("-config"),
                            Path(QStringLiteral("openssl.cnf")), QStringLiteral("-subj"),
                            QStringLiteral("/CN=%1").arg(names.constFirst())};
  // With -x509 the req command signs with the new key itself, so this branch needs neither a
  // request file nor the authority.
  if (selfSigned)
    return Run(OpenSsl,
               request +
                   QStringList{QStringLiteral("-x509"), QStringLiteral("-extensions"),
                               QStringLiteral("server"), QStringLiteral("-days"),
                               QString::number(validFrom.daysTo(validUntil)),
                               QStringLiteral("-out"), Path(name + QStringLiteral(".crt"))} +
                   NewKey(Path(name + QStringLiteral(".key"))),
               environment);
  // The alternative names do not travel in the request: Issue reads them from the server section
  // of the configuration, so it has to get the same environment.
  return Run(OpenSsl,
             request + QStringList{QStringLiteral("-out"), Path(name + QStringLiteral(".csr"))} +
                 NewKey(Path(name + QStringLiteral(".key"))),
             environment) &&
         Issue(Path(name + QStringLiteral(".csr")), Path(name + QStringLiteral(".crt")),
               QStringLiteral("server"), validFrom, validUntil, environment);
}

bool TestPki::WriteConfiguration() {
  QFile configuration(Path(QStringLiteral("openssl.cnf")));
  QFile index(Path(QStringLiteral("index.txt")));
  QFile serial(Path(QStringLiteral("serial.txt")));
  // Opening index.txt is enough, as openssl ca wants its database to exist but accepts an empty
  // one. The files are flushed and closed when the function returns, before any tool reads them.
  return configuration.open(QIODevice::WriteOnly) &&
         configuration.write(Configuration) == Configuration.size() &&
         index.open(QIODevice::WriteOnly) && serial.open(QIODevice::WriteOnly) &&
         serial.write("01\n") == 3;
}

// The ca command is used because it takes exact start and end times, which lets a test have
// certificates that are expired or not valid yet. It finds index.txt and serial.txt by relative
// name, so it has to run in the folder. With -batch it signs without asking for confirmation.
bool TestPki::Issue(const QString &request, const QString &certificate, const QString &extensions,
                    const QDateTime &validFrom, const QDateTime &validUntil,
                    const QStringList &environment) {
  return Run(OpenSsl, {QStringLiteral("ca"),           QStringLiteral("-batch"),
                       QStringLiteral("-config"),      Path(QStringLiteral("openssl.cnf")),
                       QStringLiteral("-cert"),        AuthorityCertificate(),
                       QStringLiteral("-keyfile"),     Path(QStringLiteral("authority.key")),
                       QStringLiteral("-rand_serial"), QStringLiteral("-notext"),
                       QStringLiteral("-extensions"),  extensions,
                       QStringLiteral("-startdate"),   OpenSslTime(validFrom),
                       QStringLiteral("-enddate"),     OpenSslTime(validUntil),
                       QStringLiteral("-in"),          request,
                       QStringLiteral("-out"),         certificate},
             environment);
}

bool TestPki::Run(const QString &program, const QStringList &arguments,
                  const QStringList &environment) {
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  // The configuration refers to NAMES in every section it reads.
  variables.insert(QStringLiteral("NAMES"), QStringLiteral("DNS:unused.test"));
  // The text is split at its first equals sign only, so a value may contain more of them.
  // NAMES=DNS:a.test sets NAMES to DNS:a.test, in place of the default inserted above.
  for (const QString &variable : environment)
    variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
  return Commands::Run(program, arguments, FDir.path(), variables);
}
