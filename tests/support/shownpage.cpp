// SPDX-License-Identifier: MIT
#include "tests/support/shownpage.h"

#include "platform/browser/browsercontrol.h"

#include <QTest>
#include <QWebEngineView>

#include <memory>
#include <optional>

QWebEngineView *ShownView(TBrowserControl *control) {
  for (QWebEngineView *view : control->findChildren<QWebEngineView *>()) {
    if (view->isVisible())
      return view;
  }
  return nullptr;
}

QString ShownText(TBrowserControl *control) {
  QWebEngineView *view = ShownView(control);
  if (!view)
    return QString();
  // The runtime may answer after this function has given up, or while the page is destroyed.
  const auto answer = std::make_shared<std::optional<QString>>();
  view->page()->toPlainText([answer](const QString &text) { *answer = text; });
  if (!QTest::qWaitFor([&] { return answer->has_value(); }, 2000))
    return QString();
  return answer->value();
}
