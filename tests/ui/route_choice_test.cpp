// The choice of a and b for the route search: the two drop-down lists, the option they
// select, the routes solved and shown, and the lists following every change of the graph.
#include <QAccessible>
#include <QComboBox>

#include "drawing/graph_drawing.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// Chooses entry `row` of `choice` as a user does: with the mouse in the open list, or
/// with the arrow keys on the closed one.
void Choose(QComboBox* choice, int row, bool byMouse) {
  if (byMouse) {
    choice->showPopup();
    QAbstractItemView* view = choice->view();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_VERIFY(!view->isVisible());
    return;
  }
  choice->setFocus();
  QTest::keyClick(choice, Qt::Key_Home);
  for (int i = 0; i < row; ++i) QTest::keyClick(choice, Qt::Key_Down);
}

/// The texts of what labels `accessible` through the labelled-by relation: its label, then
/// the group box it stands in.
QStringList LabelsOf(QAccessibleInterface* accessible) {
  QStringList labels;
  for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
    labels << label->text(QAccessible::Name);
  }
  return labels;
}

QStringList Entries(const QComboBox* choice) {
  QStringList entries;
  for (int i = 0; i < choice->count(); ++i) entries << choice->itemText(i);
  return entries;
}

}  // namespace

class RouteChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void choosingSelectsTheOptionAndSolvesRoutes_data();
  void choosingSelectsTheOptionAndSolvesRoutes();
  void choicesFollowTheGraph();
  void screenReadersListAndOpenTheChoices_data();
  void screenReadersListAndOpenTheChoices();
  void removedPointFallsBackToNone_data();
  void removedPointFallsBackToNone();
  void refillingSelectsNoOption();
  void withAnEndUnchosenTheOptionOnlyClears_data();
  void withAnEndUnchosenTheOptionOnlyClears();
};

void RouteChoiceTest::choosingSelectsTheOptionAndSolvesRoutes_data() {
  QTest::addColumn<bool>("byMouse");
  QTest::newRow("mouse") << true;
  QTest::newRow("keyboard") << false;
}

void RouteChoiceTest::choosingSelectsTheOptionAndSolvesRoutes() {
  QFETCH(bool, byMouse);
  TShownWindow window;
  auto* from = window.Find<QComboBox>("ComboBox1");
  auto* to = window.Find<QComboBox>("ComboBox2");
  QCOMPARE(from->accessibleName(), QStringLiteral("von a"));
  QCOMPARE(to->accessibleName(), QStringLiteral("nach b"));
  QCOMPARE(Entries(from), QStringList{QStringLiteral("–")});

  Click(window.Find<QPushButton>("Button5"));
  QCOMPARE(Entries(to), (QStringList{QStringLiteral("–"), "0: 0", "1: 1", "2: 2", "3: 3", "4: 4"}));
  Choose(from, 1, byMouse);
  QVERIFY(window.Find<QRadioButton>("RadioButton3")->isChecked());
  QVERIFY(!window.Find<QRadioButton>("RadioButton1")->isChecked());
  Choose(to, 5, byMouse);
  QCOMPARE(from->currentText(), QStringLiteral("0: 0"));
  QCOMPARE(to->currentText(), QStringLiteral("4: 4"));
  // A screen reader hears each list as Qt's drop-down lists speak: the point chosen, and
  // the caption through the label that names it.
  for (const auto& [choice, name] : {std::pair{from, "von a"}, std::pair{to, "nach b"}}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(choice);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Value), choice->currentText());
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    QCOMPARE(LabelsOf(accessible), (QStringList{QString::fromUtf8(name), "4.Schritt - Lösung"}));
  }

  Click(window.Find<QPushButton>("Button3"));
  const QStringList lines = Lines(window.Find<QListView>("ListBox3"));
  QCOMPARE(lines.size(), 10);
  QCOMPARE(lines.front(), QStringLiteral("0: Start=>0=>1=>2=>3=>4"));
  QCOMPARE(lines.back(), QStringLiteral("9: Start=>0=>3=>4"));
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("10"));
  QCOMPARE(window.Find<QLineEdit>("Edit9")->text(), QStringLiteral("Start=>0=>2=>4"));
  QCOMPARE(window.Find<QLineEdit>("Edit8")->text(), QStringLiteral("2"));
  QCOMPARE(Lines(window.Find<QListView>("ListBox4")), QStringList{"0"});

  // The drawing marks a and b and traces the shortest route, then a selected one.
  auto* drawing = window.Find<TGraphDrawing>("GraphDrawing");
  QCOMPARE(drawing->MarkedRouteEnds(), std::make_pair(0, 4));
  QCOMPARE(drawing->TracedConnections(), (std::vector<std::int32_t>{1, 6}));
  ClickLine(window.Find<QListView>("ListBox3"), 9);
  QCOMPARE(drawing->TracedConnections(), (std::vector<std::int32_t>{2, 7}));
  QVERIFY(drawing->accessibleDescription().contains(QStringLiteral("Von a: 0. Nach b: 4")));
}

