// SPDX-License-Identifier: MIT
#include "localscheme/localscheme.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using TOptionalBytes = std::optional<QByteArray>;
// Lets the type be held in a QVariant, which the test tables with optional bytes need for their
// columns.
Q_DECLARE_METATYPE(TOptionalBytes)

namespace {

// What one request produced. If the handler turns the request down, the defaults remain: status 0,
// an empty body and Continued false.
struct TServed {
  int Status = 0;
  QString StatusText;
  QString MimeType;
  QByteArray Body;
  bool Continued = false;
};

// Drives one handler the way the runtime does, reading the body in small chunks.
TServed Serve(const QString &url) {
  TFileScheme handler;
  TServed served;
  const TSchemeCallback callback([&served] { served.Continued = true; });
  if (!handler.ProcessRequest(TSchemeRequest(url), callback))
    return served;
  TSchemeResponse response;
  // If the handler left the length unset, -1 would keep the read loop from running at all.
  qint64 length = -1;
  QString redirectUrl;
  handler.GetResponseHeaders(response, length, redirectUrl);
  served.Status = response.GetStatus();
  served.StatusText = response.GetStatusText();
  served.MimeType = response.GetMimeType();
  // With only 7 bytes a call, listings and error pages take many calls, so the handler has to keep
  // its position between them.
  char chunk[7];
  int bytesRead = 0;
  // Ends at the announced length, on a failed read or on a read of 0 bytes, so a body shorter than
  // announced can't loop forever.
  while (served.Body.size() < length && handler.ReadResponse(chunk, sizeof chunk, bytesRead) &&
         bytesRead > 0)
    served.Body.append(chunk, bytesRead);
  return served;
}

QString LocalUrl(const QString &path) {
  return QStringLiteral("local://c") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

// A wall-clock time in the local zone, handed over in UTC, so that the code under test has to
// convert it back.
QDateTime LocalTime(int hour, int minute) {
  return QDateTime(QDate(2024, 3, 9), QTime(hour, minute), Qt::LocalTime).toUTC();
}

} // namespace

// Tests the scheme from its small parts upwards: URL decoding, escaping, the display and order of
// directory entries, and at the end whole requests through the handler. The tables call the helper
// functions directly; Serve() plays the runtime for complete responses.
class TestFileScheme : public QObject {
  Q_OBJECT

private slots:
  // displaySize() changes the default locale; without this reset a German row would leak into the
  // tests after it.
  void init() { QLocale::setDefault(QLocale::c()); }

  // An empty path stands for a URL that can't be converted.
  void localUrlToPath_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    QTest::newRow("root") << "local://c/"
                          << "c:\\";
    QTest::newRow("nested") << "local://c/windows/system32"
                            << "c:\\windows\\system32";
    QTest::newRow("escapes and plus") << "local://d/My%20Files/a+b.txt"
                                      << "d:\\My Files\\a b.txt";
    // The host is taken whole as the drive, whatever its length, even when it is empty as in the
    // next row.
    QTest::newRow("long host") << "local://abc/x"
                               << "abc:\\x";
    QTest::newRow("empty host") << "local:///x"
                                << ":\\x";
    QTest::newRow("no path") << "local://c"
                             << "";
    QTest::newRow("no slashes") << "local:c/"
                                << "";
    QTest::newRow("one slash") << "local:/c/"
                               << "";
    QTest::newRow("no colon") << "local"
                              << "";
    QTest::newRow("escaped percent") << "local://c/100%25.txt"
                                     << "c:\\100%.txt";
    // A doubled percent sign gives a single one, the same as "%25" above.
    QTest::newRow("doubled percent") << "local://c/100%%.txt"
                                     << "c:\\100%.txt";
    // One bad escape voids the whole result; the part before it is not returned.
    QTest::newRow("truncated escape") << "local://c/x%4"
                                      << "";
    QTest::newRow("escape at end") << "local://c/x%"
                                   << "";
    QTest::newRow("non-hex escape") << "local://c/%zz"
                                    << "";
    QTest::newRow("half-hex escape") << "local://c/%.t"
                                     << "";
    QTest::newRow("utf-8") << "local://c/caf%C3%A9/%E4%B8%AD"
                           << "c:\\café\\中";
    // The byte FF is not valid UTF-8, so the text form shows the replacement character. The file
    // name form tested below keeps the byte itself.
    QTest::newRow("invalid utf-8") << "local://c/bad%FF"
                                   << "c:\\bad\uFFFD";
    QTest::newRow("markup stays text") << "local://c/%3Cb%3E"
                                       << "c:\\<b>";
  }
  void localUrlToPath() {
    QFETCH(QString, url);
    QFETCH(QString, path);
    QCOMPARE(LocalUrlToPath(url), path);
  }

