// SPDX-License-Identifier: MIT
#include "platform/runtime/runtime.h"

#include "platform/certificates/certificatedatabase.h"
#include "platform/devtools/remotedebugging.h"
#include "platform/runtime/chromiumflags.h"
#include "platform/runtime/localreadguard.h"
#include "platform/runtime/negotiatehosts.h"
#include "platform/runtime/weakeningswitches.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace QtWebEngineCore {
// The runtime's process entry, exported by Qt WebEngine without a public header.
int processMain(int argc, const char **argv);
} // namespace QtWebEngineCore

namespace {

bool IsRuntimeSubProcess(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--type=", 7) == 0)
      return true;
  }
  return false;
}

int RunSubProcess(int argc, char **argv) {
  // The runtime rewrites argv for process titles, so it gets a copy.
  std::vector<const char *> args(argv, argv + argc);
  args.push_back(nullptr);
  QCoreApplication app(argc, argv);
  return QtWebEngineCore::processMain(argc, args.data());
}

QByteArray OwnExecutablePath() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? QByteArray(path, length) : QByteArray();
}

// One line on standard error says what a build without DevTools dropped, and why.
void SayDropped(const char *why, const QList<QByteArray> &dropped) {
  if (!dropped.isEmpty())
    std::fprintf(stderr, "quillmere: %s; dropped %s\n", why, dropped.join(", ").constData());
}

// Nothing listens in a build that serves no DevTools, whatever the runtime is told: every
// remote-debugging setting goes, and one line says which.
void DropRemoteDebugging(TChromiumFlags &flags) {
  QList<QByteArray> dropped;
  if (qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"))
    dropped.append("QTWEBENGINE_REMOTE_DEBUGGING=" + qgetenv("QTWEBENGINE_REMOTE_DEBUGGING"));
  dropped += flags.Remove("remote-debugging");
  SayDropped("this build serves no DevTools", dropped);
}

void ApplySettings(int &argc, char **&argv, const TRuntimeSettings &settings) {
  TChromiumFlags flags(argc, argv);
  qputenv("QTWEBENGINEPROCESS_PATH", OwnExecutablePath());
  if (settings.SingleProcess)
    flags.Append("--single-process");
  if (settings.RemoteDebuggingPort == 0) {
    DropRemoteDebugging(flags);
    // Such a build is for people at work: no switch may weaken the runtime's checks there.
    SayDropped("this build keeps the browser's checks", WeakeningSwitches::Drop(flags));
  }
  // The program alone decides whether the runtime listens: an inherited setting must not open
  // the port in a build without it, nor point at a port that another program holds. The runtime
  // listens on a private port behind the program's gateway.
  if (RemoteDebugging::Configure(settings.RemoteDebuggingPort))
    qputenv("QTWEBENGINE_REMOTE_DEBUGGING", RemoteDebugging::EngineServer());
  else
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
  if (settings.LogDisabled) {
    flags.Append("--disable-logging");
    flags.Append("--log-level=3");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext=false"));
  }
  // The application keeps a pointer to the switch.
  static const QByteArray negotiateHosts = NegotiateHostsSwitch(settings.NegotiateHosts);
  if (!negotiateHosts.isEmpty())
    flags.Append(negotiateHosts.constData());
  // Software compositing: the GPU process fails intermittently on machines without a GPU.
  flags.Append("--disable-gpu");
  // With the GPU off, the view's software scene graph spares the OpenGL stack (about 40 MiB).
  if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
    qputenv("QT_QUICK_BACKEND", "software");
    // Nothing draws with OpenGL then, yet the runtime still makes a context to share; without an
    // X11 GL integration the driver stack (Mesa, LLVM: about 35 MiB) is never loaded.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
      qputenv("QT_XCB_GL_INTEGRATION", "none");
  }
  // On Linux the runtime builds no page tree for screen readers unless it may. Allowed, it builds
  // one only while the desktop's accessibility is on (as Qt's bridge says, at start or later),
  // so a desktop without a screen reader spends nothing. Whoever set it already decides.
  if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
    qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
  // Shader caches would otherwise be written under ~/.cache.
  qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
  qputenv("MESA_SHADER_CACHE_DISABLE", "true");
  if (geteuid() == 0) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    std::fputs("quillmere: running as root, the browser sandbox is switched off\n", stderr);
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// The one place that registers schemes. Every process needs them before any object of the
// runtime exists: sub-processes learn them here too.
void RegisterSchemes(const std::vector<TCustomScheme> &customSchemes) {
  for (const TCustomScheme &custom : customSchemes) {
    QWebEngineUrlScheme scheme(custom.Name);
    scheme.setSyntax(custom.IsStandard ? QWebEngineUrlScheme::Syntax::Host
                                       : QWebEngineUrlScheme::Syntax::Path);
    if (custom.IsLocal)
      scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
  }
  // Local: pages of other schemes cannot reach the program's own.
  QWebEngineUrlScheme generatedPages(Runtime::GeneratedPagesScheme());
  generatedPages.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  generatedPages.setFlags(QWebEngineUrlScheme::LocalScheme);
  QWebEngineUrlScheme::registerScheme(generatedPages);
}

} // namespace

namespace Runtime {

bool Start(int &argc, char **&argv, const TRuntimeSettings &settings) {
  RegisterSchemes(settings.CustomSchemes);
  if (IsRuntimeSubProcess(argc, argv)) {
    RunSubProcess(argc, argv);
    return false;
  }
  ApplySettings(argc, argv, settings);
  return true;
}

QWebEngineProfile *Profile() {
  // A profile without a storage name is off the record. Its pages are deleted with the
  // window, which the program destroys before the application object and so before this.
  static QWebEngineProfile *profile = [] {
    // The engine starts with its first profile.
    CertificateDatabase::OpenBeforeEngine();
    auto *created = new QWebEngineProfile(QCoreApplication::instance());
    // A local page may show other local files but not reach into them: no access to the
    // document of a frame or window that shows one. Reads by script are kept to the page's own
    // file by the guard. (A canvas that draws another local file's image is not tainted: the
    // runtime gives all local files one origin, and no setting of it changes that.)
    created->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    created->setUrlRequestInterceptor(new TLocalReadGuard(created));
    // The runtime's DevTools server started with the first profile; the port serves it now.
    RemoteDebugging::StartGateway();
    return created;
  }();
  return profile;
}

QByteArray GeneratedPagesScheme() { return QByteArrayLiteral("quillmere-page"); }

} // namespace Runtime
