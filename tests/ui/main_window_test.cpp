// The main window: start state, layout, menu, "Solve" with its messages and results, the
// error box of a refused line, and the end of the program.
#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include "controls/edit_field.h"
#include "controls/message_boxes.h"
#include "list/solution_list_model.h"
#include "window_driver.h"

namespace kantenfuchs {

using testing::Click;
using testing::Control;
using testing::Lines;
using testing::TShownBox;
using testing::TShownWindow;
using testing::TypeText;

namespace {

// Box texts are compared in full. Neither of these ends in a period, unlike the error box text in
// refusedLineShowsErrorBox.
const QString NoGraphText = QStringLiteral("Legen sie vorerst Punkte und Verbindungen fest");
const QString InvalidConnectionsText = QStringLiteral("Überprüfen sie ihre Verbindungen");

/// What the result controls show after a solve.
struct TResults {
  // The lines as the list shows them, number included, such as "0: Start=>0=>1=>2=>3=>4".
  QStringList Solutions;
  QStringList StartPoints;
  // Kept as text so that an emptied field can be told from a zero: the window starts with "0", and
  // a solve that finds no valid graph leaves "".
  QString Count;
  QString Shortest;
  QString Length;
  // Compares member by member, so one QCOMPARE checks a whole snapshot and a member added later is
  // included without further work.
  bool operator==(const TResults&) const = default;
};

// The values are listed in the order of the members of TResults. Count, Shortest and Length share
// one type, so swapping Edit6, Edit9 and Edit8 here would still compile and mix up the results.
TResults ReadResults(const TShownWindow& window) {
  return {Lines(window.Find<QListView>("ListBox3")), Lines(window.Find<QListView>("ListBox4")),
          window.Find<QLineEdit>("Edit6")->text(), window.Find<QLineEdit>("Edit9")->text(),
          window.Find<QLineEdit>("Edit8")->text()};
}

/// The preset graph's results for the method of option `method`, as the program's users
/// know them.
struct TPresetResults {
  // Also the expected number in the count field. The lines are numbered from 0, so 88 lines end
  // with the one numbered 87.
  int Lines;
  QString First;
  QString Last;
  QStringList StartPoints;
  QString Shortest;
  QString Length;
};

// Every name other than "RadioButton1" gets the results of the walks over all points, so pass just
// the two options that have preset results.
TPresetResults PresetResults(const QString& method) {
  if (method == QLatin1String("RadioButton1")) {
    // The first walk uses the connections 0-1, 1-2, 2-0, 0-3, 3-2, 2-4, 4-3 and 3-1 once each,
    // eight steps that add up to the length "8". Points 0 and 1 have three connections each and
    // the others an even number, so a walk along all connections must start at one of the two. The
    // shortest walk expected here is the last line without its number.
    return {
        88,         "0: Start=>0=>1=>2=>0=>3=>2=>4=>3=>1", "87: Start=>1=>3=>4=>2=>3=>0=>2=>1=>0",
        {"0", "1"}, "Start=>1=>3=>4=>2=>3=>0=>2=>1=>0",    "8"};
  }
  // A walk over five points takes four steps, hence the length "4". All five points occur as a
  // start, and the shortest walk expected is the first line, not the last as for the connections.
  return {36,
          "0: Start=>0=>1=>2=>3=>4",
          "35: Start=>4=>3=>2=>1=>0",
          {"0", "1", "2", "3", "4"},
          "Start=>0=>1=>2=>3=>4",
          "4"};
}

// Tells whether a solve has taken back its working marks: no connection used, no point visited,
// and the running length at 0. A store without points and connections passes if its length is 0. A
// mark left behind would be carried into the next solve of the same store.
bool StoreIsClean(const TGraphStore& store) {
  for (const TConnection& connection : store.Connections) {
    if (connection.Used) return false;
  }
  for (const TGraphPoint& point : store.Points) {
    if (point.Visited) return false;
  }
  return store.RouteLength == 0;
}

}  // namespace

// Qt Test runs each private slot as a test, and once per row where a slot of the same name with
// "_data" supplies rows. The tests that need a window build one of their own, so no graph,
// selection or result passes from one test or row to the next.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startState();
  void controlsSitAtTheirPlaces_data();
  void controlsSitAtTheirPlaces();
  void captionsFitTheirControls();
  void accessibleNames_data();
  void accessibleNames();
  void menuHasAccessKeys();
  void helpAndVersionDoNothing();
  void tabOrder();
  void onlySelectedOptionIsTabStop_data();
  void onlySelectedOptionIsTabStop();
  void solveBeforeAnything();
  void buttonsPressedByKey_data();
  void buttonsPressedByKey();
  void messageBoxClosesByKey_data();
  void messageBoxClosesByKey();
  void solveAfterCreate();
  void presetSolves_data();
  void presetSolves();
  void startPointsIgnoreCase_data();
  void startPointsIgnoreCase();
  void solutionListKeys_data();
  void solutionListKeys();
  void shortestRouteOptionOnlyClears();
  void resultsStayAfterGraphCommands();
  void handBuiltGraphByMouse();
  void keyboardOnlyRoad();
  void resultFieldsShowTheirWholeText_data();
  void resultFieldsShowTheirWholeText();
  void errorBoxText_data();
  void errorBoxText();
  void boxesBreakLongWords_data();
  void boxesBreakLongWords();
  void refusedLineShowsErrorBox();
  void boxesTakeTheWindowsFont_data();
  void boxesTakeTheWindowsFont();
  void closeEndsProgram();
};

void MainWindowTest::startState() {
  TShownWindow window;
  TForm1& form = *window.Form;

  QCOMPARE(form.objectName(), QStringLiteral("Form1"));
  QCOMPARE(form.windowTitle(), QStringLiteral("Kantenfuchs"));
  // frameGeometry includes the window's frame, so these numbers describe the outer window and not
  // the area that holds the controls.
  QCOMPARE(form.frameGeometry().size(), QSize(720, 784));
  QCOMPARE(form.frameGeometry().topLeft(), QPoint(239, 110));
  // QFontInfo names the font that is really used after matching, while font() would just repeat
  // the requested family. The check therefore needs this font to be installed.
  QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(form.font().pointSize(), 8);
  // The tab tests rely on this: tabOrder counts its first stop from the control that has the focus
  // at the start.
  QCOMPARE(QApplication::focusWidget(), window.Find<QWidget>("Button1"));

  for (const char* list : {"ListBox1", "ListBox2", "ListBox3", "ListBox4"}) {
    QVERIFY2(Lines(window.Find<QListView>(list)).isEmpty(), list);
  }
  // The count starts at "0" while the other two result fields start empty. After a solve that
  // produces nothing, solveBeforeAnything expects the count to be empty as well.
  const std::pair<const char*, const char*> texts[] = {
      {"Edit1", "1"}, {"Edit2", "1"}, {"Edit3", ""}, {"Edit4", ""}, {"Edit5", ""},
      {"Edit6", "0"}, {"Edit7", ""},  {"Edit8", ""}, {"Edit9", ""}};
  for (const auto& [edit, text] : texts) {
    QVERIFY2(window.Find<QLineEdit>(edit)->text() == QString::fromUtf8(text), edit);
    // The three result fields must be disabled and the other six enabled. For Edit6 `result` is
    // true, so the check below passes when isEnabled() is false; for Edit1 it is the other way
    // round.
    const bool result =
        QByteArray(edit) == "Edit6" || QByteArray(edit) == "Edit8" || QByteArray(edit) == "Edit9";
    QVERIFY2(window.Find<QLineEdit>(edit)->isEnabled() != result, edit);
  }
  QVERIFY(window.Find<QLineEdit>("Edit6")->isReadOnly());
  QVERIFY(window.Find<QRadioButton>("RadioButton1")->isChecked());
  QVERIFY(!window.Find<QRadioButton>("RadioButton2")->isChecked());
  QVERIFY(!window.Find<QRadioButton>("RadioButton3")->isChecked());

  const auto* points = window.Find<QScrollBar>("ScrollBar1");
  const auto* connections = window.Find<QScrollBar>("ScrollBar2");
  QCOMPARE(points->orientation(), Qt::Horizontal);
  // Minimum, maximum and value are compared as one list, so a failure points at the entry that
  // differs. With the minimum at 1, the bar cannot choose a count of 0.
  QCOMPARE((QList<int>{points->minimum(), points->maximum(), points->value()}),
           (QList<int>{1, 10, 1}));
  QCOMPARE((QList<int>{connections->minimum(), connections->maximum(), connections->value()}),
           (QList<int>{1, 100, 1}));

  // The fields already show one point and one connection, but the store stays empty until a graph
  // is made. That is why "Solve" at this stage reports a missing graph.
  QVERIFY(window.Store.Points.empty());
  QVERIFY(window.Store.Connections.empty());
  QVERIFY(window.Boxes.Shown().isEmpty());
}

