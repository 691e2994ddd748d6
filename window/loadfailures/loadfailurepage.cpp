// SPDX-License-Identifier: MIT
#include "window/loadfailures/loadfailurepage.h"

#include "platform/browser/neterror.h"
#include "window/hostwords/hostwords.h"
#include "window/programpages/programpage.h"

#include <QLocale>

#include <algorithm>
#include <map>

namespace {

// The engine's network errors that go away by themselves, in words.
const std::map<int, QString> &NetworkFailureWords() {
  static const std::map<int, QString> words = {
      {NetError::TimedOut, QStringLiteral("the server did not answer in time")},
      {NetError::NetworkChanged, QStringLiteral("the network changed")},
      {NetError::ConnectionClosed, QStringLiteral("the server closed the connection")},
      {NetError::ConnectionReset, QStringLiteral("the connection was reset")},
      {NetError::ConnectionRefused, QStringLiteral("the server refused the connection")},
      {NetError::ConnectionAborted, QStringLiteral("the connection was broken off")},
      {NetError::ConnectionFailed, QStringLiteral("the connection failed")},
      {NetError::NameNotResolved, QStringLiteral("the server's name could not be found")},
      {NetError::InternetDisconnected,
       QStringLiteral("this computer is not connected to a network")},
      {NetError::SslProtocolError, QStringLiteral("the secure connection was cut off")},
      {NetError::AddressUnreachable, QStringLiteral("the server's address cannot be reached")},
      {NetError::TunnelConnectionFailed,
       QStringLiteral("the proxy could not connect to the server")},
      {NetError::ConnectionTimedOut, QStringLiteral("the server did not answer in time")},
      {NetError::SocksConnectionFailed, QStringLiteral("the proxy cannot be reached")},
      {NetError::ProxyConnectionFailed, QStringLiteral("the proxy cannot be reached")},
      {NetError::NameResolutionFailed, QStringLiteral("the server's name could not be looked up")},
      {NetError::EmptyResponse,
       QStringLiteral("the server closed the connection without an answer")},
  };
  return words;
}

QString WhatHappened(const TLoadFailure &failure) {
  const auto words = NetworkFailureWords().find(failure.ErrorCode);
  if (words != NetworkFailureWords().end())
    return words->second;
  return QStringLiteral("the page could not be loaded (%1)").arg(failure.ErrorText);
}

QString Heading(const TLoadFailure &failure) {
  return (IsNetworkFailure(failure.ErrorCode) ? QStringLiteral("Cannot reach %1")
                                              : QStringLiteral("Cannot show the page of %1"))
      .arg(HostWords::HostOf(failure.Url));
}

QString WhatNext(const TLoadFailure &failure) {
  if (failure.FormNotResent)
    return QStringLiteral("The form's data was not sent again; reload (R) goes back to the form.");
  if (!failure.RetryAt.isValid())
    return QStringLiteral("Reload (R) tries again.");
  const qint64 seconds =
      std::max<qint64>(1, (QDateTime::currentDateTime().msecsTo(failure.RetryAt) + 999) / 1000);
  return QStringLiteral("Trying again in %1 s (at %2), and at once when the network comes back; "
                        "reload (R) tries now.")
      .arg(seconds)
      .arg(QLocale::system().toString(failure.RetryAt.time(), QLocale::LongFormat));
}

} // namespace

bool IsNetworkFailure(int errorCode) { return NetworkFailureWords().count(errorCode) > 0; }

QString LoadFailureStatusText(const TLoadFailure &failure) {
  return QStringLiteral("%1: %2. %3")
      .arg(Heading(failure), WhatHappened(failure), WhatNext(failure));
}

QString LoadFailurePage(const TLoadFailure &failure) {
  return ProgramPage(Heading(failure), failure.Url,
                     {AsSentence(WhatHappened(failure)), WhatNext(failure)});
}
