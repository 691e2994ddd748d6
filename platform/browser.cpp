#include "platform/browser.h"

#include <QWebEngineHistory>
#include <QWebEnginePage>

QString IFrame::GetUrl() const { return FPage->url().toString(QUrl::FullyEncoded); }

void IFrame::LoadUrl(const QString &url) { FPage->load(QUrl(url)); }

IBrowser::IBrowser(QWebEnginePage *page, int identifier)
    : FPage(page), FIdentifier(identifier), FMainFrame(page) {}

bool IBrowser::CanGoBack() const { return FPage->history()->canGoBack(); }

void IBrowser::GoBack() { FPage->triggerAction(QWebEnginePage::Back); }

bool IBrowser::CanGoForward() const { return FPage->history()->canGoForward(); }

void IBrowser::GoForward() { FPage->triggerAction(QWebEnginePage::Forward); }

void IBrowser::Reload() { FPage->triggerAction(QWebEnginePage::Reload); }

void IBrowser::StopLoad() { FPage->triggerAction(QWebEnginePage::Stop); }