// The name of a row is the object name of the control, because the test looks the control up by
// its row. A new row must therefore carry the exact name and cannot occur twice for one control.
void MainWindowTest::controlsSitAtTheirPlaces_data() {
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("place");

  // The place is relative to the named parent, as geometry() reports it, and not to the window.
  const auto row = [](const char* name, const char* parent, QRect place) {
    QTest::newRow(name) << QString::fromLatin1(parent) << place;
  };
  row("GroupBox1", "ClientArea", {8, 8, 169, 313});
  row("Edit1", "GroupBox1", {72, 16, 41, 21});
  row("ScrollBar1", "GroupBox1", {8, 40, 145, 17});
  row("Edit2", "GroupBox1", {72, 72, 41, 21});
  row("ScrollBar2", "GroupBox1", {8, 96, 145, 17});
  row("Button1", "GroupBox1", {24, 136, 121, 33});
  row("Button5", "GroupBox1", {24, 192, 121, 33});
  row("GroupBox2", "ClientArea", {176, 8, 321, 313});
  row("ListBox1", "GroupBox2", {8, 32, 150, 225});
  row("Edit5", "GroupBox2", {16, 280, 57, 21});
  row("Button4", "GroupBox2", {80, 264, 49, 33});
  row("ListBox2", "GroupBox2", {163, 32, 150, 225});
  row("Edit3", "GroupBox2", {192, 260, 41, 21});
  row("Edit4", "GroupBox2", {264, 260, 41, 21});
  row("Edit7", "GroupBox2", {200, 288, 57, 21});
  row("Button2", "GroupBox2", {264, 288, 41, 17});
  row("GroupBox4", "ClientArea", {504, 8, 185, 305});
  row("RadioButton1", "GroupBox4", {8, 24, 153, 17});
  row("RadioButton2", "GroupBox4", {8, 48, 153, 17});
  row("RadioButton3", "GroupBox4", {8, 72, 170, 17});
  row("GroupBox3", "ClientArea", {8, 320, 681, 409});
  row("ListBox3", "GroupBox3", {11, 32, 462, 329});
  row("ListBox4", "GroupBox3", {480, 32, 177, 145});
  row("Edit9", "GroupBox3", {480, 328, 185, 21});
  row("Edit8", "GroupBox3", {480, 368, 185, 21});
  row("Button3", "GroupBox3", {8, 368, 65, 33});
  row("Edit6", "GroupBox3", {376, 368, 97, 21});
  // Labels size themselves to their captions, so only their corner is fixed.
  row("Label1", "GroupBox1", {8, 16, 0, 0});
  row("Label2", "GroupBox1", {8, 72, 0, 0});
  row("Label3", "GroupBox2", {16, 16, 0, 0});
  row("Label7", "GroupBox2", {16, 264, 0, 0});
  row("Label4", "GroupBox2", {168, 16, 0, 0});
  row("Label5", "GroupBox2", {168, 260, 0, 0});
  row("Label6", "GroupBox2", {240, 260, 0, 0});
  row("Label11", "GroupBox2", {168, 288, 0, 0});
  row("Label9", "GroupBox3", {480, 16, 0, 0});
  row("Label10", "GroupBox3", {480, 312, 0, 0});
  row("Label12", "GroupBox3", {480, 352, 0, 0});
  row("Label8", "GroupBox3", {304, 368, 0, 0});
}

void MainWindowTest::controlsSitAtTheirPlaces() {
  QFETCH(QString, parent);
  QFETCH(QRect, place);

  TShownWindow window;
  // Looked up as a plain QWidget, so that one test serves fields, buttons, lists, groups and
  // labels alike.
  const auto* control = window.Find<QWidget>(QTest::currentDataTag());
  // The parent is checked along with the place, since the same numbers inside another group would
  // put the control somewhere else in the window.
  QCOMPARE(control->parentWidget()->objectName(), parent);
  // For a label the width and height of the row are not read, so the zeros in its data are mere
  // fillers. Whether a label is large enough is checked in captionsFitTheirControls.
  if (qobject_cast<const QLabel*>(control) != nullptr) {
    QCOMPARE(control->pos(), place.topLeft());
  } else {
    QCOMPARE(control->geometry(), place);
  }
}

