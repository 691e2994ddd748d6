#include "platform/browser/webpage.h"

#include "platform/renderbridge/renderprocess.h"
#include "platform/runtime/runtime.h"

TWebPage::TWebPage(QObject *parent)
    : QWebEnginePage(Runtime::Profile(), parent), FProcessMessages(RenderProcess::Attach(this)) {}
