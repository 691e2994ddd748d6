// SPDX-License-Identifier: MIT
#include "platform/runtime/runtime.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/loadwatch.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <cmath>
#include <memory>

#include <sys/stat.h>

namespace {

// In milliseconds, and the limit of a single wait. WaitFor polls through Eval, which has the same
// limit for each answer, so a page that stops answering can hold a test for longer than one
// Timeout.
constexpr int Timeout = 20000;

// A page that lets popups open, so that a blocked window.open is told apart from no popup.
class TProbePage : public QWebEnginePage {
public:
  // Popups take this page's profile too, so they load under the same settings and scheme handling
  // as their opener.
  TProbePage() : QWebEnginePage(Runtime::Profile()) {}

  // The page owns these as its QObject children, so the pointers are valid only until the page is
  // destroyed in cleanup().
  QList<QWebEnginePage *> Popups;

protected:
  // Answers every request, whatever the window type, with a new page. The caller loads the address
  // into it, which is why the tests look at a popup's URL and not at the mere presence of a popup.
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

// Answers true only if the file could be opened and all of contents was accepted; existing
// contents are replaced.
bool WriteFile(const QByteArray &fileName, const QByteArray &contents) {
  QFile file(QFile::decodeName(fileName));
  // A round trip through QString shows whether the name can be used with QFile. The byte 0xff
  // decodes to the replacement character, which encodes as three other bytes, so the names differ
  // and the file would land under the wrong name.
  if (fileName != QFile::encodeName(file.fileName())) {
    // Names that are not UTF-8 do not survive a QString: write them byte for byte.
    FILE *raw = std::fopen(fileName.constData(), "wb");
    if (!raw)
      return false;
    const bool written = std::fwrite(contents.constData(), 1, contents.size(), raw) ==
                         static_cast<size_t>(contents.size());
    // The close comes first in the condition so that it also happens after a short write. Its
    // result counts because buffered bytes may reach the file only then.
    return std::fclose(raw) == 0 && written;
  }
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// A silent 8-bit mono PCM WAV file of dataSize bytes, sparse behind its 44-byte header.
bool WriteSparseWav(const QString &fileName, quint32 dataSize, quint32 sampleRate) {
  QByteArray header;
  // RIFF numbers are little-endian whatever the machine: 8000, or 0x1f40, is appended as 40 1f 00
  // 00.
  const auto add32 = [&header](quint32 value) {
    for (int i = 0; i < 4; ++i)
      header += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  const auto add16 = [&header](quint16 value) {
    header += static_cast<char>(value & 0xff);
    header += static_cast<char>(value >> 8);
  };
  header += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus the data.
  add32(36 + dataSize);
  header += "WAVEfmt ";
  // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
  add32(16);
  add16(1); // PCM
  add16(1); // mono
  add32(sampleRate);
  add32(sampleRate); // bytes per second
  add16(1);          // bytes per frame
  add16(8);          // bits per sample
  header += "data";
  add32(dataSize);
  // Only the header is written; resize() then extends the file to its full length without writing
  // the samples.
  QFile file(fileName);
  // Unsigned 8-bit silence is 0x80; a sparse file holds zeros, which play as silence too.
  return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
         file.resize(header.size() + qint64(dataSize));
}

// PNG is lossless, so the canvas test can expect exactly 255,0,0,255 from this pixel, and a
// natural width of 1 proves that the image was decoded.
bool WriteRedPixel(const QString &fileName) {
  QImage image(1, 1, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image.save(fileName, "PNG");
}

} // namespace

// Drives a real web engine page against files made in a temporary directory and checks what the
// "local" scheme serves: listings, file contents, not-found pages, media and the limits on what
// pages may read. Tests build a fixture with Make and WriteFile, open it with Load, and look into
// the page with Eval, WaitFor and Rows, or get raw bytes with Fetch. The directory, the server and
// the download counter last for the whole run, while the page is new for each test, so tests use
// directory names of their own.
class TestLocalScheme : public QObject {
  Q_OBJECT

private slots:
  // Runs before each test function and each data row. A new page drops popups, page settings and
  // script state of the test before.
  void init() {
    FPage = std::make_unique<TProbePage>();
    QVERIFY(FDir.isValid());
  }
  void cleanup() { FPage.reset(); }

  void listingIsSortedWithParentRowAndLiteralHeading() {
    const QString root = Make("sorted");
    // The order matters: mkdir() makes one level only, so "alpha" has to exist before
    // "alpha/empty".
    for (const char *name : {"Zeta", "alpha", "alpha/empty"})
      QVERIFY(QDir(root).mkdir(name));
    for (const char *name : {"b.txt", "A.txt", "_x.txt"})
      QVERIFY(WriteFile(QFile::encodeName(root + '/' + name), "abc"));

    QVERIFY(Load(LocalUrl(QFile::encodeName(root)))); // no trailing slash
    const QString heading = "Index of " + DrivePath(root) + '\\';
    QCOMPARE(Eval("document.getElementById('header').textContent").toString(), heading);
    QCOMPARE(Eval("document.title").toString(), heading);
    // The page object learns the title from the renderer a little later than the document has it,
    // hence the retry here and not above.
    QTRY_COMPARE(FPage->title(), heading);
    const QVariantList rows = Rows();
    QStringList names;
    for (const QVariant &row : rows)
      names << row.toList()[0].toString();
    // Directories come first and letter case is ignored. The underscore sorts last, which
    // comparing lower-cased names by code point would not give: '_' is 0x5f and 'a' is 0x61.
    QCOMPARE(names,
             QStringList({"[Parent directory]", "alpha/", "Zeta/", "A.txt", "b.txt", "_x.txt"}));
    const QVariantList parent = rows[0].toList();
    QCOMPARE(parent[1].toString(), QStringLiteral("icon up"));
    QCOMPARE(parent[2].toString(), QString());
    QCOMPARE(parent[3].toString(), QString());
    const QVariantList directory = rows[1].toList();
    QCOMPARE(directory[1].toString(), QStringLiteral("icon dir"));
    QCOMPARE(directory[2].toString(), QString());
    // The date depends on the moment of the run, so only its presence is checked.
    QVERIFY(!directory[3].toString().isEmpty());
    const QVariantList file = rows[3].toList();
    QCOMPARE(file[1].toString(), QStringLiteral("icon file"));
    QCOMPARE(file[2].toString(), QStringLiteral("3 B"));
    QVERIFY(!file[3].toString().isEmpty());
    // Links lead below the directory although the page address had no trailing slash.
    QCOMPARE(file[4].toString(), LocalUrl(QFile::encodeName(root + "/A.txt")));

    // Appending "empty/" works only if the directory's link ends in a slash itself. An empty
    // directory must still offer the parent row, and following that row has to lead back to
    // "alpha".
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
    // 7919 leaves 239 modulo 256, an odd number, so any 256 successive bytes hold every value
    // once: 0, 239, 222 and so on. A lost or repeated chunk would shift the pattern unless its
    // length were a multiple of 256.
    for (int i = 0; i < 150000; ++i)
      binary += static_cast<char>((i * 7919) % 256); // NUL bytes included, several chunks long
    // The expected type follows the name: an upper-case extension counts, and README stays a plain
    // byte stream although it holds text.
    const QList<std::tuple<QString, QByteArray, QString>> files = {
        {"data.bin", binary, "application/octet-stream"},
        {"doc.PDF", "%PDF-1.4\n", "application/pdf"},
        {"notes.txt", "some notes\n", "text/plain"},
        {"README", "no extension", "application/octet-stream"},
        {"empty.txt", "", "text/plain"}};
    for (const auto &[name, contents, mimeType] : files)
      QVERIFY(WriteFile(QFile::encodeName(root + '/' + name), contents));
    // The trailing slash is needed here, because Fetch resolves names against the page's URL.
    // Without it "data.bin" would replace "files" instead of being looked up below it.
    QVERIFY(Load(LocalUrl(QFile::encodeName(root)) + '/'));
    for (const auto &[name, contents, mimeType] : files) {
      const QVariantMap fetched = Fetch(name);
      // Fetch answers an empty map on failure, whose "hex" equals that of empty.txt. The type
      // comparison is what tells a failed fetch from an empty file.
      QCOMPARE(fetched.value("type").toString(), mimeType);
      QCOMPARE(fetched.value("hex").toByteArray(), contents.toHex());
    }
    // An unescaped question mark starts a query, which must not become part of the file name.
    QCOMPARE(Fetch("notes.txt?query=1").value("hex").toByteArray(),
             QByteArray("some notes\n").toHex());
  }

  void hiddenSpecialAndPatternPathsAreNotFoundAtOnce() {
    const QString root = Make("hidden");
    QVERIFY(WriteFile(QFile::encodeName(root + "/.hidden"), "secret"));
    QVERIFY(WriteFile(QFile::encodeName(root + "/a.txt"), "a"));
    // Opening a FIFO for reading blocks until a writer appears, and none ever does here. A handler
    // that simply opened it would hang, and Load would run into its timeout.
    QVERIFY(mkfifo(QFile::encodeName(root + "/pipe").constData(), 0600) == 0);
    // "*.txt" would find a.txt if it were taken as a pattern, and "a.txt/" asks for a regular file
    // as if it were a directory.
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
    // The slash in "</b>" is escaped as %2F here. The heading is expected to keep it as a slash,
    // while the real separators of the path are shown as backslashes.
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
    // Each file holds its own index, so a link that leads to a neighbour is noticed. If the link
    // of "what?x" left the question mark unescaped, it would fetch "what" and yield "content 9"
    // instead of "content 8".
    for (int i = 0; i < names.size(); ++i)
      QVERIFY(WriteFile(rootBytes + '/' + names[i], "content " + QByteArray::number(i)));
    // In a JavaScript replace() the replacement text "$&" stands for the match, so a heading
    // filled in that way would not show this name literally.
    const QByteArray directory = rootBytes + "/dir $& 100%";
    QVERIFY(mkdir(directory.constData(), 0700) == 0);
    QVERIFY(WriteFile(directory + "/inner.txt", "inner"));

    QVERIFY(Load(LocalUrl(rootBytes) + '/'));
    QHash<QString, QString> links;
    for (const QVariant &row : Rows())
      links.insert(row.toList()[0].toString(), row.toList()[4].toString());
    // 15 files, the directory and the parent row make 17. Equal texts would merge in the hash, so
    // the size also shows that no two rows read the same.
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
    // Reports to whoever opened or framed it, so one file serves the frame, the link and the popup
    // attempts.
    QVERIFY(WriteFile(QFile::encodeName(root + "/probe.html"),
                      "<script>var w = window.opener || window.parent;"
                      "w.postMessage('local loaded', '*');</script>"));
    QVERIFY(WriteFile(QFile::encodeName(root + "/pic.png"),
                      QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQ"
                                             "VR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==")));
    const QString probe = LocalUrl(QFile::encodeName(root + "/probe.html"));
    const QString picture = LocalUrl(QFile::encodeName(root + "/pic.png"));
    // The control frame proves that messages from frames do arrive; without it, silence from the
    // local frame would mean nothing.
    TestHttpServer::Response control;
    control.body = "<script>parent.postMessage('control', '*');</script>";
    FServer.Route("/control", control);
    TestHttpServer::Response attempts;
    // XHR may fail by throwing or through onerror, and both record the same text. The two-argument
    // arg() below fills both markers in one pass, so percent escapes in the first URL are not
    // taken for markers.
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
    // Three results are due at least: the control message, the XHR outcome and the image outcome.
    QVERIFY(WaitFor("results.includes('control') && results.length >= 3"));
    // The URL can stand between single quotes because LocalUrl escapes an apostrophe.
    Eval("document.getElementById('link').click(); window.open('" + probe + "');");
    // A second round trip to the server lets any navigation or popup the script started begin.
    Eval("var again = document.createElement('iframe'); again.src = '/control';"
         "document.body.appendChild(again);");
    QVERIFY(WaitFor("results.filter(function (r) { return r == 'control'; }).length == 2"));
    const QStringList results = Eval("results").toStringList();
    QVERIFY2(results.contains("xhr blocked"), qPrintable(results.join(',')));
    QVERIFY2(results.contains("img blocked"), qPrintable(results.join(',')));
    QVERIFY2(!results.contains("local loaded"), qPrintable(results.join(',')));
    // The clicked link must not have moved the page off the server's address. The single request
    // for "/" counted below shows that the page was not loaded anew either, which would have
    // emptied results.
    QCOMPARE(FPage->url().scheme(), QStringLiteral("http"));
    for (const QWebEnginePage *popup : FPage->Popups)
      QVERIFY(popup->url().scheme() != QStringLiteral("local"));
    QCOMPARE(FServer.RequestCount("/"), 1);
  }

  // Each route is the body of a function that gets done, so it may return early. It reports "read:
  // ..." if it got at the contents and "no content: ..." if it was refused, and the exact text is
  // compared.
  void localPageReadsNoOtherLocalFile_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XHR") << R"js(
      var x = new XMLHttpRequest();
      x.open('GET', 'secret.txt');
      x.onload = function () { done('read: ' + x.responseText); };
      x.onerror = function () {
        done('no content: onerror, status ' + x.status + ', ' + x.responseText.length + ' bytes');
      };
      x.send();)js"
                         << "no content: onerror, status 0, 0 bytes";
    QTest::newRow("XHR after the page's own URL was changed") << R"js(
      try {
        history.replaceState(null, '', 'secret.txt');
      } catch (e) {
        return done('no content: ' + e.name);
      }
      var x = new XMLHttpRequest();
      x.open('GET', location.href);
      x.onload = function () { done('read: ' + x.responseText); };
      x.onerror = function () { done('no content: onerror'); };
      x.send();)js"
                                                              << "no content: SecurityError";
    // Until other.html is loaded, the frame holds an empty document that its parent may read.
    // whenShown waits for the message from other.html, so the null seen afterwards is the loaded
    // file's.
    QTest::newRow("frame's contentDocument") << R"js(
      var frame = document.createElement('iframe');
      frame.src = 'other.html';
      whenShown(function () {
        var d;
        try {
          d = frame.contentDocument;
        } catch (e) {
          return done('no content: ' + e.name);
        }
        done(d ? 'read: ' + d.body.textContent : 'no content: null');
      });
      document.body.appendChild(frame);)js"
                                             << "no content: null";
    // The opposite direction: reacher.html tries to read the page that frames it and posts the
    // outcome, which the listener passes on.
    QTest::newRow("framed file reaching its parent") << R"js(
      var frame = document.createElement('iframe');
      frame.src = 'reacher.html';
      window.addEventListener('message', function (e) {
        if (e.data != 'other shown')
          done(e.data);
      });
      document.body.appendChild(frame);)js"
                                                     << "no content: SecurityError";
    QTest::newRow("window.open handle") << R"js(
      var popup = window.open('other.html');
      whenShown(function () {
        try {
          done(popup.document ? 'read: ' + popup.document.body.textContent : 'no content: null');
        } catch (e) {
          done('no content: ' + e.name);
        }
      });)js"
                                        << "no content: SecurityError";
    // The one route left open: the runtime marks every response of a custom scheme as one of
    // the page's own origin, and a canvas is tainted by that mark alone.
    QTest::newRow("canvas getImageData of an image (cannot be closed)") << R"js(
      var image = new Image();
      image.onload = function () {
        var canvas = document.createElement('canvas');
        canvas.width = canvas.height = 1;
        var context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        try {
          done('read: ' + Array.from(context.getImageData(0, 0, 1, 1).data).join(','));
        } catch (e) {
          done('no content: ' + e.name);
        }
      };
      image.onerror = function () { done('image not shown'); };
      image.src = 'pic.png';)js"
                                                                        << "read: 255,0,0,255";
  }
  void localPageReadsNoOtherLocalFile() {
    QFETCH(QString, route);
    QFETCH(QString, expected);
    QVERIFY(Load(MakeReaderFixture() + "#start"));
    // Only the first report is kept, so a late event cannot overwrite the outcome. Setting the
    // result to undefined first gives WaitFor a state to wait on.
    Eval("window.result = undefined; (function (done) {" + route +
         "})(function (value) { if (window.result === undefined) window.result = value; })");
    QVERIFY(WaitFor("window.result !== undefined"));
    const QString result = Eval("window.result").toString();
    QVERIFY2(!result.contains("OTHER-SECRET"), qPrintable(result));
    QCOMPARE(result, expected);
  }

  void localPageReadsItsOwnUrlAndShowsWhatItLinks() {
    QVERIFY(Load(MakeReaderFixture() + "#start"));
    // location.href includes "#start" here, so the page's own URL must be recognised whatever
    // fragment it carries.
    Eval("window.own = undefined; var x = new XMLHttpRequest(); x.open('GET', location.href);"
         "x.onload = function () { own = x.status + ' ' + x.responseText.includes('OWN-MARKER'); };"
         "x.onerror = function () { own = 'error'; }; x.send();"
         "var frame = document.createElement('iframe'); frame.src = 'other.html';"
         "document.body.appendChild(frame);");
    QVERIFY(WaitFor("window.own !== undefined"));
    QCOMPARE(Eval("own").toString(), QStringLiteral("200 true"));
    QVERIFY(WaitFor("messages.includes('other shown')"));
    // An image also counts as complete after it failed to load; the natural width, 0 in that case,
    // tells the two apart.
    QVERIFY(WaitFor("document.getElementById('pic').complete"));
    QCOMPARE(Eval("document.getElementById('pic').naturalWidth").toInt(), 1);
    QCOMPARE(Eval("getComputedStyle(document.getElementById('styled')).color").toString(),
             QStringLiteral("rgb(0, 128, 0)"));
    QCOMPARE(Eval("window.scriptRan").toBool(), true);
  }

  void fragmentScrollsToItsElementAndListingsIgnoreIt() {
    const QString root = Make("fragment");
    // The filler above puts the heading below 5000 pixels, so scrollY can pass 4000 only by
    // scrolling to it. The filler below leaves enough room for the heading to reach the top of the
    // view.
    QVERIFY(WriteFile(QFile::encodeName(root + "/doc.html"),
                      "<!DOCTYPE html><title>doc</title><div style='height:5000px'></div>"
                      "<h2 id='part'>Part</h2><div style='height:5000px'></div>"));
    // The fragment is added after LocalUrl, which would have escaped '#' to %23 and made it part
    // of the file name.
    QVERIFY(Load(LocalUrl(QFile::encodeName(root + "/doc.html")) + "#part"));
    QCOMPARE(Eval("document.title").toString(), QStringLiteral("doc"));
    QTRY_VERIFY_WITH_TIMEOUT(
        std::abs(Eval("document.getElementById('part').getBoundingClientRect().top").toDouble()) <
            20,
        Timeout);
    QVERIFY(Eval("window.scrollY").toDouble() > 4000);

    QVERIFY(Load(LocalUrl(QFile::encodeName(root)) + "/#row"));
    QCOMPARE(Eval("document.title").toString(), "Index of " + DrivePath(root) + '\\');
    QCOMPARE(Rows().size(), 2); // the parent row and doc.html
  }

  void mediaElementPlaysAndSeeksInALargeWav() {
    const QString root = Make("media");
    // An hour of 8 kHz sound: 28.8 MB that cost no disk.
    QVERIFY(WriteSparseWav(root + "/long.wav", 3600 * 8000, 8000));
    QVERIFY(WriteFile(QFile::encodeName(root + "/player.html"),
                      "<!DOCTYPE html><audio id='player' src='long.wav' preload='auto'></audio>"
                      "<script>var events = [];"
                      "['loadedmetadata', 'playing', 'seeked', 'error'].forEach(function (n) {"
                      "  player.addEventListener(n, function () { events.push(n); }); });"
                      "</script>"));
    // No user is there to start playback with a gesture.
    FPage->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    QVERIFY(Load(LocalUrl(QFile::encodeName(root + "/player.html"))));
    QVERIFY(WaitFor("events.includes('loadedmetadata') || events.includes('error')"));
    QCOMPARE(Eval("events.join()").toString(), QStringLiteral("loadedmetadata"));
    QCOMPARE(qRound(Eval("player.duration").toDouble()), 3600);
    Eval("player.muted = true; player.play();");
    QVERIFY(WaitFor("events.includes('playing') || player.currentTime > 0"));
    // First almost to the end, at about byte 28,760,044 of 28,800,044, then back to near the
    // start, so seeking is tried in both directions.
    for (const double target : {3595.0, 1.0}) {
      // Emptying events first keeps the "seeked" of the previous round from ending the wait at
      // once.
      Eval(QStringLiteral("events = []; player.currentTime = %1;").arg(target));
      QVERIFY(WaitFor("events.includes('seeked') || events.includes('error')"));
      QVERIFY2(!Eval("events.includes('error')").toBool(),
               qPrintable(Eval("events.join()").toString()));
      // Playback goes on between the seek and the question, so the position is compared with a
      // tolerance of one second.
      QVERIFY(std::abs(Eval("player.currentTime").toDouble() - target) < 1);
    }
  }

  void fileThatShrinksWhileServedEndsTheResponseWithAnError() {
    const QString root = Make("shrink");
    const QString fileName = root + "/big.bin";
    QFile file(fileName);
    // The cast comes before the shift because 2 << 30 is 2147483648, one more than a 32-bit int
    // holds.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30)); // sparse
    file.close();
    QPointer<QWebEngineDownloadRequest> download;
    // The handler refers to local variables, while the profile outlives this function. Destroying
    // context ends the connection, and being declared after download it goes first.
    QObject context;
    connect(FPage->profile(), &QWebEngineProfile::downloadRequested, &context,
            [&](QWebEngineDownloadRequest *request) {
              // Directory and name must be set before accept(), and accept() must be called inside
              // the handler, or the engine cancels the download. The target is a separate
              // directory, so the listing at the end still has two rows.
              request->setDownloadDirectory(Make("shrink-target"));
              request->setDownloadFileName(QStringLiteral("big.bin"));
              request->accept();
              download = request;
            });
    FPage->download(QUrl(LocalUrl(QFile::encodeName(fileName))));
    // The file may be cut only once bytes have arrived; a cut before that would just serve a
    // smaller file.
    QTRY_VERIFY_WITH_TIMEOUT(download && download->receivedBytes() > 0, Timeout);
    QVERIFY(QFile::resize(fileName, 1 << 20));
    QTRY_VERIFY_WITH_TIMEOUT(download->isFinished(), Timeout);
    QCOMPARE(download->state(), QWebEngineDownloadRequest::DownloadInterrupted);
    // More than the remaining 1 MiB may have been sent before the cut, so only the full size
    // serves as a bound.
    QVERIFY(download->receivedBytes() < (qint64(2) << 30));
    // The runtime goes on serving.
    QVERIFY(Load(LocalUrl(QFile::encodeName(root)) + '/'));
    QCOMPARE(Rows().size(), 2);
  }

