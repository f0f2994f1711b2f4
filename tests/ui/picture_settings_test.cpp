// What the picture window remembers from one window to the next: its size and place, full
// screen, "Längen" and "Tempo", however it went away; a place on a screen that is gone
// lands on the screen, and values it cannot use give the defaults.
#include <sys/inotify.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDataStream>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSlider>
#include <memory>

#include "document/settings.h"
#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// Opens the picture window by its menu entry.
TPictureWindow* OpenPicture(const TShownWindow& window) {
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  if (picture == nullptr) qFatal("the menu entry opened no picture window");
  if (!QTest::qWaitForWindowExposed(picture)) qWarning("the picture window was not shown");
  return picture;
}

/// A window that starts with what the windows before it left in the settings.
std::unique_ptr<TShownWindow> NextWindow() {
  return std::make_unique<TShownWindow>(Qt::Key_Return, TLanguage::German, TSettingsStart::Kept);
}

/// What the picture window shows of the settings it took back.
struct TPictureState {
  QRect Place;  ///< none while full screen
  bool FullScreen = false;
  bool Lengths = false;
  int Speed = 0;
  // What the window does follows its controls.
  bool FullScreenButton = false;
  bool LengthsWritten = false;
  int StrokeInterval = 0;
  bool operator==(const TPictureState&) const = default;
};

/// The state of a window that does what its controls say.
TPictureState State(QRect place, bool fullScreen, bool lengths, int speed) {
  return {
      fullScreen ? QRect() : place, fullScreen, lengths, speed, fullScreen, lengths, 10000 / speed};
}

TPictureState ReadState(const TPictureWindow& picture) {
  const bool fullScreen = picture.isFullScreen();
  return {fullScreen ? QRect() : picture.geometry(),
          fullScreen,
          picture.Lengths()->isChecked(),
          picture.Speed()->value(),
          picture.FullScreenAction()->isChecked(),
          picture.Drawing()->LengthsShown(),
          picture.Drawing()->StrokeInterval()};
}

char* toString(const TPictureState& state) {
  return QTest::toString(
      QStringLiteral("place %1,%2 %3x%4, full screen %5 (button %6), lengths %7 (written %8), "
                     "speed %9 (every %10 ms)")
          .arg(state.Place.x())
          .arg(state.Place.y())
          .arg(state.Place.width())
          .arg(state.Place.height())
          .arg(state.FullScreen)
          .arg(state.FullScreenButton)
          .arg(state.Lengths)
          .arg(state.LengthsWritten)
          .arg(state.Speed)
          .arg(state.StrokeInterval));
}

/// The picture window of a first run, with no settings.
TPictureState DefaultState() {
  TPictureState state;
  {
    TShownWindow window;
    state = ReadState(*OpenPicture(window));
  }
  TTestSettings cleared;  // what the window left is not looked at
  return state;
}

/// How the picture window goes away before the next window opens it.
enum class TLeaving { Closed, Escape, MainWindowClosed, MainWindowEnded };

/// A geometry in the layout QWidget::saveGeometry writes (its third version), of a window
/// whose outer, normal and inner places are all `place`.
QByteArray GeometryOf(QRect place) {
  QByteArray geometry;
  QDataStream out(&geometry, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_4_0);
  const QSize screens = QGuiApplication::primaryScreen()->virtualSize();
  out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << place << place << qint32(0) << quint8(0)
      << quint8(0) << qint32(screens.width()) << place;
  return geometry;
}

/// How many events inotify queued on `watch` for the file `name`.
int EventsFor(int watch, const QString& name) {
  int events = 0;
  alignas(inotify_event) char buffer[1 << 16];
  for (;;) {
    const ssize_t size = ::read(watch, buffer, sizeof buffer);
    if (size <= 0) return events;
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && QFile::decodeName(event->name) == name) ++events;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

}  // namespace

class PictureSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void remembersForTheNextWindow_data();
  void remembersForTheNextWindow();
  void opensFullScreenAsItWasLeft();
  void placeOnAScreenThatIsGoneLandsOnTheScreen();
  void geometryFollowedByMoreIsRefused_data();
  void geometryFollowedByMoreIsRefused();
  void unusableValuesGiveTheDefaults_data();
  void unusableValuesGiveTheDefaults();
  void geometryThatDoesNotFitTheScreensIsRefused_data();
  void geometryThatDoesNotFitTheScreensIsRefused();
  void settingsAreWrittenInOneGo();
};

