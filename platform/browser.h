#pragma once

#include <QString>

class QWebEnginePage;

// A frame of a browser. The runtime reports loads of the main frame only, so every frame handed
// to the program is its browser's main frame.
class IFrame {
public:
  explicit IFrame(QWebEnginePage *page) : FPage(page) {}

  bool IsMain() const { return true; }
  QString GetUrl() const;
  void LoadUrl(const QString &url);

private:
  QWebEnginePage *FPage;
};

// A handle to one page of the runtime, with the identifier the program tells browsers apart by.
class IBrowser {
public:
  IBrowser(QWebEnginePage *page, int identifier);

  int GetIdentifier() const { return FIdentifier; }
  IFrame *GetMainFrame() { return &FMainFrame; }
  bool CanGoBack() const;
  void GoBack();
  bool CanGoForward() const;
  void GoForward();
  void Reload();
  void StopLoad();

private:
  QWebEnginePage *FPage;
  int FIdentifier;
  IFrame FMainFrame;
};