private:
  // A fresh directory of the fixture.
  QString Make(const QString &name) {
    // mkpath() also succeeds for a directory that is already there, so the reader fixture can be
    // made again for each data row, its files being overwritten.
    const QString path = FDir.filePath(name);
    return QDir().mkpath(path) ? path : QString();
  }

  // A local page, its files and one file it may not read: answers the page's URL.
  QString MakeReaderFixture() {
    const QByteArray root = QFile::encodeName(Make("reader"));
    // The chain stops at the first file that cannot be written, and the answer is then an empty
    // string. The message listener is installed while reader.html is parsed, before a test adds
    // its frame or popup, so "other shown" is not missed.
    const bool written =
        WriteFile(root + "/reader.html",
                  "<!DOCTYPE html><title>reader</title><link rel='stylesheet' href='style.css'>"
                  "<p id='styled'>OWN-MARKER</p><img id='pic' src='pic.png'>"
                  "<script src='script.js'></script><script>var messages = [];"
                  "window.addEventListener('message', function (e) { messages.push(e.data); });"
                  "function whenShown(then) { (function poll() {"
                  "  if (messages.includes('other shown')) then(); else setTimeout(poll, 10);"
                  "})(); }</script>") &&
        WriteFile(root + "/style.css", "#styled { color: rgb(0, 128, 0) }") &&
        WriteFile(root + "/script.js", "window.scriptRan = true;") &&
        WriteFile(root + "/secret.txt", "OTHER-SECRET") &&
        WriteFile(root + "/other.html",
                  "<p>OTHER-SECRET</p><script>(window.opener || window.parent)"
                  ".postMessage('other shown', '*');</script>") &&
        WriteFile(root + "/reacher.html",
                  "<p>OTHER-SECRET</p><script>var r; try { r = 'read: ' + "
                  "parent.document.body.textContent; } catch (e) { r = 'no content: ' + e.name; }"
                  "parent.postMessage(r, '*');</script>") &&
        WriteRedPixel(QFile::decodeName(root + "/pic.png"));
    return written ? LocalUrl(root + "/reader.html") : QString();
  }

  bool Load(const QString &url) {
    LoadWatch load(FPage.get());
    // Strict parsing leaves the escapes as given and rejects a malformed URL. The tolerant mode
    // would turn a stray '%' into %25 and so hide a badly escaped link.
    FPage->load(QUrl(url, QUrl::StrictMode));
    return load.Wait(Timeout) && load.Succeeded();
  }

  // Turns the asynchronous runJavaScript into a plain call by running the event loop until the
  // callback has come. On a timeout the answer is an invalid QVariant, which converts to an empty
  // string, 0 or false.
  QVariant Eval(const QString &script) {
    QVariant result;
    bool done = false;
    FPage->runJavaScript(script, [&](const QVariant &value) {
      result = value;
      done = true;
    });
    return QTest::qWaitFor([&] { return done; }, Timeout) ? result : QVariant();
  }

  // The condition is evaluated again and again until it holds, so it must not change the page.
  bool WaitFor(const QString &condition) {
    return QTest::qWaitFor([&] { return Eval(condition).toBool(); }, Timeout);
  }

  // Each row of the listing table: link text, link class, size, date and link target.
  QVariantList Rows() {
    // slice(1) drops the table's heading row, so index 0 is the parent row. a.href is the address
    // as the browser resolved it, absolute even if the markup holds a relative link.
    return Eval("Array.from(document.querySelectorAll('#table tr')).slice(1).map(function (r) {"
                "  var a = r.cells[0].firstChild;"
                "  return [a.textContent, a.className, r.cells[1].textContent,"
                "          r.cells[2].textContent, a.href]; })")
        .toList();
  }

  // Reads url through a download, a route that local pages keep: its content type and its bytes
  // in hexadecimal. A relative url is taken relative to the current page.
  QVariantMap Fetch(const QString &url) {
    // A directory of its own for each call, so the fixed name "fetched" never meets the file of an
    // earlier call.
    const QString target = Make(QStringLiteral("downloads-%1").arg(++FDownloads));
    QPointer<QWebEngineDownloadRequest> download;
    // Ends the connection when the call returns; otherwise the handlers of earlier calls would
    // answer later downloads too.
    QObject context;
    connect(FPage->profile(), &QWebEngineProfile::downloadRequested, &context,
            [&](QWebEngineDownloadRequest *request) {
              request->setDownloadDirectory(target);
              request->setDownloadFileName(QStringLiteral("fetched"));
              request->accept();
              download = request;
            });
    // An absolute URL, such as a link from Rows, passes through resolved() as it is.
    FPage->download(FPage->url().resolved(QUrl(url, QUrl::StrictMode)));
    if (!QTest::qWaitFor([&] { return download && download->isFinished(); }, Timeout) ||
        download->state() != QWebEngineDownloadRequest::DownloadCompleted)
      return QVariantMap();
    QFile file(target + "/fetched");
    if (!file.open(QIODevice::ReadOnly))
      return QVariantMap();
    return {{"type", download->mimeType()}, {"hex", file.readAll().toHex()}};
  }

  // Declared first and so destroyed last: the files stay in place until the page and the server
  // are gone.
  QTemporaryDir FDir;
  int FDownloads = 0;
  TestHttpServer FServer;
  // Goes before the server, which must not close connections under a live page.
  std::unique_ptr<TProbePage> FPage;
};

QUILLMERE_E2E_TEST_MAIN(TestLocalScheme)
#include "tst_localscheme.moc"
