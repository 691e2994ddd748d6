// SPDX-License-Identifier: MIT
#include "platform/callbacks/clientcertificatecallback.h"

#include <QSslCertificate>
#include <QWebEngineClientCertificateSelection>

class IClientCertificateCallback::TQuestion {
public:
  explicit TQuestion(const QWebEngineClientCertificateSelection &selection)
      : FSelection(selection), FOffered(selection.certificates()) {}
  TQuestion(const TQuestion &) = delete;
  TQuestion &operator=(const TQuestion &) = delete;

  QList<TClientCertificate> Certificates() const {
    QList<TClientCertificate> certificates;
    for (const QSslCertificate &offered : FOffered)
      certificates.append(
          {offered.subjectDisplayName(), offered.issuerDisplayName(), offered.expiryDate(),
           QString::fromLatin1(offered.digest(QCryptographicHash::Sha256).toHex())});
    return certificates;
  }

  void Select(int index) {
    if (FAnswered || index < 0 || index >= FOffered.size())
      return;
    FAnswered = true;
    FSelection.select(FOffered.at(index));
  }

  void SelectNone() {
    if (FAnswered)
      return;
    FAnswered = true;
    FSelection.selectNone();
  }

private:
  // The runtime's request waits while this is held, and goes on without a certificate when the
  // last copy goes unanswered.
  QWebEngineClientCertificateSelection FSelection;
  QList<QSslCertificate> FOffered;
  bool FAnswered = false;
};

IClientCertificateCallback::IClientCertificateCallback(
    const QWebEngineClientCertificateSelection &selection)
    : FQuestion(std::make_shared<TQuestion>(selection)) {}

QList<TClientCertificate> IClientCertificateCallback::Certificates() const {
  return FQuestion->Certificates();
}

void IClientCertificateCallback::Select(int index) const { FQuestion->Select(index); }

void IClientCertificateCallback::SelectNone() const { FQuestion->SelectNone(); }
