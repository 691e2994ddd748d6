// SPDX-License-Identifier: MIT
#include "platform/renderbridge/renderprocess.h"

#include "platform/renderbridge/processmessagechannel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

constexpr char ExtensionScriptName[] = "extensions";

std::unique_ptr<TRenderProcessHandlerBase> &Handler() {
  static std::unique_ptr<TRenderProcessHandlerBase> handler;
  return handler;
}

QList<QPair<QString, TExtensionClass>> &Extensions() {
  static QList<QPair<QString, TExtensionClass>> extensions;
  return extensions;
}

QString ScriptResource(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    qFatal("Missing script resource %s", qPrintable(path));
  return QString::fromUtf8(file.readAll());
}

// Name of each extension, with the result of each of its functions by name.
QByteArray ExtensionResults() {
  QJsonObject extensions;
  for (const auto &[name, extensionClass] : std::as_const(Extensions())) {
    QJsonObject functions;
    for (const TClassFunction &function : extensionClass)
      functions.insert(function.Name, function.Function());
    extensions.insert(name, functions);
  }
  return QJsonDocument(extensions).toJson(QJsonDocument::Compact);
}

QWebEngineScript Script(const QString &name, const QString &source,
                        QWebEngineScript::ScriptWorldId world, bool runsOnSubFrames) {
  QWebEngineScript script;
  script.setName(name);
  script.setSourceCode(source);
  script.setWorldId(world);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setRunsOnSubFrames(runsOnSubFrames);
  return script;
}

// A script resource that is one function, called with argument (JSON).
QString CallSource(const QString &path, const QByteArray &argument) {
  return QLatin1Char('(') + ScriptResource(path) + QStringLiteral(")(") +
         QString::fromUtf8(argument) + QStringLiteral(");");
}

// The page's world of each document that the runtime loads, and from there of the empty documents
// of its frames, which the runtime does not reach.
QWebEngineScript ExtensionScript() {
  return Script(QLatin1String(ExtensionScriptName),
                CallSource(QStringLiteral(":/platform/extensionbridge.js"), ExtensionResults()),
                QWebEngineScript::MainWorld, true);
}

// The channel's transport reaches main frames only, and only the main frame is the handler's.
QWebEngineScript RenderSideScript() {
  QString source = ScriptResource(QStringLiteral(":/qtwebchannel/qwebchannel.js")) +
                   QLatin1Char('\n') +
                   ScriptResource(QStringLiteral(":/platform/renderprocess.js"));
  if (Handler() && !Handler()->RenderSideScript().isEmpty())
    source += QLatin1Char('\n') + ScriptResource(Handler()->RenderSideScript());
  return Script(QStringLiteral("renderprocess"), source, QWebEngineScript::ApplicationWorld, false);
}

void InitializeScriptEngine() {
  static bool initialized = false;
  if (initialized)
    return;
  initialized = true;
  if (Handler())
    Handler()->OnWebKitInitialized();
}

} // namespace

namespace TExtensionBridge {

void Register(const QString &name, const TExtensionClass &extensionClass) {
  Extensions().append({name, extensionClass});
}

} // namespace TExtensionBridge

namespace RenderProcess {

void SetHandler(std::unique_ptr<TRenderProcessHandlerBase> handler) {
  Handler() = std::move(handler);
}

TProcessMessageChannel *Attach(QWebEnginePage *page) {
  InitializeScriptEngine();
  // The profile's scripts, unlike a page's, also run in the first document of a window that a
  // page opens by script, which no page of the program holds.
  QWebEngineScriptCollection *profileScripts = page->profile()->scripts();
  if (!Extensions().isEmpty() &&
      profileScripts->find(QLatin1String(ExtensionScriptName)).isEmpty()) {
    profileScripts->insert(ExtensionScript());
  }
  page->scripts().insert(RenderSideScript());
  return new TProcessMessageChannel(page);
}

} // namespace RenderProcess