// Measures captions with the fonts and style in use, so a longer caption, another font or a
// narrower control shows up here even when controlsSitAtTheirPlaces still passes.
void MainWindowTest::captionsFitTheirControls() {
  TShownWindow window;
  for (const QLabel* label : window.Form->findChildren<QLabel*>()) {
    // The reason writes only where its shape leaves room (held by its own test): its box
    // reaches under the count and the length.
    if (label->objectName() == u"ReasonLabel") continue;
    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    QVERIFY2(label->height() >= label->fontMetrics().height(), qPrintable(label->objectName()));
    // The caption, with the label's margins, ends before any control to its right on its
    // row: the control would be drawn over its last letters.
    const QMargins margins = label->contentsMargins();
    // The width the caption takes is worked out from the font, apart from the width of the label.
    // QLabel's own margin applies on both sides, hence twice.
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text()) + margins.left() +
                          margins.right() + 2 * label->margin();
    const QRect place = label->geometry();
    // Direct children of the same parent share one coordinate system, so their rectangles can be
    // compared without mapping.
    for (const QWidget* beside :
         label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect other = beside->geometry();
      // Skips the label itself and whatever starts at the same left edge or further left, as the
      // caption grows to the right.
      if (beside == label || other.left() <= place.left()) continue;
      // Two controls share a row when their vertical ranges overlap. For Label2 at top 72, Edit1
      // covers 16 to 36 and is skipped because 36 < 72, while Edit2 starts at 72 and is compared.
      if (other.top() > place.bottom() || other.bottom() < place.top()) continue;
      // The wider of caption and label counts. Label1 starts at 8 and Edit1 at 72, so the label
      // may take up to 64 pixels: 8 + 64 <= 72 still passes, since touching is allowed.
      QVERIFY2(place.left() + std::max(textWidth, label->width()) <= other.left(),
               qPrintable(label->objectName() + " runs into " + beside->objectName()));
    }
  }
  for (const QPushButton* button : window.Form->findChildren<QPushButton*>()) {
    const QFontMetrics metrics = button->fontMetrics();
    // The style decides how much room a button needs around its text, so it is asked for the
    // margin. The tightest case is Button2, where the caption and this margin must fit into 41
    // pixels.
    const int frame = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    QVERIFY2(metrics.horizontalAdvance(button->text()) + frame <= button->width(),
             qPrintable(button->objectName()));
    QVERIFY2(metrics.height() <= button->height(), qPrintable(button->objectName()));
  }
  for (const QRadioButton* option : window.Form->findChildren<QRadioButton*>()) {
    const QStyle* style = option->style();
    // An option needs room for its round indicator, the gap after it and the caption. All three
    // are added up, since the caption alone could fit while its end is still cut off.
    const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                       style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                       option->fontMetrics().horizontalAdvance(option->text());
    QVERIFY2(needed <= option->width(), qPrintable(option->objectName()));
  }
  for (const QGroupBox* group : window.Form->findChildren<QGroupBox*>()) {
    // The title gets an allowance of 16 pixels beyond its text. GroupBox1 is 169 wide, so its
    // title may take up to 153.
    QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) + 16 <= group->width(),
             qPrintable(group->objectName()));
  }
}

// As in the layout rows, the row name is the object name used for the lookup. A row without a
// description leaves the description unchecked.
void MainWindowTest::accessibleNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");

  const auto row = [](const char* control, const char* name, const char* description = "") {
    QTest::newRow(control) << QString::fromUtf8(name) << QString::fromUtf8(description);
  };
  // A field and the scroll bar that sets the same number share one name, as they stand for the
  // same value.
  row("Edit1", "Points");
  row("ScrollBar1", "Points");
  row("Edit2", "Connections");
  row("ScrollBar2", "Connections");
  row("Button1", "Create");
  row("Button5", "Haus vom Nikolaus");
  row("ListBox1", "Points");
  row("ListBox2", "Connections");
  row("Edit5", "Name");
  // Both save buttons are named "SAVE", here and at Button2, so only the description tells a
  // screen reader's user which of them stores the point and which the connection.
  row("Button4", "SAVE", "Speichert den Namen des Punkts");
  row("Edit3", "Von");
  row("Edit4", "Zu");
  row("Edit7", "Length");
  row("Button2", "SAVE", "Speichert die Verbindung");
  row("RadioButton1", "Alle Kanten ablaufen");
  row("RadioButton2", "Alle Punkte ablaufen");
  row("RadioButton3", "Kürzester Weg von a nach b");
  row("Button3", "Solve");
  row("ListBox3", "4.Schritt - Lösung");
  row("ListBox4", "Mögliche Startpunkte");
  row("Edit9", "Kürzester Weg");
  row("Edit8", "Strecke");
  row("Edit6", "Möglichkeiten");
  // The route's ends are named as Qt names a drop-down list here, by the entry they show
  // ("–", no point, at first); their captions label them.
  row("ComboBox1", "–");
  row("ComboBox2", "–");
}

void MainWindowTest::accessibleNames() {
  QFETCH(QString, name);
  QFETCH(QString, description);

  TShownWindow window;
  // Qt keeps ownership of the returned interface, so the test must not delete it.
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(window.Find<QWidget>(QTest::currentDataTag()));
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  // What a control does is told in the window's language.
  if (!description.isEmpty()) QCOMPARE(accessible->text(QAccessible::Description), description);
}

// Checks the wording and order of the menus, then that the letters after "&" do not clash. Adding
// an entry means extending the list here and choosing a letter still free in that menu.
void MainWindowTest::menuHasAccessKeys() {
  TShownWindow window;
  const auto* bar = window.Find<QMenuBar>("MainMenu1");
  QStringList entries;
  for (const QAction* entry : bar->actions()) entries << entry->text();
  // The letters in the bar are P, B, S, N, H, A and V. "Beispiele" and "Ansicht" take a later
  // letter because B and A already belong to "Bearbeiten" and "About".
  QCOMPARE(entries, (QStringList{"&Program", "&Bearbeiten", "Bei&spiele", "A&nsicht", "&Hilfe",
                                 "&About", "&Version: 1.2"}));
  // The version entry is a plain action in the bar and opens no menu.
  QCOMPARE(window.Find<QAction>("Version1011")->menu(), nullptr);

  // Reads the texts in menu order. A separator has an empty text and so appears as "" in the
  // expected lists, which fixes its position too.
  const auto items = [&](const char* menu) {
    QStringList texts;
    for (const QAction* item : window.Find<QMenu>(menu)->actions()) texts << item->text();
    return texts;
  };
  // The entries of files and export stand above "Close", separated from it.
  QCOMPARE(items("Program1"),
           (QStringList{"&Neu", "&Open…", "&Zuletzt geöffnet", "&Save", "Save &as…", "",
                        "&Export walks…", "Export &picture…", "", "&Close"}));
  QCOMPARE(items("Bearbeiten1"), (QStringList{"&Rückgängig", "&Wiederherstellen"}));
  QCOMPARE(items("Ansicht1"), (QStringList{"&Bild", "&Zeichnen", "&Ausprobieren"}));
  QCOMPARE(items("About1"), QStringList{"&Help"});
  // Within the bar and within each menu, every entry has an access key of its own.
  for (const QStringList& texts :
       {entries, items("Program1"), items("Bearbeiten1"), items("Ansicht1")}) {
    // A new set for each list: a letter has to be unique just among entries that can be chosen at
    // the same time, so "&Program" in the bar and "Export &picture…" in its menu may share P.
    QSet<QChar> keys;
    for (const QString& text : texts) {
      if (text.isEmpty()) continue;  // a separator
      // The access key is the character after the "&". The check below also refuses an "&" at the
      // very end, where no letter would follow and at(amp + 1) would be out of range.
      const qsizetype amp = text.indexOf(QLatin1Char('&'));
      QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
      // Access keys ignore case, so letters are compared in lower case. "&Save" gives s and "Save
      // &as…" gives a, which do not clash.
      const QChar key = text.at(amp + 1).toLower();
      QVERIFY2(!keys.contains(key), qPrintable(text));
      keys.insert(key);
    }
  }
  QCOMPARE(window.Find<QAction>("Close1")->text(), QStringLiteral("&Close"));
  QCOMPARE(window.Find<QAction>("Help1")->text(), QStringLiteral("&Help"));
}

