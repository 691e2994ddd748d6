// SPDX-License-Identifier: MIT
#include "tests/certificates/testauthority.h"

#include "tests/certificates/commands.h"

#include <QDir>

namespace {

bool RunOpenSsl(const QStringList &arguments) {
  return Commands::Run(QStringLiteral("openssl"), arguments);
}

} // namespace

// Has to succeed before anything is issued, since Issue signs with the key and certificate files
// written here. The certificate is signed by its own key and marked as an authority that may sign
// others; verifiers want both marks on an issuer. -nodes leaves the key unencrypted, so OpenSSL
// does not stop to ask for a passphrase.
bool TestAuthority::Make() const {
  QDir().mkpath(FFolder);
  return RunOpenSsl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30", "-subj",
                     "/O=Quillmere tests/CN=" + FName, "-keyout", FFolder + "/" + FName + ".key",
                     "-out", Certificate(), "-addext", "basicConstraints=critical,CA:TRUE",
                     "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
}

TestAuthority::Issued TestAuthority::IssueServer(const QString &name,
                                                 const QStringList &hosts) const {
  QString names = QStringLiteral("IP:127.0.0.1");
  for (const QString &host : hosts)
    names += QStringLiteral(",DNS:") + host;
  return Issue(name, QStringLiteral("/CN=127.0.0.1"),
               QStringLiteral("subjectAltName=%1\nextendedKeyUsage=serverAuth\n").arg(names));
}

TestAuthority::Issued TestAuthority::IssueClient(const QString &name,
                                                 const QString &commonName) const {
  const Issued issued = Issue(name, QStringLiteral("/O=Quillmere tests/CN=") + commonName,
                              QStringLiteral("extendedKeyUsage=clientAuth\n"));
  // An empty Certificate is how Issue reports failure, and a failed export is passed on the same
  // way. The path of the .p12 file is not returned; callers form it from the folder and name.
  if (issued.Certificate.isEmpty() ||
      !RunOpenSsl({"pkcs12", "-export", "-in", issued.Certificate, "-inkey", issued.Key, "-name",
                   commonName, "-passout", "pass:test", "-out", FFolder + "/" + name + ".p12"}))
    return {};
  return issued;
}

// Writes name.ext, name.key, name.csr and name.pem in the authority's folder. A name equal to the
// authority's own would overwrite its key and certificate.
TestAuthority::Issued TestAuthority::Issue(const QString &name, const QString &subject,
                                           const QString &extensions) const {
  const QString base = FFolder + QLatin1Char('/') + name;
  const Issued issued{base + QStringLiteral(".pem"), base + QStringLiteral(".key")};
  // The extensions go in at signing, from the .ext file, because the request made in the second
  // step does not carry them. Each step reads what an earlier one wrote, so the chain stops at the
  // first failure.
  if (!Commands::WriteFile(base + QStringLiteral(".ext"), extensions.toUtf8()) ||
      !RunOpenSsl({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-subj", subject, "-keyout",
                   issued.Key, "-out", base + ".csr"}) ||
      !RunOpenSsl({"x509", "-req", "-in", base + ".csr", "-CA", Certificate(), "-CAkey",
                   FFolder + "/" + FName + ".key", "-CAcreateserial", "-days", "30", "-extfile",
                   base + ".ext", "-out", issued.Certificate}))
    return {};
  return issued;
}