void RouteChoiceTest::screenReadersListAndOpenTheChoices_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<QString>("label");
  QTest::newRow("von a") << "ComboBox1"
                         << "von a";
  QTest::newRow("nach b") << "ComboBox2"
                          << "nach b";
}

// Assistive technology reaches the drop-down lists through Qt's own interface of a combo
// box: it lists their entries, sees them open and closed, can open them, hears the point
// chosen (its name, as a combo box is named on this platform, and its value) and the
// caption through the label that names it.
void RouteChoiceTest::screenReadersListAndOpenTheChoices() {
  QFETCH(QString, choice);
  QFETCH(QString, label);
  TShownWindow window;
  OpenExample(window, QStringLiteral("Königsberger Brücken"));
  auto* box = window.Find<QComboBox>(choice.toLatin1().constData());
  Choose(box, 3, false);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::ComboBox);
  QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("2: Südufer"));
  QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("2: Südufer"));
  QCOMPARE(LabelsOf(accessible), (QStringList{label, QStringLiteral("4.Schritt - Lösung")}));

  // The entries, "–" and one per point, as the items of the list inside.
  QCOMPARE(accessible->childCount(), 1);
  QAccessibleInterface* entries = accessible->child(0);
  QVERIFY(entries != nullptr);
  QCOMPARE(entries->role(), QAccessible::List);
  QStringList read;
  for (int i = 0; i < entries->childCount(); ++i)
    read << entries->child(i)->text(QAccessible::Name);
  QCOMPARE(read, (QStringList{QStringLiteral("–"), "0: Kneiphof", "1: Nordufer", "2: Südufer",
                              "3: Lomse"}));

  // Closed, it can be opened, by the action a screen reader offers.
  QVERIFY(accessible->state().expandable);
  QVERIFY(!accessible->state().expanded);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  QVERIFY(actions != nullptr);
  QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  QTRY_VERIFY(box->view()->isVisible());
  QVERIFY(accessible->state().expanded);
  box->hidePopup();
  QTRY_VERIFY(!box->view()->isVisible());
}

void RouteChoiceTest::choicesFollowTheGraph() {
  TShownWindow window;
  auto* from = window.Find<QComboBox>("ComboBox1");
  auto* to = window.Find<QComboBox>("ComboBox2");
  Click(window.Find<QPushButton>("Button5"));
  Choose(from, 5, false);  // 4
  Choose(to, 2, false);    // 1

  // A rename shows in the entries; the choice stays on its point.
  ClickLine(window.Find<QListView>("ListBox1"), 4);
  PasteText(window.Find<QLineEdit>("Edit5"), QStringLiteral("Dach"));
  Click(window.Find<QPushButton>("Button4"));
  QCOMPARE(from->currentText(), QStringLiteral("4: Dach"));
  QCOMPARE(to->currentText(), QStringLiteral("1: 1"));

  // "Create" with three points: point 4 is gone, so a falls back to "–"; point 1 stays.
  SetCount(window.Find<QScrollBar>("ScrollBar1"), 3);
  Click(window.Find<QPushButton>("Button1"));
  QCOMPARE(Entries(from), (QStringList{QStringLiteral("–"), "0: 0", "1: 1", "2: 2"}));
  QCOMPARE(from->currentIndex(), 0);
  QCOMPARE(to->currentText(), QStringLiteral("1: 1"));
  QCOMPARE(window.Find<TGraphDrawing>("GraphDrawing")->MarkedRouteEnds(), std::make_pair(-1, 1));

  // The preset brings five points back; the choices made since stay as they are.
  Click(window.Find<QPushButton>("Button5"));
  QCOMPARE(from->count(), 6);
  QCOMPARE(from->currentIndex(), 0);
  QCOMPARE(to->currentText(), QStringLiteral("1: 1"));
}

