// SPDX-License-Identifier: MIT
#include "window/loadfailures/certificatefailurepage.h"

#include "platform/browser/neterror.h"
#include "window/hostwords/hostwords.h"
#include "window/programpages/programpage.h"

#include <QLocale>

namespace {

QString DateText(const QDateTime &moment) {
  return QLocale::system().toString(moment.toLocalTime().date(), QLocale::LongFormat);
}

QString DateProblem(const TCertificateError &error) {
  const QDateTime now = QDateTime::currentDateTime();
  if (error.ValidUntil.isValid() && error.ValidUntil < now)
    return QStringLiteral("the certificate expired on %1").arg(DateText(error.ValidUntil));
  if (error.ValidFrom.isValid() && error.ValidFrom > now)
    return QStringLiteral("the certificate is not valid until %1").arg(DateText(error.ValidFrom));
  return QStringLiteral("the certificate has expired or is not valid yet");
}

QString NameProblem(const TCertificateError &error) {
  const QString problem =
      QStringLiteral("the certificate is not valid for %1").arg(HostWords::HostOf(error.Url));
  if (error.Names.isEmpty())
    return problem;
  return problem + QStringLiteral(" (it is for %1)").arg(error.Names.join(QStringLiteral(", ")));
}

// The engine's words, for problems whose cause only it can name.
QString WithDescription(const QString &problem, const TCertificateError &error) {
  if (error.Description.isEmpty())
    return problem;
  return QStringLiteral("%1: %2").arg(problem, error.Description);
}

} // namespace

QString CertificateProblem(const TCertificateError &error) {
  switch (error.ErrorCode) {
  case NetError::CertCommonNameInvalid:
    return NameProblem(error);
  case NetError::CertDateInvalid:
    return DateProblem(error);
  case NetError::CertAuthorityInvalid:
  case NetError::CertSymantecLegacy:
    return QStringLiteral("the certificate is not issued by an authority this computer trusts");
  case NetError::CertKnownInterceptionBlocked:
    return QStringLiteral("the certificate is known to be used to intercept connections");
  case NetError::CertRevoked:
    return QStringLiteral("the certificate was revoked by its issuer");
  case NetError::CertNoRevocationMechanism:
    return QStringLiteral("the certificate gives no way to check whether it was revoked");
  case NetError::CertUnableToCheckRevocation:
    return QStringLiteral("whether the certificate was revoked could not be checked");
  case NetError::CertWeakSignatureAlgorithm:
    return WithDescription(QStringLiteral("the certificate is signed in a weak way"), error);
  case NetError::CertWeakKey:
    return WithDescription(QStringLiteral("the certificate's key is too weak"), error);
  case NetError::CertNonUniqueName:
    return QStringLiteral("the certificate is for a name that is not unique to one server");
  case NetError::CertNameConstraintViolation:
    return QStringLiteral("the certificate's authority may not vouch for %1")
        .arg(HostWords::HostOf(error.Url));
  case NetError::CertValidityTooLong:
    return QStringLiteral("the certificate is valid for longer than is allowed");
  case NetError::CertTransparencyRequired:
    return QStringLiteral("the certificate was not publicly logged as it must be");
  case NetError::PinnedKeyNotInChain:
    return QStringLiteral("the certificate is not one this site is known to use");
  case NetError::CertContainsErrors:
  case NetError::CertInvalid:
    return WithDescription(QStringLiteral("the certificate is invalid"), error);
  default:
    return WithDescription(
        QStringLiteral("the certificate is not accepted (error %1)").arg(error.ErrorCode), error);
  }
}

QString CertificateFailureStatusText(const TCertificateError &error) {
  return QStringLiteral("The certificate of %1 is not accepted: %2.")
      .arg(HostWords::HostOf(error.Url), CertificateProblem(error));
}

QString CertificateFailurePage(const TCertificateError &error) {
  QStringList paragraphs{AsSentence(CertificateProblem(error))};
  if (!error.Issuer.isEmpty())
    paragraphs.append(QStringLiteral("Issued by %1.").arg(error.Issuer));
  if (error.ValidFrom.isValid() && error.ValidUntil.isValid())
    paragraphs.append(QStringLiteral("Valid from %1 to %2.")
                          .arg(DateText(error.ValidFrom), DateText(error.ValidUntil)));
  paragraphs.append(QStringLiteral(
      "The page was not loaded. The window offers no way past this: which certificates this "
      "computer trusts is for its administrator to decide. Reload (R) tries again."));
  return ProgramPage(
      QStringLiteral("The certificate of %1 is not accepted").arg(HostWords::HostOf(error.Url)),
      error.Url, paragraphs);
}
