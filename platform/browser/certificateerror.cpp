// SPDX-License-Identifier: MIT
#include "platform/browser/certificateerror.h"

#include "platform/browser/neterror.h"

#include <QSslCertificate>
#include <QWebEngineCertificateError>

// Tells certificate failures from other network errors by their code, and copies the engine's
// report of one into a plain record.
bool IsCertificateError(int errorCode) {
  // Codes are negative, so the range runs downward: -201 passes both tests, while
  // CertificateErrorsEnd itself is outside.
  return (errorCode <= NetError::CertCommonNameInvalid &&
          errorCode > NetError::CertificateErrorsEnd) ||
         errorCode == NetError::PinnedKeyNotInChain;
}

TCertificateError DescribeCertificateError(const QWebEngineCertificateError &error) {
  TCertificateError described;
  described.Url = error.url().toString(QUrl::FullyEncoded);
  described.ErrorCode = error.type();
  described.Description = error.description();
  const QList<QSslCertificate> chain = error.certificateChain();
  // constFirst() needs a non-empty list; without a chain, issuer and names stay empty and both
  // dates invalid.
  if (chain.isEmpty())
    return described;
  const QSslCertificate &server = chain.constFirst();
  described.Issuer = server.issuerDisplayName();
  described.Names = server.subjectAlternativeNames().values(QSsl::DnsEntry);
  // The common name stands in only when the certificate lists no DNS names.
  if (described.Names.isEmpty())
    described.Names = server.subjectInfo(QSslCertificate::CommonName);
  described.ValidFrom = server.effectiveDate();
  described.ValidUntil = server.expiryDate();
  return described;
}
