// The manual: F1 opens it in the window's language, from the main window and from the
// picture window; F1 again brings the same window back, where the reader left the page, or
// with the other manual once the window speaks the other language; Escape closes it. Each
// manual's links lead to its sections and its contents name every section, and both
// manuals have the same sections in the same order. "Hilfe" stands before "About", which
// stays as it was.
#include "document/manual_window.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// Presses F1 where the keyboard is, as a user does.
void PressF1() {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus != nullptr);
  QTest::keyClick(focus, Qt::Key_F1);
}

/// The in-page targets a document links to and the anchors it has, in document order.
struct TDocumentLinks {
  QStringList Links;     ///< each "#name" link's name
  QStringList Contents;  ///< the links before the first anchor: the table of contents
  QStringList OtherLinks;
  QStringList Anchors;
};

TDocumentLinks LinksOf(const QTextDocument& document) {
  TDocumentLinks found;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      const QTextCharFormat format = part.fragment().charFormat();
      if (!format.isAnchor()) continue;
      const QString href = format.anchorHref();
      if (href.startsWith(QLatin1Char('#'))) {
        found.Links << href.mid(1);
        if (found.Anchors.isEmpty()) found.Contents << href.mid(1);
      } else if (!href.isEmpty()) {
        found.OtherLinks << href;
      }
      for (const QString& name : format.anchorNames()) {
        if (!found.Anchors.contains(name)) found.Anchors << name;
      }
    }
  }
  return found;
}

/// The manual of `language` as the manual's window shows it.
TDocumentLinks ManualLinks(TLanguage language) {
  QTextBrowser browser;
  browser.setSource(TManualWindow::ManualUrl(language));
  return LinksOf(*browser.document());
}

}  // namespace

class ManualWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void f1OpensManualOfLanguage_data();
  void f1OpensManualOfLanguage();
  void f1AgainBringsBackSameWindow();
  void f1AgainShowsManualOfLanguageNow_data();
  void f1AgainShowsManualOfLanguageNow();
  void f1WorksInPictureWindow();
  void escapeClosesManual();
  void linksLeadToSections_data();
  void linksLeadToSections();
  void bothManualsHaveSameSections();
  void helpMenuStandsBeforeUnchangedAbout();
};

void ManualWindowTest::f1OpensManualOfLanguage_data() {
  QTest::addColumn<QString>("language");  // as --lang names it
  QTest::addColumn<QUrl>("page");
  QTest::addColumn<QString>("title");
  QTest::newRow("German") << "de" << QUrl(QStringLiteral("qrc:/manual/manual_de.html"))
                          << QStringLiteral("Kantenfuchs – Anleitung");
  QTest::newRow("English") << "en" << QUrl(QStringLiteral("qrc:/manual/manual_en.html"))
                           << QStringLiteral("Kantenfuchs – Manual");
}

void ManualWindowTest::f1OpensManualOfLanguage() {
  QFETCH(QString, language);
  QFETCH(QUrl, page);
  QFETCH(QString, title);

  TShownWindow window(Qt::Key_Return, *LanguageNamed(language));
  QCOMPARE(window.Form->ManualWindow(), nullptr);
  PressF1();
  TManualWindow* manual = window.Form->ManualWindow();
  QVERIFY(manual != nullptr);
  QVERIFY(manual->isVisible());
  QVERIFY(manual->isWindow());
  QCOMPARE(manual->Browser()->source(), page);
  QCOMPARE(manual->windowTitle(), title);
  // The manual's text itself, not only its name: the page was found and read.
  QVERIFY(manual->Browser()->toPlainText().startsWith(title));
  // It takes the keyboard, and the main window stays usable beside it.
  QTRY_COMPARE(QApplication::activeWindow(), manual);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QVERIFY(window.Form->isEnabled());
  QVERIFY(manual->width() >= 500 && manual->height() >= 500);
  QVERIFY(window.Boxes.Shown().isEmpty());
}

void ManualWindowTest::f1AgainBringsBackSameWindow() {
  TShownWindow window;
  PressF1();
  TManualWindow* manual = window.Form->ManualWindow();
  QVERIFY(manual != nullptr);
  // Back to the main window, the manual behind it, and F1 again.
  manual->lower();
  window.Form->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), window.Form.get());
  PressF1();
  QCOMPARE(window.Form->ManualWindow(), manual);
  QTRY_COMPARE(QApplication::activeWindow(), manual);
  // Closed and asked for again, it is still the one window.
  manual->close();
  window.Form->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), window.Form.get());
  ChooseEntry(window, "Anleitung1");
  QCOMPARE(window.Form->ManualWindow(), manual);
  QVERIFY(manual->isVisible());
  QCOMPARE(window.Form->findChildren<TManualWindow*>().size(), 1);
}

void ManualWindowTest::f1AgainShowsManualOfLanguageNow_data() {
  QTest::addColumn<QString>("first");  // as --lang names them
  QTest::addColumn<QString>("then");
  QTest::addColumn<QUrl>("page");
  QTest::addColumn<QString>("title");
  const QUrl german(QStringLiteral("qrc:/manual/manual_de.html"));
  const QUrl english(QStringLiteral("qrc:/manual/manual_en.html"));
  // clang-format off
  QTest::newRow("German kept")      << "de" << "de" << german  << QStringLiteral("Kantenfuchs – Anleitung");
  QTest::newRow("English kept")     << "en" << "en" << english << QStringLiteral("Kantenfuchs – Manual");
  QTest::newRow("German, then English") << "de" << "en" << english << QStringLiteral("Kantenfuchs – Manual");
  QTest::newRow("English, then German") << "en" << "de" << german  << QStringLiteral("Kantenfuchs – Anleitung");
  // clang-format on
}