  // An optional without a value means failure, which differs from the empty bytes that an empty
  // text decodes to.
  void decodeUrlEscapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TOptionalBytes>("decoded");
    QTest::newRow("empty") << "" << TOptionalBytes("");
    QTest::newRow("plain") << "abc" << TOptionalBytes("abc");
    QTest::newRow("plus") << "a+b" << TOptionalBytes("a b");
    // An escaped plus stays a plus; only a bare one becomes a space.
    QTest::newRow("upper hex") << "%4A%2B" << TOptionalBytes("J+");
    QTest::newRow("lower hex") << "%4a%ff" << TOptionalBytes("J\xff");
    // Decoding is a single pass: "%%" gives "%" and "41" follows as it is. A second pass would
    // turn the result into "A".
    QTest::newRow("percent percent") << "%%41" << TOptionalBytes("%41");
    QTest::newRow("lone percent") << "%" << TOptionalBytes();
    QTest::newRow("one digit") << "a%4" << TOptionalBytes();
    QTest::newRow("not hex") << "%zz" << TOptionalBytes();
    QTest::newRow("first digit only") << "%4g" << TOptionalBytes();
    // Characters outside ASCII pass through as their UTF-8 bytes.
    QTest::newRow("non-ascii text") << "é" << TOptionalBytes("\xc3\xa9");
  }
  void decodeUrlEscapes() {
    QFETCH(QString, text);
    QFETCH(TOptionalBytes, decoded);
    QCOMPARE(DecodeUrlEscapes(text), decoded);
  }

  // File names are bytes, not text, since a name on disk need not be valid UTF-8. No value means
  // that the URL names no file.
  void localUrlToFileName_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<TOptionalBytes>("fileName");
    QTest::newRow("root") << "local://c/" << TOptionalBytes("/");
    // The drive is matched without regard to case, and "c" stands for the root directory; "d" in
    // the next row has no counterpart.
    QTest::newRow("upper-case drive") << "local://C/tmp" << TOptionalBytes("/tmp");
    QTest::newRow("other drive") << "local://d/tmp" << TOptionalBytes();
    QTest::newRow("no path") << "local://c" << TOptionalBytes();
    // An escaped backslash is part of the name, not a separator.
    QTest::newRow("escaped backslash") << "local://c/tmp/a%5Cb" << TOptionalBytes("/tmp/a\\b");
    QTest::newRow("plus") << "local://c/a+b%2B" << TOptionalBytes("/a b+");
    QTest::newRow("raw bytes") << "local://c/bad%FF%FE" << TOptionalBytes("/bad\xff\xfe");
    QTest::newRow("escaped question mark") << "local://c/what%3Fx" << TOptionalBytes("/what?x");
    // System calls end a name at its first NUL, so this one would open "/etc/passwd" despite the
    // ".txt"; it is refused as a whole.
    QTest::newRow("nul byte") << "local://c/etc/passwd%00.txt" << TOptionalBytes();
    QTest::newRow("undecodable") << "local://c/x%zz" << TOptionalBytes();
  }
  void localUrlToFileName() {
    QFETCH(QString, url);
    QFETCH(TOptionalBytes, fileName);
    QCOMPARE(LocalUrlToFileName(url), fileName);
  }

  // The cut comes at the first bare "?" or "#", whichever is earlier. It works on the undecoded
  // URL, so "%3F" and "%23" stay in the path.
  void urlWithoutQueryAndFragment_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("cut");
    QTest::newRow("query") << "local://c/readme.txt?x=1"
                           << "local://c/readme.txt";
    QTest::newRow("first of two") << "local://c/a?b?c"
                                  << "local://c/a";
    QTest::newRow("escaped") << "local://c/what%3Fx"
                             << "local://c/what%3Fx";
    QTest::newRow("none") << "local://c/"
                          << "local://c/";
    QTest::newRow("fragment") << "local://c/doc.html#part"
                              << "local://c/doc.html";
    QTest::newRow("query then fragment") << "local://c/doc.html?x=1#part"
                                         << "local://c/doc.html";
    QTest::newRow("question mark in fragment") << "local://c/doc.html#a?b"
                                               << "local://c/doc.html";
    QTest::newRow("escaped hash") << "local://c/hash%23x#part"
                                  << "local://c/hash%23x";
  }
  void urlWithoutQueryAndFragment() {
    QFETCH(QString, url);
    QFETCH(QString, cut);
    QCOMPARE(UrlWithoutQueryAndFragment(url), cut);
  }

  void escapeJsString_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("drive root") << "c:\\"
                                << "c:\\\\";
    QTest::newRow("quote") << "say \"hi\""
                           << "say \\\"hi\\\"";
    QTest::newRow("chinese") << "\u4E2D"
                             << "\\u4E2D";
    QTest::newRow("latin-1 kept") << "café"
                                  << "café";
    QTest::newRow("newline") << "a\nb"
                             << "a\\u000Ab";
    QTest::newRow("tab and escape") << "a\tb\x1b"
                                    << "a\\u0009b\\u001B";
    // Escaping the "<" keeps a name from ending the script element that it is written into.
    QTest::newRow("script end") << "</script>"
                                << "\\u003C/script>";
    QTest::newRow("line separator") << "a\u2028b"
                                    << "a\\u2028b";
    // Each half of the pair is escaped by itself, as JavaScript strings are made of UTF-16 units.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F600") << "\\uD83D\\uDE00";
    // The length of 5 is given so that the string really contains the NUL; the escaped text ends
    // there and "cd" is dropped.
    QTest::newRow("stops at nul") << QString::fromUtf16(u"ab\0cd", 5) << "ab";
    QTest::newRow("dollar") << "$&"
                            << "$&";
  }
  void escapeJsString() {
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(EscapeJsString(text), escaped);
  }

  // A unit is used from its power of 1024 up, with one decimal from kB on; from 1024 to the sixth
  // power the text is just "big".
  void displaySize_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    const qint64 k = 1024;
    QTest::newRow("zero") << QLocale::c() << qint64(0) << "0 B";
    QTest::newRow("1023") << QLocale::c() << qint64(1023) << "1023 B";
    QTest::newRow("1024") << QLocale::c() << k << "1.0 kB";
    QTest::newRow("1536") << QLocale::c() << qint64(1536) << "1.5 kB";
    // The unit is chosen before rounding: 1048575 / 1024 is 1023.999, which stays in kB and rounds
    // to 1024.0.
    QTest::newRow("just under a MB") << QLocale::c() << qint64(1048575) << "1024.0 kB";
    QTest::newRow("MB") << QLocale::c() << k * k << "1.0 MB";
    QTest::newRow("GB") << QLocale::c() << 3 * k * k * k / 2 << "1.5 GB";
    QTest::newRow("TB") << QLocale::c() << k * k * k * k << "1.0 TB";
    QTest::newRow("PB") << QLocale::c() << k * k * k * k * k * 2 << "2.0 PB";
    QTest::newRow("just under big") << QLocale::c() << k * k * k * k * k * k - 1 << "1024.0 PB";
    QTest::newRow("big") << QLocale::c() << k * k * k * k * k * k << "big";
    QTest::newRow("comma locale") << QLocale(QLocale::German) << qint64(1536) << "1,5 kB";
    // A grouping separator would make this "1.024,0".
    QTest::newRow("comma locale, no grouping")
        << QLocale(QLocale::German) << qint64(1048575) << "1024,0 kB";
  }
  void displaySize() {
    QFETCH(QLocale, locale);
    QFETCH(qint64, size);
    QFETCH(QString, text);
    // Set before the call, because DisplaySize() takes its decimal sign from the default locale.
    QLocale::setDefault(locale);
    QCOMPARE(TFileInfo("x", size, QDateTime(), 0).DisplaySize(), text);
  }

  // A time of exactly 00:00 in the local zone leaves the date alone, and an invalid date gives an
  // empty text.
  void displayDateShowsTheDateAloneAtLocalMidnight() {
    const QString date = QLocale().toString(QDate(2024, 3, 9), QLocale::ShortFormat);
    QCOMPARE(TFileInfo("x", 0, LocalTime(0, 0), 0).DisplayDate(), date);
    const QString time = QLocale().toString(QTime(13, 5), QLocale::LongFormat);
    QCOMPARE(TFileInfo("x", 0, LocalTime(13, 5), 0).DisplayDate(), date + ' ' + time);
    QCOMPARE(TFileInfo("x", 0, QDateTime(), 0).DisplayDate(), QString());
  }

  // An order of -1 puts a before b, 1 puts it after, and 0 treats them as equal.
  void compareFileInfo_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<int>("aattr");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("battr");
    QTest::addColumn<int>("order");
    // Being a directory counts before the name: "z" comes ahead of the file "a".
    QTest::newRow("directory first")
        << QByteArray("z") << faDirectory << QByteArray("a") << 0 << -1;
    QTest::newRow("file after directory")
        << QByteArray("a") << 0 << QByteArray("z") << faDirectory << 1;
    QTest::newRow("case folded") << QByteArray("alpha") << faDirectory << QByteArray("Zeta")
                                 << faDirectory << -1;
    QTest::newRow("equal but for case") << QByteArray("abc") << 0 << QByteArray("ABC") << 0 << 0;
    // This holds only when letters are folded to upper case: "B" is 42 hex and "_" is 5F.
    // Lower-case "b" is 62 and would come after it.
    QTest::newRow("underscore after letters")
        << QByteArray("b.txt") << 0 << QByteArray("_x.txt") << 0 << -1;
    QTest::newRow("prefix first") << QByteArray("ab") << 0 << QByteArray("abc") << 0 << -1;
    QTest::newRow("hash before dot-dot")
        << QByteArray("#old") << faDirectory << QByteArray("..") << faDirectory << -1;
    QTest::newRow("dot-dot before letters")
        << QByteArray("..") << faDirectory << QByteArray("alpha") << faDirectory << -1;
    // Beyond ASCII the bytes are compared as they are: the second byte A9 is greater than 89, so
    // the lower-case letter comes after.
    QTest::newRow("no folding beyond ascii")
        << QByteArray("\xc3\xa9") << 0 << QByteArray("\xc3\x89") << 0 << 1;
  }
  void compareFileInfo() {
    QFETCH(QByteArray, a);
    QFETCH(int, aattr);
    QFETCH(QByteArray, b);
    QFETCH(int, battr);
    QFETCH(int, order);
    const TFileInfo left(a, 0, QDateTime(), aattr);
    const TFileInfo right(b, 0, QDateTime(), battr);
    QCOMPARE(CompareFileInfo(left, right), order);
    // Swapping the sides must reverse the sign, or sorting with this comparison would have no
    // consistent order.
    QCOMPARE(CompareFileInfo(right, left), -order);
  }

  // Every row has a size of 1536 and an invalid date, hence the fixed "1.5 kB" and the empty last
  // argument.
  void display_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("attr");
    QTest::addColumn<QString>("line");
    QTest::newRow("file") << QByteArray("A.txt") << 0
                          << "<script>addRow(\"A.txt\",\"A.txt\",0,\"1.5 kB\",\"\");</script>\r\n";
    QTest::newRow("directory")
        << QByteArray("alpha") << faDirectory
        << "<script>addRow(\"alpha\",\"alpha\",1,\"1.5 kB\",\"\");</script>\r\n";
    QTest::newRow("hostile")
        << QByteArray("q\"\\\n%+#?$& \xc3\xa9") << 0
        << "<script>addRow(\"q\\\"\\\\\\u000A%+#?$& é\",\"q%22%5C%0A%25%2B%23%3F%24%26%20%C3%A9\","
           "0,\"1.5 kB\",\"\");</script>\r\n";
    // The displayed name loses the bad byte to the replacement character, but the link keeps it as
    // %FF and so still leads to the file.
    QTest::newRow("invalid utf-8")
        << QByteArray("bad\xff") << 0
        << "<script>addRow(\"bad\\uFFFD\",\"bad%FF\",0,\"1.5 kB\",\"\");</script>\r\n";
  }
  void display() {
    QFETCH(QByteArray, name);
    QFETCH(int, attr);
    QFETCH(QString, line);
    QCOMPARE(TFileInfo(name, 1536, QDateTime(), attr).Display(), line);
  }

  // The type follows from the name alone, so none of these files has to exist.
  void fileMimeType_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("mimeType");
    QTest::newRow("text") << "a.txt"
                          << "text/plain";
    QTest::newRow("html") << "index.html"
                          << "text/html";
    QTest::newRow("pdf in capitals") << "doc.PDF"
                                     << "application/pdf";
    QTest::newRow("no extension") << "README"
                                  << "application/octet-stream";
    QTest::newRow("unknown extension") << "data.qmzzz"
                                       << "application/octet-stream";
    QTest::newRow("contents do not count") << "x.unknownpdf"
                                           << "application/octet-stream";
  }
  void fileMimeType() {
    QFETCH(QString, fileName);
    QFETCH(QString, mimeType);
    QCOMPARE(FileMimeType(fileName), mimeType);
  }

  void listingHasTemplateStartAndSortedRows() {
    QTemporaryDir dir;
    for (const char *name : {"Zeta", "alpha", "#old"})
      QVERIFY(QDir(dir.path()).mkdir(name));
    for (const char *name : {"b.txt", "A.txt", "_x.txt", ".hidden"}) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const std::vector<TFileInfo> entries = ReadDirectory(QFile::encodeName(dir.path()));
    QCOMPARE(entries.size(), size_t(8)); // ".." and the hidden file included, "." not

    QByteArray page;
    WriteListing(page, "c:\\x\\", QFile::encodeName(dir.path()));
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    // The start call carries the location with each backslash doubled for JavaScript, and comes
    // after the template's own text.
    const qsizetype start = page.indexOf("<script>start(\"c:\\\\x\\\\\");</script>\r\n");
    QVERIFY(start > 0);
    QStringList names;
    // Skips the start line and takes the eight rows after it. The text between a row's first two
    // quotes is the displayed name.
    for (const QByteArray &line : page.mid(start).split('\n').mid(1, 8))
      names << QString::fromUtf8(line).section(QLatin1Char('"'), 1, 1);
    QCOMPARE(names,
             QStringList({"#old", "..", "alpha", "Zeta", ".hidden", "A.txt", "b.txt", "_x.txt"}));
  }

  void rootListsNeitherDotNorDotDot() {
    for (const TFileInfo &entry : ReadDirectory("/"))
      QVERIFY(entry.name != "." && entry.name != "..");
    // A directory that can't be read gives an empty list, just like one without entries.
    QVERIFY(ReadDirectory("/nonexistent-quillmere-dir").empty());
  }

  void fileSchemeServesFilesListingsAndNotFound() {
    QTemporaryDir dir;
    // The length is given because the data starts with a NUL, at which a plain C string would end.
    const QByteArray binary("\x00\x01\xff\x00zz\n", 7);
    const QList<QPair<QString, QByteArray>> files = {
        {"data.bin", binary}, {"doc.PDF", "%PDF"}, {".hidden", "secret"}, {"what?x", "q"}};
    for (const auto &[name, contents] : files) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
    }
    // Opening a pipe for reading normally blocks until something writes to it, so a handler that
    // tried would hang the test.
    QVERIFY(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);
    const QString base = LocalUrl(dir.path());
    // The location as pages show it: "/tmp/x" reads "c:\tmp\x".
    const QString location = "c:" + QString(dir.path()).replace('/', '\\');

    TServed served = Serve(base + "/data.bin?x=1");
    QVERIFY(served.Continued);
    QCOMPARE(served.Status, 200);
    QCOMPARE(served.StatusText, QStringLiteral("OK"));
    QCOMPARE(served.MimeType, QStringLiteral("application/octet-stream"));
    QCOMPARE(served.Body, binary);

    QCOMPARE(Serve(base + "/doc.PDF").MimeType, QStringLiteral("application/pdf"));
    QCOMPARE(Serve(base + "/what%3Fx").Body, QByteArray("q"));

    // The URL has no trailing slash, yet the listing must announce its location with a backslash
    // at the end.
    served = Serve(base);
    QCOMPARE(served.Status, 200);
    QCOMPARE(served.MimeType, QStringLiteral("text/html;charset=utf-8"));
    QVERIFY(served.Body.contains("start(\"" + EscapeJsString(location + '\\').toUtf8() + "\")"));

    // Each of these is close to something that exists: the hidden file is listed but not served,
    // "*" is no wildcard for data.bin, and "/what?x" is cut to "/what", while "%3F" above reached
    // the file.
    for (const char *missing : {"/.hidden", "/pipe", "/nothing", "/*.bin", "/what?x"}) {
      served = Serve(base + missing);
      // Not found is an answer like any other: the request is accepted and the callback runs.
      QVERIFY2(served.Continued, missing);
      QCOMPARE(served.Status, 404);
      QCOMPARE(served.StatusText, QStringLiteral("Not found"));
      QCOMPARE(served.MimeType, QStringLiteral("text/html"));
      QVERIFY(served.Body.contains("<h2>not found</h2>"));
    }
    // The decoded path is shown as text, with its markup signs escaped. The slash from "%2F" stays
    // a slash, because only the URL's own separators turn into backslashes.
    served = Serve(base + "/%3Cscript%3Ealert(1)%3C%2Fscript%3E&amp;");
    QVERIFY(served.Body.contains("<h1>" + location.toUtf8() +
                                 "\\&lt;script&gt;alert(1)&lt;/script&gt;&amp;amp;</h1>"));
    // An undecodable URL has an empty path, so the heading is empty.
    served = Serve("local://c/x%4");
    QVERIFY(served.Body.contains("<h1></h1><h2>not found</h2>"));
  }

  void unreadableFileIsNotFound() {
    // Permission bits do not stop root, so the file would be served and the test would fail.
    if (geteuid() == 0)
      QSKIP("root reads every file");
    QTemporaryDir dir;
    QFile file(dir.filePath("locked.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("secret");
    // Closing writes out the buffered contents, so the file does hold the word that must not
    // appear in the answer.
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::Permissions()));
    const TServed served = Serve(LocalUrl(dir.path()) + "/locked.txt");
    // Same status as for a missing file.
    QCOMPARE(served.Status, 404);
    QVERIFY(!served.Body.contains("secret"));
  }

  void readingPastTheEndGivesNothing() {
    TFileScheme handler;
    QVERIFY(handler.ProcessRequest(TSchemeRequest("local://c/nothing"), TSchemeCallback([] {})));
    TSchemeResponse response;
    qint64 length = 0;
    QString redirectUrl;
    handler.GetResponseHeaders(response, length, redirectUrl);
    QVERIFY(redirectUrl.isEmpty());
    // Ten bytes more than the body, so the first read has to report fewer bytes than it was asked
    // for.
    QByteArray body(length + 10, '\0');
    int bytesRead = -1;
    QVERIFY(handler.ReadResponse(body.data(), static_cast<int>(body.size()), bytesRead));
    QCOMPARE(bytesRead, static_cast<int>(length));
    // At the end the call still succeeds and reports 0 bytes; the end is not an error.
    QVERIFY(handler.ReadResponse(body.data(), static_cast<int>(body.size()), bytesRead));
    QCOMPARE(bytesRead, 0);
  }
};

QTEST_GUILESS_MAIN(TestFileScheme)
#include "tst_filescheme.moc"