void RouteChoiceTest::removedPointFallsBackToNone_data() {
  QTest::addColumn<int>("chosen");  // a point of the preset
  QTest::addColumn<int>("points");  // "Create" with this many
  QTest::addColumn<QString>("shown");
  QTest::newRow("beyond the new points") << 4 << 3 << "–";
  QTest::newRow("just beyond the new points") << 3 << 3 << "–";
  QTest::newRow("the last point kept") << 2 << 3 << "2: 2";
  QTest::newRow("one point left, point 1 chosen") << 1 << 1 << "–";
  QTest::newRow("one point left, point 0 chosen") << 0 << 1 << "0: 0";
}

// "Create" keeps a chosen point that is still there and drops one that is not.
void RouteChoiceTest::removedPointFallsBackToNone() {
  QFETCH(int, chosen);
  QFETCH(int, points);
  QFETCH(QString, shown);
  TShownWindow window;
  auto* from = window.Find<QComboBox>("ComboBox1");
  auto* to = window.Find<QComboBox>("ComboBox2");
  Click(window.Find<QPushButton>("Button5"));
  Choose(from, chosen + 1, false);
  Choose(to, 1, false);  // point 0, which every graph keeps
  SetCount(window.Find<QScrollBar>("ScrollBar1"), points);
  Click(window.Find<QPushButton>("Button1"));
  QCOMPARE(from->count(), points + 1);
  QCOMPARE(from->currentText(), shown);
  const bool dropped = shown == QStringLiteral("–");
  QCOMPARE(from->currentIndex(), dropped ? 0 : chosen + 1);
  QCOMPARE(to->currentText(), QStringLiteral("0: 0"));
  QCOMPARE(window.Find<TGraphDrawing>("GraphDrawing")->MarkedRouteEnds(),
           std::make_pair(dropped ? -1 : chosen, 0));
}

// Only the user's choice selects the third option; the lists being refilled do not.
void RouteChoiceTest::refillingSelectsNoOption() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Choose(window.Find<QComboBox>("ComboBox1"), 1, false);
  Click(window.Find<QRadioButton>("RadioButton1"));
  QCOMPARE(window.Find<TGraphDrawing>("GraphDrawing")->MarkedRouteEnds(), std::make_pair(-1, -1));
  Click(window.Find<QPushButton>("Button5"));
  QVERIFY(window.Find<QRadioButton>("RadioButton1")->isChecked());
  QVERIFY(!window.Find<QRadioButton>("RadioButton3")->isChecked());
}

void RouteChoiceTest::withAnEndUnchosenTheOptionOnlyClears_data() {
  QTest::addColumn<int>("fromRow");
  QTest::addColumn<int>("toRow");
  QTest::newRow("no a") << 0 << 5;
  QTest::newRow("no b") << 1 << 0;
  QTest::newRow("neither") << 0 << 0;
}

void RouteChoiceTest::withAnEndUnchosenTheOptionOnlyClears() {
  QFETCH(int, fromRow);
  QFETCH(int, toRow);
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QRadioButton>("RadioButton2"));
  Click(window.Find<QPushButton>("Button3"));  // earlier results: the point walks
  Click(window.Find<QRadioButton>("RadioButton3"));
  Choose(window.Find<QComboBox>("ComboBox1"), fromRow, false);
  Choose(window.Find<QComboBox>("ComboBox2"), toRow, false);
  Click(window.Find<QPushButton>("Button3"));
  QVERIFY(Lines(window.Find<QListView>("ListBox3")).isEmpty());
  QVERIFY(Lines(window.Find<QListView>("ListBox4")).isEmpty());
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QString());
  QCOMPARE(window.Find<QLineEdit>("Edit9")->text(), QString());
  QCOMPARE(window.Find<QLineEdit>("Edit8")->text(), QString());
  QVERIFY(window.Boxes.Shown().isEmpty());
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::RouteChoiceTest)
#include "route_choice_test.moc"