void PictureSettingsTest::remembersForTheNextWindow_data() {
  QTest::addColumn<TLeaving>("leaving");
  QTest::newRow("closed") << TLeaving::Closed;
  QTest::newRow("Escape") << TLeaving::Escape;
  QTest::newRow("main window closed") << TLeaving::MainWindowClosed;
  QTest::newRow("program ended while shown") << TLeaving::MainWindowEnded;
}

void PictureSettingsTest::remembersForTheNextWindow() {
  QFETCH(TLeaving, leaving);
  const TPictureState defaults = DefaultState();
  const TPictureState chosen = State({60, 90, 700, 520}, false, true, 23);
  QVERIFY(chosen.Place != defaults.Place);
  QVERIFY(chosen.Lengths != defaults.Lengths);
  QVERIFY(chosen.Speed != defaults.Speed);

  auto first = std::make_unique<TShownWindow>();
  TPictureWindow* picture = OpenPicture(*first);
  picture->setGeometry(chosen.Place);
  Click(picture->Lengths());
  picture->Speed()->setValue(chosen.Speed);
  QCOMPARE(ReadState(*picture), chosen);
  switch (leaving) {
    case TLeaving::Closed:
      picture->close();
      break;
    case TLeaving::Escape:
      // A user presses Escape in the picture window once it has the keyboard.
      picture->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(picture));
      QTest::keyClick(picture, Qt::Key_Escape);
      QVERIFY(!picture->isVisible());
      break;
    case TLeaving::MainWindowClosed:
      QVERIFY(first->Form->close());
      break;
    case TLeaving::MainWindowEnded:
      break;
  }
  first.reset();

  const auto second = NextWindow();
  QCOMPARE(ReadState(*OpenPicture(*second)), chosen);
}

void PictureSettingsTest::opensFullScreenAsItWasLeft() {
  const QRect place(40, 70, 720, 480);
  {
    TShownWindow first;
    TPictureWindow* picture = OpenPicture(first);
    picture->setGeometry(place);
    QTRY_COMPARE(picture->geometry(), place);
    QTest::keyClick(picture, Qt::Key_F11);
    QVERIFY(picture->isFullScreen());
    picture->close();
  }
  {
    const auto second = NextWindow();
    TPictureWindow* picture = OpenPicture(*second);
    QTRY_COMPARE(ReadState(*picture), State(place, true, false, 10));
    QTRY_COMPARE(picture->geometry(), picture->screen()->geometry());
    // Escape leaves full screen for the place before it, and a second one closes.
    QTest::keyClick(picture, Qt::Key_Escape);
    QTRY_COMPARE(ReadState(*picture), State(place, false, false, 10));
    QTest::keyClick(picture, Qt::Key_Escape);
    QVERIFY(!picture->isVisible());
  }
  const auto third = NextWindow();
  QCOMPARE(ReadState(*OpenPicture(*third)), State(place, false, false, 10));
}

void PictureSettingsTest::placeOnAScreenThatIsGoneLandsOnTheScreen() {
  QByteArray geometry;
  {
    TShownWindow first;
    TPictureWindow* picture = OpenPicture(first);
    picture->setGeometry(50, 80, 700, 420);
    geometry = picture->saveGeometry();
  }
  // The same window as a second screen far to the right and below would have it: Qt's
  // layout of the geometry, with every place moved there and the screen's number changed.
  QDataStream in(geometry);
  quint32 magic = 0;
  quint16 major = 0;
  quint16 minor = 0;
  QRect frame;
  QRect normal;
  qint32 screen = 0;
  quint8 maximized = 0;
  quint8 fullScreen = 0;
  qint32 screenWidth = 0;
  QRect inner;
  in >> magic >> major >> minor >> frame >> normal >> screen >> maximized >> fullScreen >>
      screenWidth >> inner;
  QCOMPARE(in.status(), QDataStream::Ok);
  QCOMPARE(major, quint16(3));
  const QPoint away(20000, 15000);
  QByteArray elsewhere;
  QDataStream out(&elsewhere, QIODevice::WriteOnly);
  out << magic << major << minor << frame.translated(away) << normal.translated(away) << qint32(3)
      << maximized << fullScreen << screenWidth << inner.translated(away);
  TTestSettings cleared;
  QSettings().setValue(QLatin1String(PictureGeometryKey), elsewhere);

  const auto second = NextWindow();
  TPictureWindow* picture = OpenPicture(*second);
  // Its caption's corner on the screen, and nearly all of it: Qt leaves the frame as little
  // over the edge as it would have been over its own.
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect outer = picture->frameGeometry();
  const QRect visible = available.intersected(outer);
  // QVERIFY2 builds its message whether or not the check fails; toString's is QTest's to
  // free only when it reports it, so the message is kept here.
  const std::unique_ptr<char[]> state(toString(ReadState(*picture)));
  QVERIFY2(available.contains(outer.topLeft()), state.get());
  QVERIFY2(visible.width() * visible.height() >= outer.width() * outer.height() * 0.95,
           state.get());
  QCOMPARE(picture->size(), QSize(700, 420));
}

