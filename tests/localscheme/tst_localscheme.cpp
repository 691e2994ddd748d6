#include "platform/runtime.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/loadwatch.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <memory>

#include <sys/stat.h>

namespace {

constexpr int Timeout = 20000;

// A page that lets popups open, so that a blocked window.open is told apart from no popup.
class TProbePage : public QWebEnginePage {
public:
  TProbePage() : QWebEnginePage(Runtime::Profile()) {}

  QList<QWebEnginePage *> Popups;

protected:
  QWebEnginePage *createWindow(WebWindowType) override {
    Popups << new QWebEnginePage(profile(), this);
    return Popups.last();
  }
};

// The local URL of a file name of this machine, every byte outside the unreserved set escaped.
QString LocalUrl(const QByteArray &fileName) {
  return QStringLiteral("local://c") + QString::fromLatin1(fileName.toPercentEncoding("/"));
}

// The drive form of a file name as listing headings and the not-found page show it.
QString DrivePath(const QString &path) { return "c:" + QString(path).replace('/', '\\'); }

bool WriteFile(const QByteArray &fileName, const QByteArray &contents) {
  QFile file(QFile::decodeName(fileName));
  if (fileName != QFile::encodeName(file.fileName())) {
    // Names that are not UTF-8 do not survive a QString: write them byte for byte.
    FILE *raw = std::fopen(fileName.constData(), "wb");
    if (!raw)
      return false;
    const bool written = std::fwrite(contents.constData(), 1, contents.size(), raw) ==
                         static_cast<size_t>(contents.size());
    return std::fclose(raw) == 0 && written;
  }
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

class TestLocalScheme : public QObject {
  Q_OBJECT

private slots:
  void init() {
    FPage = std::make_unique<TProbePage>();
    QVERIFY(FDir.isValid());
  }
  void cleanup() { FPage.reset(); }

  void listingIsSortedWithParentRowAndLiteralHeading() {
    const QString root = Make("sorted");
    for (const char *name : {"Zeta", "alpha", "alpha/empty"})
      QVERIFY(QDir(root).mkdir(name));
    for (const char *name : {"b.txt", "A.txt", "_x.txt"})
      QVERIFY(WriteFile(QFile::encodeName(root + '/' + name), "abc"));

    QVERIFY(Load(LocalUrl(QFile::encodeName(root)))); // no trailing slash
    const QString heading = "Index of " + DrivePath(root) + '\\';
    QCOMPARE(Eval("document.getElementById('header').textContent").toString(), heading);
    QCOMPARE(Eval("document.title").toString(), heading);
    QTRY_COMPARE(FPage->title(), heading);
    const QVariantList rows = Rows();
    QStringList names;
    for (const QVariant &row : rows)
      names << row.toList()[0].toString();
    QCOMPARE(names,
             QStringList({"[Parent directory]", "alpha/", "Zeta/", "A.txt", "b.txt", "_x.txt"}));
    const QVariantList parent = rows[0].toList();
    QCOMPARE(parent[1].toString(), QStringLiteral("icon up"));
    QCOMPARE(parent[2].toString(), QString());
    QCOMPARE(parent[3].toString(), QString());
    const QVariantList directory = rows[1].toList();
    QCOMPARE(directory[1].toString(), QStringLiteral("icon dir"));
    QCOMPARE(directory[2].toString(), QString());
    QVERIFY(!directory[3].toString().isEmpty());
    const QVariantList file = rows[3].toList();
    QCOMPARE(file[1].toString(), QStringLiteral("icon file"));
    QCOMPARE(file[2].toString(), QStringLiteral("3 B"));
    QVERIFY(!file[3].toString().isEmpty());
    // Links lead below the directory although the page address had no trailing slash.
    QCOMPARE(file[4].toString(), LocalUrl(QFile::encodeName(root + "/A.txt")));

    QVERIFY(Load(directory[4].toString() + "empty/"));
    names.clear();
    for (const QVariant &row : Rows())
      names << row.toList()[0].toString();
    QCOMPARE(names, QStringList({"[Parent directory]"}));
    QVERIFY(Load(Rows()[0].toList()[4].toString()));
    QCOMPARE(Eval("document.title").toString(), "Index of " + DrivePath(root) + "\\alpha\\");
  }

  void filesAreServedByteForByteWithTheirMimeTypes() {
    const QString root = Make("files");
    QByteArray binary;
    for (int i = 0; i < 150000; ++i)
      binary += static_cast<char>((i * 7919) % 256); // NUL bytes included, several chunks long
    const QList<std::tuple<QString, QByteArray, QString>> files = {
        {"data.bin", binary, "application/octet-stream"},
        {"doc.PDF", "%PDF-1.4\n", "application/pdf"},
        {"notes.txt", "some notes\n", "text/plain"},
        {"README", "no extension", "application/octet-stream"},
        {"empty.txt", "", "text/plain"}};
    for (const auto &[name, contents, mimeType] : files)
      QVERIFY(WriteFile(QFile::encodeName(root + '/' + name), contents));
    QVERIFY(Load(LocalUrl(QFile::encodeName(root)) + '/'));
    for (const auto &[name, contents, mimeType] : files) {
      const QVariantMap fetched = Fetch(name);
      QCOMPARE(fetched.value("type").toString(), mimeType);
      QCOMPARE(fetched.value("hex").toByteArray(), contents.toHex());
    }
    QCOMPARE(Fetch("notes.txt?query=1").value("hex").toByteArray(),
             QByteArray("some notes\n").toHex());
  }

  void hiddenSpecialAndPatternPathsAreNotFoundAtOnce() {
    const QString root = Make("hidden");
    QVERIFY(WriteFile(QFile::encodeName(root + "/.hidden"), "secret"));
    QVERIFY(WriteFile(QFile::encodeName(root + "/a.txt"), "a"));
    QVERIFY(mkfifo(QFile::encodeName(root + "/pipe").constData(), 0600) == 0);
    for (const QString name : {".hidden", "pipe", "*.txt", "missing", "a.txt/"}) {
      QVERIFY(Load(LocalUrl(QFile::encodeName(root + '/' + name))));
      QCOMPARE(Eval("document.querySelector('h2').textContent").toString(),
               QStringLiteral("not found"));
      QCOMPARE(Eval("document.querySelector('h1').textContent").toString(),
               DrivePath(root + '/' + name));
      QVERIFY(!Eval("document.body.textContent").toString().contains("secret"));
    }
  }

  void notFoundPageShowsMarkupAsText() {
    const QString markup = "<img src=x onerror=\"document.title='injected'\"><b>bold</b>";
    QVERIFY(Load("local://c/nothing/" + QString::fromLatin1(QUrl::toPercentEncoding(markup))));
    QCOMPARE(Eval("document.querySelector('h1').textContent").toString(), "c:\\nothing\\" + markup);
    QCOMPARE(Eval("document.querySelectorAll('img, b').length").toInt(), 0);
    QVERIFY(Eval("document.title").toString() != QStringLiteral("injected"));
  }

  void hostileNamesShowAndLeadToThemselves() {
    const QString root = Make("hostile");
    const QList<QByteArray> names = {"quote\"x",
                                     "back\\slash",
                                     "new\nline",
                                     "100%.txt",
                                     "100%25.txt",
                                     "a+b.txt",
                                     "a b.txt",
                                     "hash#x",
                                     "what?x",
                                     "what",
                                     "dollar$&x",
                                     "caf\xc3\xa9",
                                     "\xe4\xb8\xad\xe6\x96\x87.txt",
                                     "bad\xff\xfe.txt",
                                     "tag<b>x"};
    const QByteArray rootBytes = QFile::encodeName(root);
    for (int i = 0; i < names.size(); ++i)
      QVERIFY(WriteFile(rootBytes + '/' + names[i], "content " + QByteArray::number(i)));
    const QByteArray directory = rootBytes + "/dir $& 100%";
    QVERIFY(mkdir(directory.constData(), 0700) == 0);
    QVERIFY(WriteFile(directory + "/inner.txt", "inner"));

    QVERIFY(Load(LocalUrl(rootBytes) + '/'));
    QHash<QString, QString> links;
    for (const QVariant &row : Rows())
      links.insert(row.toList()[0].toString(), row.toList()[4].toString());
    QCOMPARE(links.size(), names.size() + 2); // with the parent row and the directory
    for (int i = 0; i < names.size(); ++i) {
      const QString shown = QString::fromUtf8(names[i]); // replacement characters if not UTF-8
      QVERIFY2(links.contains(shown), names[i].constData());
      QCOMPARE(Fetch(links[shown]).value("hex").toByteArray(),
               ("content " + QByteArray::number(i)).toHex());
    }
    QVERIFY(Load(links.value("dir $& 100%/")));
    const QString heading = "Index of " + DrivePath(root) + "\\dir $& 100%\\";
    QCOMPARE(Eval("document.getElementById('header').textContent").toString(), heading);
    QCOMPARE(Eval("document.title").toString(), heading);
    QCOMPARE(Fetch(Rows()[1].toList()[4].toString()).value("hex").toByteArray(),
             QByteArray("inner").toHex());
  }

  void httpPagesCannotReachLocalUrls() {
    const QString root = Make("reach");
    QVERIFY(WriteFile(QFile::encodeName(root + "/probe.html"),
                      "<script>var w = window.opener || window.parent;"
                      "w.postMessage('local loaded', '*');</script>"));
    QVERIFY(WriteFile(QFile::encodeName(root + "/pic.png"),
                      QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQ"
                                             "VR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==")));
    const QString probe = LocalUrl(QFile::encodeName(root + "/probe.html"));
    const QString picture = LocalUrl(QFile::encodeName(root + "/pic.png"));
    TestHttpServer::Response control;
    control.body = "<script>parent.postMessage('control', '*');</script>";
    FServer.Route("/control", control);
    TestHttpServer::Response attempts;
    attempts.body = QStringLiteral(R"html(
      <script>
        var results = [];
        window.addEventListener('message', function (e) { results.push(e.data); });
        var xhr = new XMLHttpRequest();
        xhr.onload = function () { results.push('xhr loaded'); };
        xhr.onerror = function () { results.push('xhr blocked'); };
        try { xhr.open('GET', '%1'); xhr.send(); } catch (e) { results.push('xhr blocked'); }
      </script>
      <img src="%2" onload="results.push('img loaded')" onerror="results.push('img blocked')">
      <iframe src="%1"></iframe>
      <a id="link" href="%1">link</a>
      <iframe src="/control"></iframe>
    )html")
                        .arg(probe, picture)
                        .toUtf8();
    FServer.Route("/", attempts);

    QVERIFY(Load(FServer.Url("/")));
    QVERIFY(WaitFor("results.includes('control') && results.length >= 3"));
    Eval("document.getElementById('link').click(); window.open('" + probe + "');");
    // A second round trip to the server lets any navigation or popup the script started begin.
    Eval("var again = document.createElement('iframe'); again.src = '/control';"
         "document.body.appendChild(again);");
    QVERIFY(WaitFor("results.filter(function (r) { return r == 'control'; }).length == 2"));
    const QStringList results = Eval("results").toStringList();
    QVERIFY2(results.contains("xhr blocked"), qPrintable(results.join(',')));
    QVERIFY2(results.contains("img blocked"), qPrintable(results.join(',')));
    QVERIFY2(!results.contains("local loaded"), qPrintable(results.join(',')));
    QCOMPARE(FPage->url().scheme(), QStringLiteral("http"));
    for (const QWebEnginePage *popup : FPage->Popups)
      QVERIFY(popup->url().scheme() != QStringLiteral("local"));
    QCOMPARE(FServer.RequestCount("/"), 1);
  }

private:
  // A fresh directory of the fixture.
  QString Make(const QString &name) {
    const QString path = FDir.filePath(name);
    return QDir().mkpath(path) ? path : QString();
  }

  bool Load(const QString &url) {
    LoadWatch load(FPage.get(), &QWebEnginePage::loadFinished);
    FPage->load(QUrl(url, QUrl::StrictMode));
    return load.Wait(Timeout) && load.LastEnd().value(0).toBool();
  }

  QVariant Eval(const QString &script) {
    QVariant result;
    bool done = false;
    FPage->runJavaScript(script, [&](const QVariant &value) {
      result = value;
      done = true;
    });
    return QTest::qWaitFor([&] { return done; }, Timeout) ? result : QVariant();
  }

  bool WaitFor(const QString &condition) {
    return QTest::qWaitFor([&] { return Eval(condition).toBool(); }, Timeout);
  }

  // Each row of the listing table: link text, link class, size, date and link target.
  QVariantList Rows() {
    return Eval("Array.from(document.querySelectorAll('#table tr')).slice(1).map(function (r) {"
                "  var a = r.cells[0].firstChild;"
                "  return [a.textContent, a.className, r.cells[1].textContent,"
                "          r.cells[2].textContent, a.href]; })")
        .toList();
  }

  // Reads url by XHR from the current page: its content type and its bytes in hexadecimal.
  QVariantMap Fetch(const QString &url) {
    Eval("window.fetched = null; (function () {"
         "  var x = new XMLHttpRequest();"
         "  x.open('GET', " +
         QString::fromUtf8(
             QJsonDocument(QJsonArray{url}).toJson(QJsonDocument::Compact).mid(1).chopped(1)) +
         ");"
         "  x.overrideMimeType('text/plain; charset=x-user-defined');"
         "  x.onload = function () {"
         "    var s = x.responseText, hex = [];"
         "    for (var i = 0; i < s.length; ++i)"
         "      hex.push(('0' + (s.charCodeAt(i) & 255).toString(16)).slice(-2));"
         "    window.fetched = { type: x.getResponseHeader('Content-Type'), hex: hex.join('') };"
         "  };"
         "  x.onerror = function () { window.fetched = { error: true }; };"
         "  x.send(); })()");
    if (!WaitFor("window.fetched !== null"))
      return QVariantMap();
    return Eval("window.fetched").toMap();
  }

  QTemporaryDir FDir;
  TestHttpServer FServer;
  // Goes before the server, which must not close connections under a live page.
  std::unique_ptr<TProbePage> FPage;
};

QUILLMERE_E2E_TEST_MAIN(TestLocalScheme)
#include "tst_localscheme.moc"
