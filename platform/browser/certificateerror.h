// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class QWebEngineCertificateError;

// A server certificate the engine refused. Nothing lets a request past it: the engine gets no
// security updates here, so what it trusts is the administrator's to change.
struct TCertificateError {
  QString Url;         // the address whose server showed the certificate
  int ErrorCode = 0;   // the engine's net error: -150, or -200 down to -218
  QString Description; // the engine's own words for it; empty when only the code is known
  QString Issuer;      // who issued the server's certificate; empty when not known
  QStringList Names;   // the host names the certificate is for
  QDateTime ValidFrom; // invalid when not known
  QDateTime ValidUntil;
};

// Whether the engine's net error errorCode is about the server's certificate.
bool IsCertificateError(int errorCode);

// What error says, with the details of the certificate the server showed first.
TCertificateError DescribeCertificateError(const QWebEngineCertificateError &error);