void MainWindowTest::helpAndVersionDoNothing() {
  TShownWindow window;
  // The preset fills the lists first, so that an unwanted change by one of the two entries would
  // have something to show up in.
  Click(window.Find<QPushButton>("Button5"));
  const TResults before = ReadResults(window);
  const QStringList points = Lines(window.Find<QListView>("ListBox1"));

  // Alt+A opens "About" and H chooses "Help" in it. Menus open and close through events, so both
  // states are waited for and not read at once.
  QTest::keyClick(window.Form.get(), Qt::Key_A, Qt::AltModifier);
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_H);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QTest::keyClick(window.Form.get(), Qt::Key_V, Qt::AltModifier);
  QTest::keyClick(window.Form.get(), Qt::Key_Escape);

  QVERIFY(window.Form->isVisible());
  QVERIFY(window.Boxes.Shown().isEmpty());
  QCOMPARE(ReadResults(window), before);
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")), points);
}

void MainWindowTest::tabOrder() {
  TShownWindow window;
  QStringList order{QApplication::focusWidget()->objectName()};
  // The window has 20 stops, so the twentieth Tab returns to Button1 and ends the loop. The limit
  // of 30 keeps a broken order from running forever.
  for (int step = 0; step < 30; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Leaves before the name is added, so Button1 stands in the list once, as the starting point.
    if (QApplication::focusWidget() == window.Find<QWidget>("Button1")) break;
    order << QApplication::focusWidget()->objectName();
  }
  // The disabled result fields are skipped, and of the options only the selected one stops.
  QCOMPARE(order, (QStringList{"Button1", "ScrollBar1", "ScrollBar2", "Edit1",     "Edit2",
                               "Button5", "ListBox1",   "ListBox2",   "Edit3",     "Edit4",
                               "Button2", "Edit5",      "Button4",    "Edit7",     "RadioButton1",
                               "Button3", "ListBox3",   "ListBox4",   "ComboBox1", "ComboBox2"}));
}

void MainWindowTest::onlySelectedOptionIsTabStop_data() {
  QTest::addColumn<QString>("selected");
  // Both directions are tried since Tab and Shift+Tab reach the group of options from opposite
  // ends.
  QTest::addColumn<bool>("backwards");
  // An empty name: the option selected at start, which has never had the focus.
  for (const char* option : {"", "RadioButton1", "RadioButton2", "RadioButton3"}) {
    for (const bool backwards : {false, true}) {
      // An empty option name has the terminating zero as its first character and is labelled "at
      // start", so every row gets a readable name of its own.
      const QByteArray name = (*option != 0 ? QByteArray(option) : QByteArray("at start")) +
                              (backwards ? ", Shift+Tab" : ", Tab");
      QTest::newRow(name.constData()) << QString::fromLatin1(option) << backwards;
    }
  }
  // Pressed with the mouse and let go elsewhere: the option had the focus but stays unselected.
  QTest::newRow("RadioButton3 pressed only, Tab") << QStringLiteral("pressed") << false;
  QTest::newRow("RadioButton3 pressed only, Shift+Tab") << QStringLiteral("pressed") << true;
}

// Walks once around the window from Button1 and notes each option that receives the focus. Exactly
// one may turn up, and it must be the selected one.
void MainWindowTest::onlySelectedOptionIsTabStop() {
  QFETCH(QString, selected);
  QFETCH(bool, backwards);

  TShownWindow window;
  QString expected = QStringLiteral("RadioButton1");
  if (selected == QLatin1String("pressed")) {
    auto* pressed = window.Find<QRadioButton>("RadioButton3");
    // The press lands on the option, but the release goes to the form outside it, which makes no
    // click. RadioButton1 therefore stays selected and stays the expected stop.
    QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(window.Form.get(), QPoint(2, 2));
    QTest::mouseRelease(window.Form.get(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!pressed->isChecked());
  } else if (!selected.isEmpty()) {
    Click(window.Find<QRadioButton>(qPrintable(selected)));
    expected = selected;
  }
  QVERIFY(window.Find<QRadioButton>(qPrintable(expected))->isChecked());

  auto* start = window.Find<QWidget>("Button1");
  // The focus is put back on Button1 because selecting an option has moved it. The round begins
  // and ends at this control.
  start->setFocus();
  QStringList stops;
  for (int step = 0; step < 40; ++step) {
    if (backwards) {
      // In Qt, Shift+Tab arrives as the key Backtab with the Shift modifier, not as Key_Tab.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    if (QApplication::focusWidget() == start) break;
    if (qobject_cast<QRadioButton*>(QApplication::focusWidget()) != nullptr) {
      stops << QApplication::focusWidget()->objectName();
    }
  }
  // Makes sure that the loop ended by coming back to the start and not by its limit. Otherwise the
  // collected stops might cover part of the round or repeat it.
  QCOMPARE(QApplication::focusWidget(), start);
  QCOMPARE(stops, QStringList{expected});
}

// With no graph in the store, "Solve" must say so in one plain box and empty the result controls.
void MainWindowTest::solveBeforeAnything() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button3"));

  QCOMPARE(window.Boxes.Shown().size(), 1);
  const testing::TShownBox& box = window.Boxes.Shown().first();
  QCOMPARE(box.Text, NoGraphText);
  QCOMPARE(box.Title, QStringLiteral("Kantenfuchs"));
  // A message has no icon, while a refused line shows the critical one. That tells the two kinds
  // of boxes apart in these tests.
  QCOMPARE(box.Icon, QMessageBox::NoIcon);
  QCOMPARE(box.Buttons, QStringList{"OK"});
  QVERIFY(box.Modal);
  QVERIFY(box.Centred);
  // The count becomes "" here, although the window started with "0", so the click has cleared the
  // fields.
  QCOMPARE(ReadResults(window), (TResults{{}, {}, "", "", ""}));
}

// Six buttons with three keys each make 18 rows.
void MainWindowTest::buttonsPressedByKey_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

  // The second text is used just to name the rows. Both save buttons read "SAVE", so each gets a
  // word in front that keeps the names distinct.
  const std::pair<const char*, const char*> buttons[] = {
      {"Button1", "Create"},     {"Button5", "Haus vom Nikolaus"},
      {"Button4", "point SAVE"}, {"Button2", "connection SAVE"},
      {"Button3", "Solve"},      {"GraphPlay", "play"}};
  for (const auto& [button, caption] : buttons) {
    const auto row = [&](const char* key) { return QByteArray(caption) + ", " + key; };
    QTest::newRow(row("Enter").constData())
        << QString::fromLatin1(button) << Qt::Key_Return << Qt::KeyboardModifiers();
    // The Enter key of the keypad is a key of its own in Qt and carries the keypad modifier.
    // Handling Key_Return alone would leave this row failing.
    QTest::newRow(row("keypad Enter").constData()) << QString::fromLatin1(button) << Qt::Key_Enter
                                                   << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow(row("Space").constData())
        << QString::fromLatin1(button) << Qt::Key_Space << Qt::KeyboardModifiers();
  }
}

void MainWindowTest::buttonsPressedByKey() {
  QFETCH(QString, button);
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);

  TShownWindow window;
  // A solved preset, so that every button has something to do (play needs a walk).
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button3"));
  // Looked up as QAbstractButton, which is enough for the clicked signal and does not tie
  // GraphPlay to being a QPushButton.
  auto* pressed = window.Find<QAbstractButton>(qPrintable(button));
  QVERIFY(pressed->isEnabled());
  pressed->setFocus();
  QCOMPARE(QApplication::focusWidget(), pressed);

  // The spy starts after the two preparing clicks, so it counts just the key. A count of 0 means
  // the key was ignored, and 2 that it was handled twice.
  QSignalSpy clicks(pressed, &QAbstractButton::clicked);
  QTest::keyClick(pressed, key, modifiers);
  QCOMPARE(clicks.count(), 1);
  // On a solved preset none of the six buttons has a reason to show a message.
  QVERIFY(window.Boxes.Shown().isEmpty());
}