void PictureSettingsTest::geometryFollowedByMoreIsRefused_data() {
  QTest::addColumn<int>("added");  ///< bytes after the geometry the window saved
  QTest::addColumn<bool>("taken");
  QTest::newRow("as saved") << 0 << true;
  QTest::newRow("followed by a megabyte") << (1 << 20) << false;
}

void PictureSettingsTest::geometryFollowedByMoreIsRefused() {
  QFETCH(int, added);
  QFETCH(bool, taken);
  const TPictureState defaults = DefaultState();
  const QRect place(70, 60, 720, 450);
  QVERIFY(place != defaults.Place);
  QByteArray geometry;
  {
    TShownWindow first;
    TPictureWindow* picture = OpenPicture(first);
    picture->setGeometry(place);
    geometry = picture->saveGeometry();
  }
  // Qt restores from the start of a blob and ignores what follows; a blob that large is
  // not one the program wrote.
  TTestSettings cleared;
  QSettings().setValue(QLatin1String(PictureGeometryKey), geometry + QByteArray(added, '\x01'));

  const auto second = NextWindow();
  QCOMPARE(ReadState(*OpenPicture(*second)).Place, taken ? place : defaults.Place);
}

void PictureSettingsTest::unusableValuesGiveTheDefaults_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QVariant>("value");
  QTest::addColumn<int>("speed");  ///< 0: the default
  QTest::addColumn<bool>("lengths");
  QTest::addColumn<bool>("fullScreen");
  const QString speed = QLatin1String(PictureSpeedKey);
  const QString lengths = QLatin1String(PictureLengthsKey);
  const QString full = QLatin1String(PictureFullScreenKey);
  const QString geometry = QLatin1String(PictureGeometryKey);
  // clang-format off
  QTest::newRow("Tempo below the slowest")   << speed << QVariant(-5)                    << 0 << false << false;
  QTest::newRow("Tempo just too slow")       << speed << QVariant(3)                     << 0 << false << false;
  QTest::newRow("Tempo just too fast")       << speed << QVariant(QStringLiteral("41"))  << 0 << false << false;
  QTest::newRow("Tempo beyond any int")      << speed << QVariant(QStringLiteral("99999999999")) << 0 << false << false;
  QTest::newRow("Tempo as words")            << speed << QVariant(QStringLiteral("schnell")) << 0 << false << false;
  QTest::newRow("Tempo as a fraction")       << speed << QVariant(QStringLiteral("12.5")) << 0 << false << false;
  QTest::newRow("Tempo as a list")           << speed << QVariant(QStringList{"12", "13"}) << 0 << false << false;
  QTest::newRow("Tempo slowest")             << speed << QVariant(QStringLiteral("4"))   << 4 << false << false;
  QTest::newRow("Tempo fastest")             << speed << QVariant(40)                    << 40 << false << false;
  QTest::newRow("Längen as words")           << lengths << QVariant(QStringLiteral("vielleicht")) << 0 << false << false;
  QTest::newRow("Längen as a number")        << lengths << QVariant(7)                   << 0 << false << false;
  QTest::newRow("Längen on")                 << lengths << QVariant(QStringLiteral("true")) << 0 << true << false;
  QTest::newRow("full screen as words")      << full << QVariant(QStringLiteral("ja"))  << 0 << false << false;
  QTest::newRow("full screen on")            << full << QVariant(true)                   << 0 << false << true;
  QTest::newRow("geometry of garbage")       << geometry << QVariant(QByteArray("\x01\xd9\xd0\xcb garbage")) << 0 << false << false;
  QTest::newRow("geometry cut short")        << geometry << QVariant(QByteArray::fromHex("01d9d0cb00030000")) << 0 << false << false;
  QTest::newRow("geometry as text")          << geometry << QVariant(QStringLiteral("groß, mittig")) << 0 << false << false;
  QTest::newRow("geometry of a megabyte")    << geometry << QVariant(QByteArray(1 << 20, '\x01')) << 0 << false << false;
  // clang-format on
}

