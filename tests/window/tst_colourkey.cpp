// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/paintcount.h"
#include "tests/support/windowfixture.h"
#include "window/colourkey/colourkey.h"
#include "window/controls/panel.h"
#include "window/controls/statusbar.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int Timeout = 30000;

// The root window's background: what shows through the window where it is see-through.
constexpr QRgb Below = 0x2080c0;
constexpr QRgb White = 0xffffff;
constexpr QRgb Blue = 0x0000ff;
constexpr QRgb AlmostKey = 0xfe00ff;

// A block of the key colour and one just off it; a block that moves once asked to; a block that
// moves for ever and is never of the key colour. Each block is 120 by 80 pixels.
const QByteArray KeyPage = R"(<!doctype html><style>
  body { margin: 0; background: #fff; }
  div { position: absolute; width: 120px; height: 80px; }
  #key { left: 40px; top: 40px; background: #ff00ff; }
  #near { left: 200px; top: 40px; background: #fe00ff; }
  #mover { left: 40px; top: 160px; background: #ff00ff; }
  #mover.go { animation: move 0.5s linear forwards; }
  @keyframes move { to { left: 400px; } }
  #busy { left: 600px; top: 160px; background: #00a000; animation: busy 1s linear infinite; }
  @keyframes busy { 50% { left: 700px; } }
</style><div id=key></div><div id=near></div><div id=mover></div><div id=busy></div>
<script>mover.onanimationend = () => document.title = "moved";</script>)";

const QRect Key(40, 40, 120, 80);
const QRect Near(200, 40, 120, 80);
const QRect Mover(40, 160, 120, 80);
const QRect Moved(400, 160, 120, 80);

xcb_connection_t *Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

// Whether a window manager has said that it runs (as the window manager specification asks).
bool WindowManagerRuns() {
  xcb_connection_t *x = Connection();
  static const char name[] = "_NET_SUPPORTING_WM_CHECK";
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof name - 1, name), nullptr), &std::free);
  if (!atom)
    return false;
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
      xcb_get_property_reply(x, xcb_get_property(x, 0, Root(), atom->atom, XCB_ATOM_WINDOW, 0, 1),
                             nullptr),
      &std::free);
  return property && xcb_get_property_value_length(property.get()) == 4;
}

// The root window's background, on the virtual display's 24-bit true colour screen.
void PaintRoot(QRgb colour) {
  xcb_connection_t *x = Connection();
  const uint32_t pixel = colour;
  xcb_change_window_attributes(x, Root(), XCB_CW_BACK_PIXEL, &pixel);
  xcb_clear_area(x, 0, Root(), 0, 0, 0, 0);
  xcb_flush(x);
}

// What the screen shows at a point, in screen coordinates.
QRgb Screen(const QPoint &point) {
  const QImage pixel =
      QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage();
  return pixel.isNull() ? 0xff000000 : pixel.pixel(0, 0) & 0xffffff;
}

} // namespace