void MainWindowTest::messageBoxClosesByKey_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::newRow("Enter on the main keyboard") << Qt::Key_Return;
  QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
  QTest::newRow("Esc") << Qt::Key_Escape;
}

// Sets up the form by hand instead of through TShownWindow, so that the boxes are closed by the
// key of the row.
void MainWindowTest::messageBoxClosesByKey() {
  QFETCH(Qt::Key, key);

  // Declared before the form and therefore destroyed after it, so the store is there for the
  // form's whole life.
  TGraphStore store;
  TForm1 form(store);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  testing::TModalBoxCloser boxes(key);
  auto* solve = Control<QPushButton>(form, "Button3");
  // Each click returns only once its box is closed; the second proves the first went away.
  Click(solve);
  Click(solve);
  QCOMPARE(boxes.Texts(), (QStringList{NoGraphText, NoGraphText}));
  // No modal window may remain, or it would block input to the form after the test.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// "Create" with the untouched fields makes one point and one connection. The connection is left as
// it was made, with no ends entered, and the solve answers with the text about connections instead
// of the one about a missing graph.
void MainWindowTest::solveAfterCreate() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button1"));
  Click(window.Find<QPushButton>("Button3"));

  QCOMPARE(window.Boxes.Texts(), QStringList{InvalidConnectionsText});
  QCOMPARE(ReadResults(window), (TResults{{}, {}, "", "", ""}));
  QCOMPARE(window.Store.Points.size(), std::size_t{1});
  QCOMPARE(window.Store.Connections.size(), std::size_t{1});
}

// The rows with two methods solve the same window twice. They show that neither the marks nor the
// result lines of the first solve leak into the second.
void MainWindowTest::presetSolves_data() {
  QTest::addColumn<QStringList>("methods");
  QTest::newRow("edges") << QStringList{"RadioButton1"};
  QTest::newRow("points") << QStringList{"RadioButton2"};
  QTest::newRow("edges then points") << QStringList{"RadioButton1", "RadioButton2"};
  QTest::newRow("points then edges") << QStringList{"RadioButton2", "RadioButton1"};
  QTest::newRow("edges twice") << QStringList{"RadioButton1", "RadioButton1"};
}

void MainWindowTest::presetSolves() {
  QFETCH(QStringList, methods);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  for (const QString& method : methods) {
    Click(window.Find<QRadioButton>(qPrintable(method)));
    Click(window.Find<QPushButton>("Button3"));

    const TPresetResults expected = PresetResults(method);
    const TResults results = ReadResults(window);
    // Checked before first() and last() are used below: QCOMPARE leaves the test on a mismatch, so
    // an empty list never reaches them.
    QCOMPARE(results.Solutions.size(), expected.Lines);
    for (int line = 0; line < results.Solutions.size(); ++line) {
      // The number at the front must equal the row: row 0 starts with "0: Start=>" and row 87 with
      // "87: Start=>". A list that was not emptied before a second solve would fail here or in the
      // size above.
      QVERIFY2(results.Solutions[line].startsWith(QString::number(line) + ": Start=>"),
               qPrintable(results.Solutions[line]));
    }
    QCOMPARE(results.Solutions.first(), expected.First);
    QCOMPARE(results.Solutions.last(), expected.Last);
    QCOMPARE(results.StartPoints, expected.StartPoints);
    QCOMPARE(results.Count, QString::number(expected.Lines));
    QCOMPARE(results.Shortest, expected.Shortest);
    QCOMPARE(results.Length, expected.Length);
    // A long route is shown from its start.
    QCOMPARE(window.Find<QLineEdit>("Edit9")->cursorPosition(), 0);
    // Checked after each solve and not just at the end, so a failure belongs to the method that
    // left the mark.
    QVERIFY(StoreIsClean(window.Store));
  }
  QVERIFY(window.Boxes.Shown().isEmpty());
}

// Names that differ in case alone count as one start point, and the spelling met first is the one
// shown. The rows cover letters beyond ASCII as well, and show that "a" and "ä" remain different
// names.
void MainWindowTest::startPointsIgnoreCase_data() {
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");
  QTest::addColumn<QStringList>("startPoints");
  QTest::newRow("a and A") << "a"
                           << "A" << QStringList{"a"};
  QTest::newRow("A and a") << "A"
                           << "a" << QStringList{"A"};
  QTest::newRow("umlaut, small first") << "ä"
                                       << "Ä" << QStringList{"ä"};
  QTest::newRow("umlaut, capital first") << "Äpfel"
                                         << "äPFEL" << QStringList{"Äpfel"};
  QTest::newRow("different letters") << "a"
                                     << "b" << QStringList{"a", "b"};
  QTest::newRow("umlaut and its base letter differ") << "a"
                                                     << "ä" << QStringList{"a", "ä"};
}

void MainWindowTest::startPointsIgnoreCase() {
  QFETCH(QString, first);
  QFETCH(QString, second);
  QFETCH(QStringList, startPoints);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  // Points 0 and 1 are the two ends of every walk along all connections of the preset.
  auto* points = window.Find<QListView>("ListBox1");
  const std::pair<int, QString> names[] = {{0, first}, {1, second}};
  // The order matters: the clicked line decides which point is meant, then the field gets the
  // name, and the button stores it.
  for (const auto& [point, name] : names) {
    testing::ClickLine(points, point);
    testing::PasteText(window.Find<QLineEdit>("Edit5"), name);
    Click(window.Find<QPushButton>("Button4"));
  }
  Click(window.Find<QPushButton>("Button3"));

  const TResults results = ReadResults(window);
  // Equal names do not merge points. The graph keeps its five points and still has 88 walks; only
  // the list of start points is shortened.
  QCOMPARE(results.Count, QStringLiteral("88"));
  // The last walk begins at point 1. It keeps the second spelling, even where the list of start
  // points shows just the first one.
  QVERIFY(results.Solutions.last().startsWith("87: Start=>" + second + "=>"));
  QCOMPARE(results.StartPoints, startPoints);
}

void MainWindowTest::solutionListKeys_data() {
  QTest::addColumn<QList<Qt::Key>>("keys");
  // -1 for the last line; -2 for the last line that the list shows whole at the start.
  QTest::addColumn<int>("row");
  QTest::newRow("Down") << QList<Qt::Key>{Qt::Key_Down} << 0;
  QTest::newRow("Down, Down, Up") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 0;
  QTest::newRow("Down three times")
      << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 2;
  QTest::newRow("Home, Page Down") << QList<Qt::Key>{Qt::Key_Home, Qt::Key_PageDown} << -2;
  QTest::newRow("End") << QList<Qt::Key>{Qt::Key_End} << -1;
  QTest::newRow("End, Down") << QList<Qt::Key>{Qt::Key_End, Qt::Key_Down} << -1;
  // The list has 88 lines, so End reaches 87 and Up goes to 86.
  QTest::newRow("End, Up") << QList<Qt::Key>{Qt::Key_End, Qt::Key_Up} << 86;
  QTest::newRow("End, Home") << QList<Qt::Key>{Qt::Key_End, Qt::Key_Home} << 0;
}

