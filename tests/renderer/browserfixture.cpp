// SPDX-License-Identifier: MIT
#include "tests/renderer/browserfixture.h"

#include "platform/browser/browser.h"
#include "tests/support/loadwatch.h"

#include <QTest>

TBrowserFixture::TBrowserFixture() {
  Control.resize(800, 600);
  connect(&Control, &TBrowserControl::OnLoadEnd, this, [this] { ++LoadEnds; });
  connect(&Control, &TBrowserControl::OnTitleChange, this,
          [this](IBrowser *, const QString &title) { Title = title; });
  connect(&Control, &TBrowserControl::OnProcessMessageReceived, this,
          [this](IBrowser *, TProcessId sourceProcess, IProcessMessage *message) {
            Messages.append(
                {sourceProcess, message->GetName(), message->GetArgumentList()->GetString(0)});
          });
}

bool TBrowserFixture::Show() {
  Control.show();
  if (!QTest::qWaitForWindowExposed(&Control))
    return false;
  // The mouse enters the page only when it moves there.
  QTest::mouseMove(Control.windowHandle(), QPoint(Control.width() - 1, Control.height() - 1));
  return true;
}

bool TBrowserFixture::Load(const QString &url) {
  LoadWatch load(&Control);
  Control.Load(url);
  if (!Control.isVisible() && !Show())
    return false;
  return load.Wait();
}

void TBrowserFixture::Send(const QString &name) {
  Control.Browser()->SendProcessMessage(PID_RENDERER, TProcessMessage::New(name));
}

void TBrowserFixture::MoveMouse(QPoint point) {
  // The control's focus proxy is the view; the view's is the widget that takes the input. The
  // move goes through the window, as the windowing system's own events do.
  QWidget *input = Control.focusProxy()->focusProxy();
  QTest::mouseMove(input->window()->windowHandle(), input->mapTo(input->window(), point));
}

bool TBrowserFixture::Hover(QPoint point, const QString &titlePrefix) {
  // The page counts the moves in its title, so every one changes it.
  const QString before = Title;
  MoveMouse(point);
  return QTest::qWaitFor([&] { return Title != before && Title.startsWith(titlePrefix); }, 10000);
}

bool TBrowserFixture::AwaitHooks(int hooks, QPoint first, const QString &firstTitle, QPoint second,
                                 const QString &secondTitle) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    const qsizetype before = Messages.size();
    const bool even = attempt % 2 == 0;
    if (!Hover(even ? first : second, even ? firstTitle : secondTitle))
      return false;
    if (QTest::qWaitFor([&] { return Messages.size() - before >= hooks; }, 200))
      return true;
  }
  return false;
}

QStringList TBrowserFixture::Paths() const {
  QStringList paths;
  for (const TMessage &message : Messages)
    paths.append(message.Argument);
  return paths;
}
