// SPDX-License-Identifier: MIT
#include "platform/callbacks/clientcertificatecallback.h"

#include <QSslCertificate>
#include <QWebEngineClientCertificateSelection>

namespace {

// Turns the offered certificates into plain descriptions to choose from, and carries the chosen
// position back to the runtime's selection. The index fits both lists only because the
// descriptions and the list kept in the answer keep the order of selection.certificates().
QList<TClientCertificate> Describe(const QList<QSslCertificate> &offered) {
  QList<TClientCertificate> certificates;
  for (const QSslCertificate &certificate : offered)
    certificates.append(
        {certificate.subjectDisplayName(), certificate.issuerDisplayName(),
         certificate.expiryDate(),
         QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex())});
  return certificates;
}

} // namespace

// The runtime's request waits while the selection is held, and goes on without a certificate
// when it is answered with none.
IClientCertificateCallback::IClientCertificateCallback(
    const QWebEngineClientCertificateSelection &selection)
    : FCertificates(Describe(selection.certificates())),
      FAnswer(
          [request = selection, offered = selection.certificates()](int index) mutable {
            if (index < 0)
              request.selectNone();
            else
              request.select(offered.at(index));
          },
          -1) {}

QList<TClientCertificate> IClientCertificateCallback::Certificates() const { return FCertificates; }

void IClientCertificateCallback::Select(int index) const {
  // An index out of range does not use up the question: with two certificates, Select(2) does
  // nothing and a later Select(1) still goes out.
  if (index >= 0 && index < FCertificates.size())
    FAnswer.Give(index);
}

void IClientCertificateCallback::SelectNone() const { FAnswer.Give(-1); }
