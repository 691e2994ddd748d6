// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/oneanswer.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QWebEngineClientCertificateSelection;

// A certificate of the person's that the runtime can send to a server that asks for one.
struct TClientCertificate {
  QString Subject;
  QString Issuer;
  QDateTime ValidUntil;
  QString Fingerprint; // SHA-256 of the certificate: the same certificate in every question
};

// The answer to a server that asks for a client certificate. The request waits for it, and the
// engine remembers it for that host and port until the program ends. Copies share the one
// question; it is answered once, and the last copy to go unanswered sends no certificate.
class IClientCertificateCallback {
public:
  explicit IClientCertificateCallback(const QWebEngineClientCertificateSelection &selection);

  // What the runtime offers, in its order.
  QList<TClientCertificate> Certificates() const;
  // Sends Certificates()[index].
  void Select(int index) const;
  void SelectNone() const;

private:
  QList<TClientCertificate> FCertificates;
  // The index of the certificate to send; -1 for none.
  TOneAnswer<int> FAnswer;
};