class TestColourKey : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Its own settings and caches, if it writes any, go with the test; it reads the system's.
    QVERIFY(FWindowManagerHome.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
      environment.insert(QString::fromLatin1(folder), FWindowManagerHome.path());
    FWindowManager.setProcessEnvironment(environment);
    FWindowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY2(FWindowManager.waitForStarted(), "openbox is not installed");
    QTRY_VERIFY_WITH_TIMEOUT(WindowManagerRuns(), Timeout);
    PaintRoot(Below);
    FServer.Route("/page", TestHttpServer::Response{200, "text/html", KeyPage, {}});
    QVERIFY(FWindow.Open());
    QVERIFY(FWindow->ColourKey()->IsOn());
    QVERIFY(FWindow.Load(FServer.Url("/page")));
  }

  void cleanupTestCase() {
    FWindow.Close();
    FWindowManager.terminate();
    FWindowManager.waitForFinished();
  }

  // Exactly the key's pixels show what is below; the page's other pixels, the window's toolbar
  // and status bar and the window manager's frame stay. Painted over, the key's pixels show again.
  void theKeyColourShowsWhatIsBelow() {
    TMainForm &form = *FWindow.Form();
    QTRY_COMPARE_WITH_TIMEOUT(Screen(Page(Key.center())), Below, Timeout);
    const QPoint corners[] = {Key.topLeft(), Key.topRight(), Key.bottomLeft(), Key.bottomRight()};
    for (const QPoint &corner : corners)
      QCOMPARE(Screen(Page(corner)), Below);
    const QPoint justOutside[] = {Key.topLeft() - QPoint(1, 0), Key.topLeft() - QPoint(0, 1),
                                  Key.bottomRight() + QPoint(1, 0),
                                  Key.bottomRight() + QPoint(0, 1)};
    for (const QPoint &point : justOutside)
      QCOMPARE(Screen(Page(point)), White);
    QCOMPARE(Screen(Page(Near.center())), AlmostKey);
    QVERIFY(Screen(form.Toolbar->mapToGlobal(form.Toolbar->rect().center())) != Below);
    QVERIFY(Screen(form.StatusBar->mapToGlobal(form.StatusBar->rect().center())) != Below);
    // The window manager's title bar, above the window.
    const QRect frame = form.frameGeometry();
    QVERIFY(frame.top() < form.geometry().top());
    QVERIFY(Screen(QPoint(frame.center().x(), frame.top() + 2)) != Below);

    QSignalSpy shapes(form.ColourKey(), &TColourKey::ShapeChanged);
    FWindow.Evaluate("key.style.background = 'blue'; 0");
    QTRY_COMPARE_WITH_TIMEOUT(Screen(Page(Key.center())), Blue, Timeout);
    for (const QPoint &corner : corners)
      QCOMPARE(Screen(Page(corner)), Blue);
    // The moving block is still of the key colour.
    QCOMPARE(Screen(Page(Mover.center())), Below);
    FWindow.Evaluate("mover.style.display = 'none'; 0");
    QTRY_VERIFY_WITH_TIMEOUT(form.windowHandle()->mask().isEmpty(), Timeout);
    QCOMPARE(Screen(Page(Mover.center())), White);
    QVERIFY(!shapes.isEmpty());
    QVERIFY(shapes.last().at(0).value<QRegion>().isEmpty());
    FWindow.Evaluate("key.style.background = '#ff00ff'; mover.style.display = ''; 0");
    QTRY_COMPARE_WITH_TIMEOUT(Screen(Page(Key.center())), Below, Timeout);
  }

  // While the page draws frames that leave the key's pixels as they were, the shape stays.
  void framesWithTheSameKeyPixelsLeaveTheShape() {
    TMainForm &form = *FWindow.Form();
    QTRY_COMPARE_WITH_TIMEOUT(Screen(Page(Mover.center())), Below, Timeout);
    QSignalSpy shapes(form.ColourKey(), &TColourKey::ShapeChanged);
    // The busy block moves all the time.
    TPaintCount frames(PageWidget());
    QTRY_VERIFY_WITH_TIMEOUT(frames.Count() >= 30, Timeout);
    // The check of the last frame has run once this round trip to the page is back.
    FWindow.Evaluate("0");
    QCOMPARE(shapes.count(), 0);
  }

  // A moving block of the key colour is followed: where it stops shows what is below, where it
  // was shows the page again.
  void aMovingBlockIsFollowed() {
    TMainForm &form = *FWindow.Form();
    QTRY_COMPARE_WITH_TIMEOUT(Screen(Page(Mover.center())), Below, Timeout);
    QSignalSpy shapes(form.ColourKey(), &TColourKey::ShapeChanged);
    TPaintCount frames(PageWidget());
    FWindow.Evaluate("mover.className = 'go'; 0");
    QTRY_COMPARE_WITH_TIMEOUT(form.windowTitle(), QStringLiteral("moved"), Timeout);
    // The title may come before the last frame of the move shows.
    QTRY_COMPARE_WITH_TIMEOUT(Screen(Page(Moved.topLeft() - QPoint(1, 0))), White, Timeout);
    QCOMPARE(Screen(Page(Moved.center())), Below);
    QCOMPARE(Screen(Page(Moved.topLeft())), Below);
    QCOMPARE(Screen(Page(Moved.bottomRight())), Below);
    QCOMPARE(Screen(Page(Mover.center())), White);
    QCOMPARE(Screen(Page(Key.center())), Below);
    // Followed on its way, and never more than once a frame.
    QVERIFY2(shapes.count() >= 2, qPrintable(QString::number(shapes.count())));
    QVERIFY2(shapes.count() <= frames.Count(),
             qPrintable(QString::number(shapes.count()) + " > " + QString::number(frames.Count())));
  }

private:
  // A point of the page, in screen coordinates.
  QPoint Page(const QPoint &point) const { return FWindow->crm->mapToGlobal(point); }
  // The widget that shows the page's frames.
  QWidget *PageWidget() const { return FWindow->crm->focusProxy()->focusProxy(); }

  QTemporaryDir FWindowManagerHome;
  QProcess FWindowManager;
  TestHttpServer FServer;
  WindowFixture FWindow;
};

QUILLMERE_E2E_TEST_MAIN(TestColourKey)
#include "tst_colourkey.moc"