void MainWindowTest::solutionListKeys() {
  QFETCH(QList<Qt::Key>, keys);
  QFETCH(int, row);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button3"));
  auto* list = window.Find<QListView>("ListBox3");
  const int rows = list->model()->rowCount();
  QCOMPARE(rows, 88);
  const QRect inside = list->viewport()->rect();
  // Counts up while the next line still lies wholly inside the viewport. It is measured before any
  // key is sent, since scrolling would change which lines are in view.
  int lastWhole = 0;
  while (inside.contains(list->visualRect(list->model()->index(lastWhole + 1, 0)))) ++lastWhole;
  // Guards the measurement itself. If the rectangles were wrong and the loop stopped at once, the
  // Page Down row would compare against a meaningless line.
  QVERIFY(lastWhole > 10);
  // Replaces the two markers by real lines: -1 becomes 87, and -2 becomes the measured line, which
  // depends on the font and the height of the list.
  const int expected = row == -1 ? rows - 1 : row == -2 ? lastWhole : row;

  // The focus is set without a click, as a click would already choose a line and shift the results
  // of the keys.
  list->setFocus();
  for (const Qt::Key key : keys) QTest::keyClick(list, key);
  QCOMPARE(list->currentIndex().row(), expected);
  // value(0) yields an invalid index with row -1 when nothing is selected, so an empty selection
  // fails the comparison and does not crash.
  QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), expected);
  // The line is in sight, and the list shows it where it says it is.
  const QRect place = list->visualRect(list->currentIndex());
  QVERIFY(inside.contains(place));
  // Asks the other way round: visualRect leads from the line to its place, indexAt from the place
  // to the line. Drawing and mouse clicks agree only if both match.
  QCOMPARE(list->indexAt(place.center()).row(), expected);
  QVERIFY(list->indexAt(QPoint(2, 2)).isValid());
  // A click on the line at the top of the list selects that line.
  const int top = list->indexAt(QPoint(2, 2)).row();
  testing::ClickLine(list, top);
  QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), top);
}

// Solves with another option first, so that there are results to clear. Neither end of the route
// has been chosen, and the solve then leaves the fields empty without showing a box.
void MainWindowTest::shortestRouteOptionOnlyClears() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QRadioButton>("RadioButton2"));
  Click(window.Find<QPushButton>("Button3"));
  const TResults solved = ReadResults(window);
  QCOMPARE(solved.Shortest, QStringLiteral("Start=>0=>1=>2=>3=>4"));

  Click(window.Find<QRadioButton>("RadioButton3"));
  QVERIFY(!window.Find<QRadioButton>("RadioButton2")->isChecked());
  Click(window.Find<QPushButton>("Button3"));
  QCOMPARE(ReadResults(window), (TResults{{}, {}, "", "", ""}));
  QVERIFY(window.Boxes.Shown().isEmpty());
}

// Results show the graph as it was at the last solve. Renaming a point, changing a length,
// creating a graph or loading the preset leaves them alone until "Solve" is clicked again.
void MainWindowTest::resultsStayAfterGraphCommands() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button3"));
  const TResults solved = ReadResults(window);
  QCOMPARE(solved.Solutions.size(), 88);

  testing::ClickLine(window.Find<QListView>("ListBox1"), 4);
  TypeText(window.Find<QLineEdit>("Edit5"), "Dach");
  Click(window.Find<QPushButton>("Button4"));
  testing::ClickLine(window.Find<QListView>("ListBox2"), 0);
  // A new length for connection 0 would change the total of 8, so the unchanged Edit8 proves that
  // nothing was worked out anew.
  TypeText(window.Find<QLineEdit>("Edit7"), "9");
  Click(window.Find<QPushButton>("Button2"));
  QCOMPARE(ReadResults(window), solved);
  Click(window.Find<QPushButton>("Button1"));
  QCOMPARE(ReadResults(window), solved);
  Click(window.Find<QPushButton>("Button5"));
  QCOMPARE(ReadResults(window), solved);
}

void MainWindowTest::handBuiltGraphByMouse() {
  TShownWindow window;
  // Three points and three connections, chosen on the scroll bars' arrows.
  auto* points = window.Find<QScrollBar>("ScrollBar1");
  auto* connections = window.Find<QScrollBar>("ScrollBar2");
  // Four pixels from the right end at half height lies on the arrow. For a bar of 145 by 17 that
  // is the point (141, 8).
  const QPoint rightArrow(points->width() - 4, points->height() / 2);
  // Each click moves a bar by one, so two clicks take both from 1 to 3.
  for (int click = 0; click < 2; ++click) {
    QTest::mouseClick(points, Qt::LeftButton, {}, rightArrow);
    QTest::mouseClick(connections, Qt::LeftButton, {}, rightArrow);
  }
  QCOMPARE(window.Find<QLineEdit>("Edit1")->text(), QStringLiteral("3"));
  QCOMPARE(window.Find<QLineEdit>("Edit2")->text(), QStringLiteral("3"));
  Click(window.Find<QPushButton>("Button1"));

  // Each entry holds the two ends and the length to type. One length is negative, which the field
  // and the search must accept.
  const char* const ends[][3] = {{"0", "1", "-2"}, {"1", "2", "3"}, {"0", "2", "1"}};
  auto* list = window.Find<QListView>("ListBox2");
  for (int line = 0; line < 3; ++line) {
    testing::ClickLine(list, line);
    TypeText(window.Find<QLineEdit>("Edit3"), ends[line][0]);
    TypeText(window.Find<QLineEdit>("Edit4"), ends[line][1]);
    TypeText(window.Find<QLineEdit>("Edit7"), ends[line][2]);
    Click(window.Find<QPushButton>("Button2"));
  }
  // The list shows a connection's number and ends but not its length.
  QCOMPARE(Lines(list), (QStringList{"0: 0 <=> 1", "1: 1 <=> 2", "2: 0 <=> 2"}));

  Click(window.Find<QRadioButton>("RadioButton2"));
  Click(window.Find<QPushButton>("Button3"));
  const TResults results = ReadResults(window);
  // Each pair of the three points is connected, so every order is a walk: 3 * 2 * 1 = 6.
  QCOMPARE(results.Solutions.size(), 6);
  QCOMPARE(results.Count, QStringLiteral("6"));
  // Start=>2=>0=>1 comes later with the same length -1 and does not replace it.
  QCOMPARE(results.Shortest, QStringLiteral("Start=>1=>0=>2"));
  // With the lengths 0-1 = -2, 1-2 = 3 and 0-2 = 1, the walk 1, 0, 2 adds up to -2 + 1 = -1. The
  // walk 0, 1, 2 gives 1, and 0, 2, 1 gives 4.
  QCOMPARE(results.Length, QStringLiteral("-1"));
  QVERIFY(window.Boxes.Shown().isEmpty());
}

