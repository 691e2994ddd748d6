// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QObject;
class QWebEnginePage;

// A frame of a browser. The runtime reports loads of the main frame only, so every frame handed
// to the program is its browser's main frame.
class IFrame {
public:
  explicit IFrame(QWebEnginePage *page) : FPage(page) {}

  QString GetUrl() const;
  void LoadUrl(const QString &url);

  // The runtime delivers the frame's whole source (its markup) or text to visitor later, on the
  // main thread, unless context is gone by then.
  using TStringVisitorProc = std::function<void(const QString &)>;
  void GetSourceProc(QObject *context, TStringVisitorProc visitor);
  void GetTextProc(QObject *context, TStringVisitorProc visitor);
  // Shows html, of any size, as the frame's document.
  void LoadString(const QString &html);
  // Runs code in the page's own script world; scriptUrl names it in the page's error reports.
  void ExecuteJavaScript(const QString &code, const QString &scriptUrl);

private:
  QWebEnginePage *FPage;
};