void ManualWindowTest::f1AgainShowsManualOfLanguageNow() {
  QFETCH(QString, first);
  QFETCH(QString, then);
  QFETCH(QUrl, page);
  QFETCH(QString, title);

  TShownWindow window(Qt::Key_Return, *LanguageNamed(first));
  PressF1();
  TManualWindow* manual = window.Form->ManualWindow();
  QVERIFY(manual != nullptr);
  QTextBrowser* browser = manual->Browser();
  // The reader follows the last link of the contents to its section, far down the page.
  const QStringList contents = LinksOf(*browser->document()).Contents;
  QVERIFY(!contents.isEmpty());
  for (qsizetype i = 0; i < contents.size(); ++i) QTest::keyClick(browser, Qt::Key_Tab);
  QTest::keyClick(browser, Qt::Key_Return);
  QCOMPARE(browser->source().fragment(), contents.constLast());
  const int place = browser->verticalScrollBar()->value();
  QVERIFY(place > 0);

  QVERIFY(InstallLanguage(*QCoreApplication::instance(), *LanguageNamed(then)));
  window.Form->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), window.Form.get());
  PressF1();
  QCOMPARE(window.Form->ManualWindow(), manual);
  QCOMPARE(manual->windowTitle(), title);
  QVERIFY(browser->toPlainText().startsWith(title));
  if (then == first) {
    // The same page, where the reader left it.
    QCOMPARE(browser->source(), QUrl(page.toString() + QLatin1Char('#') + contents.constLast()));
    QCOMPARE(browser->verticalScrollBar()->value(), place);
  } else {
    QCOMPARE(browser->source(), page);
  }
}

void ManualWindowTest::f1WorksInPictureWindow() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  QTRY_COMPARE(QApplication::activeWindow(), picture);
  QCOMPARE(QApplication::focusWidget(), picture->Drawing());
  PressF1();
  TManualWindow* manual = window.Form->ManualWindow();
  QVERIFY(manual != nullptr);
  QVERIFY(manual->isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), manual);
  // The picture stays open behind it.
  QVERIFY(picture->isVisible());
}

void ManualWindowTest::escapeClosesManual() {
  TShownWindow window;
  PressF1();
  TManualWindow* manual = window.Form->ManualWindow();
  QVERIFY(manual != nullptr);
  QTRY_COMPARE(QApplication::activeWindow(), manual);
  // The reader's keys go to the page; Escape there closes the window.
  QCOMPARE(QApplication::focusWidget(), manual->Browser());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(!manual->isVisible());
  QVERIFY(window.Form->isVisible());
}

void ManualWindowTest::linksLeadToSections_data() {
  QTest::addColumn<QString>("language");  // as --lang names it
  QTest::newRow("German") << "de";
  QTest::newRow("English") << "en";
}

void ManualWindowTest::linksLeadToSections() {
  QFETCH(QString, language);

  // The page as F1 shows it in this language.
  TShownWindow window(Qt::Key_Return, *LanguageNamed(language));
  PressF1();
  QVERIFY(window.Form->ManualWindow() != nullptr);
  const TDocumentLinks found = LinksOf(*window.Form->ManualWindow()->Browser()->document());
  QVERIFY(!found.Links.isEmpty());
  for (const QString& link : found.Links) {
    QVERIFY2(found.Anchors.contains(link), qPrintable(QStringLiteral("#") + link));
  }
  // The contents at the top name every section, in order.
  QCOMPARE(found.Contents, found.Anchors);
  QCOMPARE(found.OtherLinks, QStringList());
}

void ManualWindowTest::bothManualsHaveSameSections() {
  const QStringList german = ManualLinks(TLanguage::German).Anchors;
  const QStringList english = ManualLinks(TLanguage::English).Anchors;
  QCOMPARE(english, german);
  QVERIFY(!german.isEmpty());
}

void ManualWindowTest::helpMenuStandsBeforeUnchangedAbout() {
  TShownWindow window;
  const QList<QAction*> bar = window.Find<QMenuBar>("MainMenu1")->actions();
  const qsizetype about = bar.indexOf(window.Find<QMenu>("About1")->menuAction());
  QVERIFY(about > 0);
  QCOMPARE(bar.at(about - 1), window.Find<QMenu>("Hilfe1")->menuAction());
  QCOMPARE(bar.at(about - 1)->text(), QStringLiteral("&Hilfe"));
  QStringList help;
  for (const QAction* entry : window.Find<QMenu>("Hilfe1")->actions()) help << entry->text();
  QCOMPARE(help, QStringList{"&Anleitung"});
  QCOMPARE(window.Find<QAction>("Anleitung1")->shortcut(),
           QKeySequence(QKeySequence::HelpContents));

  // "About" keeps its one entry, which still opens nothing.
  QStringList about1;
  for (const QAction* entry : window.Find<QMenu>("About1")->actions()) about1 << entry->text();
  QCOMPARE(about1, QStringList{"&Help"});
  ChooseEntry(window, "Help1");
  QCOMPARE(window.Form->ManualWindow(), nullptr);
  QCOMPARE(window.Form->findChildren<TManualWindow*>().size(), 0);
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::ManualWindowTest)
#include "manual_window_test.moc"
