// SPDX-License-Identifier: MIT
#include "platform/browser/certificateerror.h"

#include <QSslCertificate>
#include <QWebEngineCertificateError>

namespace {

// The engine's certificate errors run from -200 down to, not including, -219; a server key that
// is not the one pinned for its site is -150.
constexpr int FirstCertificateError = -200;
constexpr int PastLastCertificateError = -219;
constexpr int PinnedKeyNotInChain = -150;

} // namespace

bool IsCertificateError(int errorCode) {
  return (errorCode <= FirstCertificateError && errorCode > PastLastCertificateError) ||
         errorCode == PinnedKeyNotInChain;
}

TCertificateError DescribeCertificateError(const QWebEngineCertificateError &error) {
  TCertificateError described;
  described.Url = error.url().toString(QUrl::FullyEncoded);
  described.ErrorCode = error.type();
  described.Description = error.description();
  const QList<QSslCertificate> chain = error.certificateChain();
  if (chain.isEmpty())
    return described;
  const QSslCertificate &server = chain.constFirst();
  described.Issuer = server.issuerDisplayName();
  described.Names = server.subjectAlternativeNames().values(QSsl::DnsEntry);
  if (described.Names.isEmpty())
    described.Names = server.subjectInfo(QSslCertificate::CommonName);
  described.ValidFrom = server.effectiveDate();
  described.ValidUntil = server.expiryDate();
  return described;
}