// Loads, solves, changes the option and creates a graph without the mouse, each control being
// reached by Tab from wherever the focus is.
void MainWindowTest::keyboardOnlyRoad() {
  TShownWindow window;
  // The focus is looked up again for every key, because a key such as Tab moves it.
  const auto press = [](Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key);
  };
  // Presses Tab until the named control has the focus and returns whether it got there, leaving
  // the failure to the QVERIFY of the caller. The 30 steps exceed the 20 stops of a full round, so
  // a control that can be reached is found from any start.
  const auto tabTo = [&](const char* name) {
    for (int step = 0; step < 30 && QApplication::focusWidget() != window.Find<QWidget>(name);
         ++step) {
      press(Qt::Key_Tab);
    }
    return QApplication::focusWidget() == window.Find<QWidget>(name);
  };

  QVERIFY(tabTo("Button5"));
  press(Qt::Key_Space);
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).size(), 5);
  QVERIFY(tabTo("Button3"));
  press(Qt::Key_Space);
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("88"));

  // The arrow keys move the selection among the options.
  QVERIFY(tabTo("RadioButton1"));
  // Down moves to the next option and selects it too. From then on RadioButton2 is the option at
  // which Tab stops.
  press(Qt::Key_Down);
  QVERIFY(window.Find<QRadioButton>("RadioButton2")->isChecked());
  QVERIFY(tabTo("Button3"));
  press(Qt::Key_Space);
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("36"));

  // A count typed into its field and a graph made with "Create".
  QVERIFY(tabTo("ScrollBar1"));
  // Two steps to the right take the number of points from 1 to 3.
  press(Qt::Key_Right, 2);
  QVERIFY(tabTo("Edit2"));
  // The "3" replaces the "1" in the field. Were it added instead, the count would have two digits
  // and the check for three connections below would fail.
  QTest::keyClicks(QApplication::focusWidget(), "3");  // the field's text is selected on entry
  QVERIFY(tabTo("Button1"));
  press(Qt::Key_Space);
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).size(), 3);
  QCOMPARE(Lines(window.Find<QListView>("ListBox2")).size(), 3);
  QVERIFY(window.Boxes.Shown().isEmpty());
}

void MainWindowTest::resultFieldsShowTheirWholeText_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  const QString route =
      "Start=>Punkt0=>Punkt1=>Punkt2=>Punkt3=>Punkt4=>Punkt5=>Punkt6=>Punkt7=>Punkt8=>Punkt9";
  QTest::newRow("shortest walk") << "Edit9" << route;
  // Nine connections of length -5 add up to -45.
  QTest::newRow("its length") << "Edit8"
                              << "-45";
  // Points in a row can be walked from either end, which makes two walks. The first one, from
  // Punkt0, is kept as the shortest since both have the same length.
  QTest::newRow("count") << "Edit6"
                         << "2";
}

void MainWindowTest::resultFieldsShowTheirWholeText() {
  QFETCH(QString, field);
  QFETCH(QString, text);

  TShownWindow window;
  // Ten points in a row, far too long a walk for the field to show.
  ResetGraph(window.Store, 10, 9);
  // Connection number `point` joins a point to the next one. Ten points need nine connections, so
  // the last point adds none.
  for (std::int32_t point = 0; point < 10; ++point) {
    SetPointName(window.Store, point, "Punkt" + std::to_string(point));
    if (point < 9) UpdateConnection(window.Store, point, point, point + 1, -5);
  }
  // The store was changed directly and not through the controls, so the form has to be told to
  // show the new points.
  window.Form->RefreshLists();
  Click(window.Find<QRadioButton>("RadioButton2"));
  Click(window.Find<QPushButton>("Button3"));

  auto* shown = window.Find<QLineEdit>(qPrintable(field));
  QCOMPARE(shown->text(), text);
  // A disabled field takes no focus and cannot be scrolled with the keyboard. The tooltip, the
  // description and the context menu therefore have to give access to the whole text.
  QVERIFY(!shown->isEnabled());
  QCOMPARE(shown->toolTip(), text);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->text(QAccessible::Description), text);

  // The context menu's "Kopieren" puts the whole text on the clipboard.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  QStringList items;
  // Scheduled before the click, so that the menu is handled even if the click does not return
  // while it is open. If no menu appears, `items` stays empty and the comparison below fails.
  QTimer::singleShot(50, [&items] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (const QAction* item : menu->actions()) items << item->text();
    QAction* copy = menu->actions().value(0);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
  });
  // Through the window, as the platform delivers the click: the field itself is disabled.
  QTest::mouseClick(window.Form->windowHandle(), Qt::RightButton, {},
                    shown->mapTo(window.Form.get(), shown->rect().center()));
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QCOMPARE(items, QStringList{"Kopieren"});
  QCOMPARE(QGuiApplication::clipboard()->text(), text);
  QVERIFY(window.Boxes.Shown().isEmpty());
}

// The rows show the rule: a period is added when the last character sorts after it. The period has
// code 46, so "/" with 47 and "?" with 63 get one, while "-" with 45 and "," with 44 do not. A
// text that already ends in a period is kept.
void MainWindowTest::errorBoxText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letter at the end") << "Zeile kann nicht eingefügt werden"
                                     << "Zeile kann nicht eingefügt werden.";
  QTest::newRow("period at the end") << "Ende."
                                     << "Ende.";
  QTest::newRow("question mark sorts after the period") << "Wie?"
                                                        << "Wie?.";
  QTest::newRow("hyphen sorts before the period") << "a-"
                                                  << "a-";
  QTest::newRow("comma sorts before the period") << "a,"
                                                 << "a,";
  QTest::newRow("slash sorts after the period") << "a/"
                                                << "a/.";
  QTest::newRow("umlaut at the end") << "Grüße: ü"
                                     << "Grüße: ü.";
  // There is no last character to compare, and the text stays empty.
  QTest::newRow("empty") << ""
                         << "";
}

void MainWindowTest::errorBoxText() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QCOMPARE(ErrorBoxText(text), shown);
}

