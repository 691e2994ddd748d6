#include "platform/webpage.h"

#include "platform/renderprocess.h"
#include "platform/runtime.h"

TWebPage::TWebPage(QObject *parent)
    : QWebEnginePage(Runtime::Profile(), parent), FProcessMessages(RenderProcess::Attach(this)) {}
