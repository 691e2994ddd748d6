// SPDX-License-Identifier: MIT
#include "tests/support/enginepulse.h"

#include "platform/browser/browsercontrol.h"
#include "platform/devtools/remotedebugging.h"
#include "tests/support/devtoolsendpoint.h"

#include <QSignalSpy>
#include <QTest>

QByteArray BeatingTitleScript(const QByteArray &title) {
  return "let beats = 0; setInterval(() => document.title = '" + title + " ' + ++beats, 20);";
}

EnginePulse TakePulse(TBrowserControl *control) {
  QSignalSpy titles(control, &TBrowserControl::OnTitleChange);
  EnginePulse pulse;
  // A program without a DevTools server of its own has none to answer.
  pulse.devToolsAnswered =
      RemoteDebugging::State() != TRemoteDebugging::Own || DevToolsEndpoint::Answers();
  pulse.pageBeat = QTest::qWaitFor([&titles] { return titles.size() >= 3; }, 10000);
  return pulse;
}
