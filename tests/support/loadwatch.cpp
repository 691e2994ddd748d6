// SPDX-License-Identifier: MIT
#include "tests/support/loadwatch.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"

#include <QTest>
#include <QWebEnginePage>

LoadWatch::LoadWatch(TBrowserControl *control) {
  connect(control, &TBrowserControl::OnLoadStart, this, &LoadWatch::Started);
  connect(control, &TBrowserControl::OnLoadEnd, this, [this] { Ended(true); });
}

LoadWatch::LoadWatch(QWebEnginePage *page) {
  connect(page, &QWebEnginePage::loadStarted, this, &LoadWatch::Started);
  connect(page, &QWebEnginePage::loadFinished, this, &LoadWatch::Ended);
}

bool LoadWatch::Loaded() const {
  return !FEvents.isEmpty() && FEvents.last() == Event::End && FEvents.contains(Event::Start);
}

bool LoadWatch::Wait(int timeout) {
  return QTest::qWaitFor([this] { return Loaded(); }, timeout);
}

void LoadWatch::Started() { FEvents.append(Event::Start); }

void LoadWatch::Ended(bool success) {
  FEvents.append(Event::End);
  FSucceeded = success;
}

bool LoadAndWait(TBrowserControl &control, const QString &url, int timeout) {
  LoadWatch load(&control);
  control.Load(url);
  return load.Wait(timeout);
}