void PictureSettingsTest::unusableValuesGiveTheDefaults() {
  QFETCH(QString, key);
  QFETCH(QVariant, value);
  QFETCH(int, speed);
  QFETCH(bool, lengths);
  QFETCH(bool, fullScreen);
  const TPictureState defaults = DefaultState();
  const TPictureState expected =
      State(defaults.Place, fullScreen, lengths, speed != 0 ? speed : defaults.Speed);
  QSettings().setValue(key, value);

  const auto window = NextWindow();
  QCOMPARE(ReadState(*OpenPicture(*window)), expected);
}

void PictureSettingsTest::geometryThatDoesNotFitTheScreensIsRefused_data() {
  QTest::addColumn<QRect>("place");
  QTest::addColumn<bool>("taken");
  const QSize screens = QGuiApplication::primaryScreen()->virtualSize();
  const int most = 2147483646;
  // clang-format off
  QTest::newRow("within the screens")            << QRect(60, 40, 500, 380) << true;
  QTest::newRow("as large as the screens")       << QRect(QPoint(0, 0), screens) << true;
  QTest::newRow("a pixel wider than the screens") << QRect(0, 0, screens.width() + 1, 300) << false;
  QTest::newRow("a pixel higher than the screens") << QRect(0, 0, 400, screens.height() + 1) << false;
  QTest::newRow("2147483646 pixels each way")    << QRect(0, 0, most, most) << false;
  QTest::newRow("2147483646 pixels, far off")    << QRect(-most / 2, -most / 2, most, most) << false;
  QTest::newRow("at a place no window can have") << QRect(2000000000, 0, 500, 380) << false;
  // clang-format on
}

void PictureSettingsTest::geometryThatDoesNotFitTheScreensIsRefused() {
  QFETCH(QRect, place);
  QFETCH(bool, taken);
  const TPictureState defaults = DefaultState();
  QSettings().setValue(QLatin1String(PictureGeometryKey), GeometryOf(place));
  const auto window = NextWindow();
  TPictureWindow* picture = OpenPicture(*window);
  const QSize screens = QGuiApplication::primaryScreen()->virtualSize();
  QVERIFY(picture->width() <= screens.width() && picture->height() <= screens.height());
  if (taken) {
    QVERIFY(picture->geometry() != defaults.Place);
  } else {
    QCOMPARE(picture->geometry(), defaults.Place);
  }
  // Hidden again, it remembers the size it has, which the next window takes.
  picture->close();
  const auto next = NextWindow();
  QCOMPARE(OpenPicture(*next)->size(), picture->size());
}

void PictureSettingsTest::settingsAreWrittenInOneGo() {
  // Settings that other programs filled: each write of the file costs what its size costs.
  {
    TTestSettings cleared;
    QSettings settings;
    for (int i = 0; i < 2000; ++i) {
      settings.setValue(QStringLiteral("Fremd/Eintrag%1").arg(i), QString(200, u'x'));
    }
  }
  const auto window = NextWindow();
  TPictureWindow* picture = OpenPicture(*window);
  Click(picture->Lengths());
  // QSettings takes a lock file beside the settings file for each write of it.
  const QFileInfo file(SettingsFile());
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  QVERIFY(watch >= 0);
  QVERIFY(::inotify_add_watch(watch, QFile::encodeName(file.absolutePath()).constData(),
                              IN_CREATE) >= 0);
  picture->close();
  const int writes = EventsFor(watch, file.fileName() + QStringLiteral(".lock"));
  ::close(watch);
  QCOMPARE(writes, 1);
  QSettings settings;
  QCOMPARE(settings.value(QLatin1String(PictureLengthsKey)).toBool(), true);
  QCOMPARE(settings.value(QStringLiteral("Fremd/Eintrag1999")).toString(), QString(200, u'x'));
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::PictureSettingsTest)
#include "picture_settings_test.moc"
