#include "platform/browsercontrol.h"
#include "platform/generatedpages.h"
#include "platform/runtime.h"
#include "platform/webpage.h"

#include <QFile>
#include <QStackedLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The number of processes the kernel's out-of-memory killer has ended since boot; -1 when the
// kernel does not say.
qint64 KernelOomKillCount() {
  QFile vmstat(QStringLiteral("/proc/vmstat"));
  if (!vmstat.open(QIODevice::ReadOnly))
    return -1;
  while (!vmstat.atEnd()) {
    const QList<QByteArray> fields = vmstat.readLine().simplified().split(' ');
    if (fields.size() == 2 && fields[0] == "oom_kill")
      return fields[1].toLongLong();
  }
  return -1;
}

// The runtime cannot tell the kernel's out-of-memory killer from any other kill: a kill while
// that killer's count rose is taken for it.
TTerminationStatus TerminationStatusOf(QWebEnginePage::RenderProcessTerminationStatus status,
                                       bool oomKillCountRose) {
  switch (status) {
  case QWebEnginePage::KilledTerminationStatus:
    return oomKillCountRose ? TS_PROCESS_OOM : TS_PROCESS_WAS_KILLED;
  case QWebEnginePage::CrashedTerminationStatus:
    return TS_PROCESS_CRASHED;
  default:
    return TS_ABNORMAL_TERMINATION;
  }
}

} // namespace

void TBrowserControl::BindRenderProcessEvents() {
  IBrowser *browser = FBrowser.get();
  connect(FPage, &QWebEnginePage::renderProcessPidChanged, this, [this](qint64 pid) {
    if (pid != 0)
      FOomKillsAtProcessStart = KernelOomKillCount();
  });
  connect(FPage, &QWebEnginePage::renderProcessTerminated, this,
          [this, browser](QWebEnginePage::RenderProcessTerminationStatus status, int) {
            if (status == QWebEnginePage::NormalTerminationStatus)
              return;
            const bool oomKillCountRose =
                FOomKillsAtProcessStart >= 0 && KernelOomKillCount() > FOomKillsAtProcessStart;
            emit OnRenderProcessTerminated(browser, TerminationStatusOf(status, oomKillCountRose));
          });
  connect(FPage, &QWebEnginePage::loadStarted, this, [this] { FLayers->setCurrentWidget(FView); });
}

void TBrowserControl::ShowProgramPage(const QString &html) {
  if (!FProgramPageView) {
    FProgramPageView = new QWebEngineView(this);
    FProgramPage = new QWebEnginePage(Runtime::Profile(), nullptr);
    // The program's own pages are static: nothing in them needs script.
    FProgramPage->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    FProgramPageView->setPage(FProgramPage);
    FLayers->addWidget(FProgramPageView);
  }
  FProgramPage->load(GeneratedPages::Add(html));
  FLayers->setCurrentWidget(FProgramPageView);
}