// Every text ends in a period, which errorBoxText shows is left as it is. The box can therefore be
// compared with the very text passed in.
void MainWindowTest::boxesBreakLongWords_data() {
  QTest::addColumn<QString>("text");
  const QString folder = QStringLiteral("/tmp/ein-ordner/noch-einer/und-ein-weiterer/");
  QTest::newRow("a path") << folder + QStringLiteral("datei.kfg: the end 5 names no point.");
  // The 240 letters in a row offer no place to break, unlike the path in front of them.
  QTest::newRow("a file name longer than a line")
      << folder + QString(240, QLatin1Char('W')) + QStringLiteral(".graphml: cannot write file.");
  // Each of the 60 repeated characters lies above 65535 and takes two QChars. A break placed
  // between its two halves would damage the character.
  QTest::newRow("beyond the first 65536 characters")
      << QString(120, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F98A").repeated(60) +
             QStringLiteral(" ende.");
}

// A word too long for a line of a box breaks where it must: the box stays on the screen,
// and its text is what was said, without a character added, for assistive tools and
// Ctrl+C as for the eye.
void MainWindowTest::boxesBreakLongWords() {
  QFETCH(QString, text);
  TShownWindow window;
  // Starts as false, so the test also fails if the function below is never called.
  bool everyLineShown = false;
  // Has to be set before the box is opened. The layout of the label can be measured just while the
  // box is on screen.
  window.Boxes.WhileShown([&everyLineShown](QMessageBox& box) {
    // The name that Qt's QMessageBox gives to the label of its text. If it is not found, the null
    // check makes the test fail.
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // heightForWidth gives the height the wrapped text needs at the present width. If that exceeds
    // the label's height, the last lines are cut off.
    everyLineShown = label != nullptr && label->isVisible() &&
                     label->heightForWidth(label->width()) <= label->height();
  });
  ShowErrorBox(window.Form.get(), text);
  QCOMPARE(window.Boxes.Shown().size(), 1);
  const TShownBox& box = window.Boxes.Shown().front();
  QCOMPARE(box.Text, text);
  QVERIFY(box.FitsTheScreen);
  QVERIFY(everyLineShown);
}

// Lets the solution list run out of room in the middle of a solve and checks three things: one
// error box appears, the lines found so far stay, and a later solve with enough room gives the
// full result.
void MainWindowTest::refusedLineShowsErrorBox() {
  TShownWindow window;
  auto* solutions = dynamic_cast<TSolutionListModel*>(window.Find<QListView>("ListBox3")->model());
  QVERIFY(solutions != nullptr);
  // Confirms the starting capacity, which is put back at the end to show that the refusal has no
  // lasting effect.
  QCOMPARE(solutions->CapacityBytes(), TSolutionListModel::DefaultCapacityBytes);
  // A list that shows a walk table refuses no line: the walks come one by one here.
  solutions->SetTableBytes(0);
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button3"));
  const TResults full = ReadResults(window);

  // Room for about half of the walks.
  solutions->SetCapacityBytes(solutions->UsedBytes() / 2);
  // The reduced capacity was taken from the space used by the first, complete solve, so this
  // second solve must hit the limit before its end.
  Click(window.Find<QPushButton>("Button3"));

  // Many walks no longer fit, yet one box appears in all, not one per refused line.
  QCOMPARE(window.Boxes.Shown().size(), 1);
  const testing::TShownBox& box = window.Boxes.Shown().first();
  QCOMPARE(box.Text, QStringLiteral("Zeile kann nicht eingefügt werden."));
  QCOMPARE(box.Icon, QMessageBox::Critical);
  QCOMPARE(box.Title, QStringLiteral("Kantenfuchs"));
  QCOMPARE(box.Buttons, QStringList{"OK"});
  QVERIFY(box.Centred);

  // The lines found before the refusal stay; the count was never written.
  const TResults cut = ReadResults(window);
  QVERIFY(!cut.Solutions.isEmpty());
  QVERIFY(cut.Solutions.size() < full.Solutions.size());
  // The shorter list must be the beginning of the full one, with the same numbers and the same
  // order.
  QCOMPARE(cut.Solutions, full.Solutions.mid(0, cut.Solutions.size()));
  QCOMPARE(cut.Count, QString());
  // section drops the number and ": " in front of the walk. When walking all connections, the
  // shortest walk follows the last line found, here the last one accepted.
  QCOMPARE(cut.Shortest, cut.Solutions.last().section(": ", 1));
  // The refusal interrupts the search in the middle of a walk, and the marks have to be taken back
  // on that way out too.
  QVERIFY(StoreIsClean(window.Store));

  // The program goes on: with room again the same graph solves in full.
  window.Boxes.Forget();
  solutions->SetCapacityBytes(TSolutionListModel::DefaultCapacityBytes);
  Click(window.Find<QPushButton>("Button3"));
  QCOMPARE(ReadResults(window), full);
  QVERIFY(window.Boxes.Shown().isEmpty());
}

void MainWindowTest::boxesTakeTheWindowsFont_data() {
  QTest::addColumn<bool>("error");
  QTest::newRow("message box") << false;
  QTest::newRow("error box") << true;
}

void MainWindowTest::boxesTakeTheWindowsFont() {
  QFETCH(bool, error);

  // A desktop style that, like several themes, puts icons on the buttons of dialogs.
  class TIconButtonsStyle : public QProxyStyle {
   public:
    using QProxyStyle::QProxyStyle;
    // Answers one hint itself and passes all others on, so the style otherwise looks and measures
    // like the one it wraps.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
      if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
      return QProxyStyle::styleHint(hint, option, widget, returned);
    }
  };
  // The name is kept and not the pointer, because setStyle deletes the style that was set before.
  const QString previousStyle = QApplication::style()->name();
  // The proxy takes ownership of the style passed to it, so it gets a newly created one and not
  // the style the application is using.
  QApplication::setStyle(new TIconButtonsStyle(QStyleFactory::create(previousStyle)));
  // A failing QCOMPARE returns from the test at once. The guards restore style and font on that
  // way out as well, and as they are declared before the window, they run after it is destroyed.
  const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(previousStyle); });
  // The application's font differs from the window's, as on most desktops.
  const QFont previousFont = QApplication::font();
  QFont desktopFont = previousFont;
  // Size 11 differs from the window's 8, so a box that took the font of the application would be
  // noticed.
  desktopFont.setPointSize(11);
  QApplication::setFont(desktopFont);
  const auto restoreFont = qScopeGuard([&] { QApplication::setFont(previousFont); });

  TShownWindow window;
  if (error) {
    auto* solutions =
        dynamic_cast<TSolutionListModel*>(window.Find<QListView>("ListBox3")->model());
    // Loaded for the error row alone. Without a graph, "Solve" shows the plain message, which is
    // the other row.
    Click(window.Find<QPushButton>("Button5"));
    solutions->SetTableBytes(0);  // walks one by one, which the budget can refuse
    // Too little for the walks of the preset, so the solve ends in the error box.
    solutions->SetCapacityBytes(40);
  }
  Click(window.Find<QPushButton>("Button3"));

  QCOMPARE(window.Boxes.Shown().size(), 1);
  const testing::TShownBox& box = window.Boxes.Shown().first();
  QCOMPARE(box.Icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
  const QFont windowFont = window.Form->font();
  QCOMPARE(windowFont.pointSize(), 8);
  QCOMPARE(box.Font, windowFont);
  QCOMPARE(box.TextFont, windowFont);
  // A list with one entry checks the number of buttons as well as the font.
  QCOMPARE(box.ButtonFonts, QList<QFont>{windowFont});
  // The button has no icon even though the style asks for icons in dialogs.
  QCOMPARE(box.ButtonIconsNull, QList<bool>{true});
}

void MainWindowTest::closeEndsProgram() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  // "Program" › "Close" by its access keys, once the event loop of the program runs.
  QTimer::singleShot(0, window.Form.get(), [&window] {
    // Alt+P opens the menu and C chooses "Close". If no menu opens, the second key is not sent,
    // and the timer below ends the test.
    QTest::keyClick(window.Form.get(), Qt::Key_P, Qt::AltModifier);
    if (QApplication::activePopupWidget() != nullptr) {
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
    }
  });
  // A way out if closing does not end the event loop: after ten seconds the loop exits with 1, so
  // the comparison below fails and the test run does not hang.
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [] { QApplication::exit(1); });
  giveUp.start(10'000);

  // Runs until the program ends. The value 0 stands for the normal end by "Close", since the timer
  // would give 1.
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!window.Form->isVisible());
  QVERIFY(window.Boxes.Shown().isEmpty());
}

}  // namespace kantenfuchs

// Supplies main with a QApplication, which the widgets need, and runs the slots of the class.
QTEST_MAIN(kantenfuchs::MainWindowTest)
#include "main_window_test.moc"
