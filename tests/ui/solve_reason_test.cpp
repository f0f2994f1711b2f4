// Why the count is what it is: the reason under "Solve" after each solve, and the degrees
// with the odd points marked in both drawings.
#include <QAccessible>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTextDocument>

#include "controls/reason_label.h"
#include "drawing/graph_drawing.h"
#include "drawing/graph_drawing_sizes.h"
#include "drawing/picture_window.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

QString Description(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

TReasonLabel* Reason(const TShownWindow& window) {
  return window.Find<TReasonLabel>("ReasonLabel");
}

/// Solves by `option` and gives the reason's whole text.
QString SolveBy(const TShownWindow& window, const char* option) {
  Click(window.Find<QRadioButton>(option));
  Click(window.Find<QPushButton>("Button3"));
  return Reason(window)->Reason();
}

}  // namespace

class SolveReasonTest : public QObject {
  Q_OBJECT

 private slots:
  void reasonFollowsEachSolve_data();
  void reasonFollowsEachSolve();
  void reasonFitsItsFreeSpace();
  void reasonRefitsWhenItsBoxChanges();
  void routeReasonNamesAAndB();
  void aRefusedGraphHasNoReason();
  void aConnectionToItselfIsNamed();
  void aCancelledSolveClaimsNoSearchOfAll();
  void degreesInBothDrawings();
  void pictureShowsAReasonOnlyWhenThereIsOne();
};

void SolveReasonTest::reasonFollowsEachSolve_data() {
  QTest::addColumn<QString>("example");
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("reason");
  QTest::newRow("Königsberg, every connection")
      << "Königsberger Brücken"
      << "RadioButton1"
      << "Keine Wege: 4 Punkte haben ungeraden Grad (Kneiphof 5, Nordufer 3, Südufer 3, Lomse "
         "3). Ein Weg über alle Verbindungen braucht 0 oder 2 solche Punkte.";
  QTest::newRow("the house, every connection")
      << "Haus vom Nikolaus"
      << "RadioButton1"
      << "Zwei Punkte haben ungeraden Grad (0 3, 1 3): Jeder Weg über alle Verbindungen "
         "beginnt an einem von ihnen und endet am anderen. Rückwärts gegangen ist jeder Weg ein "
         "anderer der Liste: 88 = 2 · 44, die Hälfte beginnt an 0, die andere an 1.";
  QTest::newRow("the Raute, every point")
      << "Raute (zwei ungerade Punkte)"
      << "RadioButton2"
      << "Jeder gefundene Weg besucht alle 4 Punkte genau einmal. Rückwärts gegangen ist jeder "
         "Weg ein anderer der Liste: 12 = 2 · 6.";
  QTest::newRow("the Windmühle, every point")
      << "Windmühle (drei Dreiecke an einem Punkt)"
      << "RadioButton2"
      << "Keine Wege: Ohne Punkt Mitte zerfällt der Graph in 3 Teile. Ein Weg durch alle "
         "Punkte geht nur einmal durch Mitte und verbindet so höchstens zwei davon.";
}

void SolveReasonTest::reasonFollowsEachSolve() {
  QFETCH(QString, example);
  QFETCH(QString, option);
  QFETCH(QString, reason);
  TShownWindow window;
  OpenExample(window, example);
  QCOMPARE(Reason(window)->Reason(), QString());
  QCOMPARE(SolveBy(window, option.toLatin1().constData()), reason);
  TReasonLabel* label = Reason(window);
  QCOMPARE(label->accessibleName(), QStringLiteral("Begründung"));
  QCOMPARE(Description(label), reason);
  QCOMPARE(label->toolTip(), reason);
  // The reason stays with its solve: editing the graph leaves it, the next solve replaces it.
  Click(window.Find<QPushButton>("Button5"));
  QCOMPARE(label->Reason(), reason);
  QVERIFY(SolveBy(window, "RadioButton1").startsWith(QStringLiteral("Zwei Punkte")));
}

void SolveReasonTest::reasonFitsItsFreeSpace() {
  TShownWindow window;
  OpenExample(window, QStringLiteral("Königsberger Brücken"));
  SolveBy(window, "RadioButton1");
  TReasonLabel* label = Reason(window);
  // At the window's own size the whole reason is shown: beside "Solve", then on below the
  // count and the length.
  QCOMPARE(label->text(), label->Reason());
  // It takes free space only: no control of step 4 overlaps where it writes.
  const QRegion writes = label->TextRegion().translated(label->pos());
  for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == label || !other->isVisible()) continue;
    QVERIFY2(!writes.intersects(other->geometry()), qPrintable(other->objectName()));
  }
  QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
  // A click beside it, on the count, reaches the count.
  QCOMPARE(label->parentWidget()->childAt(window.Find<QWidget>("Edit6")->geometry().center()),
           window.Find<QWidget>("Edit6"));
}

void SolveReasonTest::reasonRefitsWhenItsBoxChanges() {
  TShownWindow window;
  OpenExample(window, QStringLiteral("Königsberger Brücken"));
  SolveBy(window, "RadioButton1");
  TReasonLabel* label = Reason(window);
  const QSize given = label->size();
  QCOMPARE(label->text(), label->Reason());
  // A box too small cuts it after whole words, marked; the box it had shows it whole again.
  label->resize(given.width() / 2, given.height());
  const QString cut = label->text();
  QVERIFY2(cut.endsWith(QStringLiteral(" …")), qPrintable(cut));
  QVERIFY(label->Reason().startsWith(cut.chopped(2)));
  label->resize(given);
  QCOMPARE(label->text(), label->Reason());
}

void SolveReasonTest::routeReasonNamesAAndB() {
  TShownWindow window;
  OpenExample(window, QStringLiteral("Haus vom Nikolaus"));
  ChooseRow(window, "ComboBox1", 2);  // a: point 1
  ChooseRow(window, "ComboBox2", 5);  // b: point 4
  QCOMPARE(SolveBy(window, "RadioButton3"),
           QStringLiteral("4 ist von 1 aus zu erreichen; jeder Weg bleibt in ihrem Teil."));
}

void SolveReasonTest::aRefusedGraphHasNoReason() {
  TShownWindow window;
  OpenExample(window, QStringLiteral("Königsberger Brücken"));
  SolveBy(window, "RadioButton1");
  QVERIFY(!Reason(window)->Reason().isEmpty());
  // "Create" leaves connections without ends: the solve refuses the graph, and says no reason.
  Click(window.Find<QPushButton>("Button1"));
  SolveBy(window, "RadioButton1");
  QCOMPARE(window.Boxes.Texts().size(), 1);
  QCOMPARE(Reason(window)->Reason(), QString());
  QCOMPARE(Reason(window)->text(), QString());
}

// "SAVE" takes only the ends that are points, so that 7 and 0 on a connection from 0 to 1
// leave it from 0 to 0: the solve refuses the graph with its message, which names nothing,
// and the reason names the connection, with the point it counts at twice.
void SolveReasonTest::aConnectionToItselfIsNamed() {
  TShownWindow window;
  BuildGraph(window, 3, {{0, 1}, {1, 2}, {0, 1}});
  ClickLine(window.Find<QListView>("ListBox1"), 0);
  TypeText(window.Find<QLineEdit>("Edit5"), QStringLiteral("Insel"));
  Click(window.Find<QPushButton>("Button4"));
  ClickLine(window.Find<QListView>("ListBox2"), 2);
  TypeText(window.Find<QLineEdit>("Edit3"), QStringLiteral("7"));
  TypeText(window.Find<QLineEdit>("Edit4"), QStringLiteral("0"));
  Click(window.Find<QPushButton>("Button2"));
  QCOMPARE(Lines(window.Find<QListView>("ListBox2")).value(2), QStringLiteral("2: 0 <=> 0"));
  for (const char* option : {"RadioButton1", "RadioButton2"}) {
    window.Boxes.Forget();
    QCOMPARE(SolveBy(window, option),
             QStringLiteral("Verbindung 2 führt von Insel zu Insel zurück: Eine Verbindung "
                            "braucht zwei verschiedene Punkte."));
    QCOMPARE(window.Boxes.Texts(), QStringList{QStringLiteral("Überprüfen sie ihre Verbindungen")});
  }
  // The degrees count it at both its ends: 1 from the connection to 1, and 2 from it.
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  picture->Degrees()->click();
  QCOMPARE(picture->Drawing()->ShownName(0), QStringLiteral("Insel (3)"));
  QCOMPARE(picture->Reason()->text(), Reason(window)->Reason());
}

void SolveReasonTest::aCancelledSolveClaimsNoSearchOfAll() {
  // Two points joined to each of four others: nothing in the shape rules out a walk
  // through every point, and the complete search finds none.
  TShownWindow window;
  BuildGraph(window, 6, {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
  QCOMPARE(SolveBy(window, "RadioButton2"),
           QStringLiteral("Keine Wege: Kein Weg besucht jeden Punkt genau einmal; die Suche hat "
                          "alle Möglichkeiten geprüft."));
  // Had the user cancelled before the end, the count would carry its mark, and the search
  // proves nothing about the walks it did not try.
  auto* count = window.Find<QLineEdit>("Edit6");
  count->setText(QStringLiteral("0+"));
  window.Form->ShowReason();
  QCOMPARE(Reason(window)->Reason(), QString());
}

void SolveReasonTest::degreesInBothDrawings() {
  TShownWindow window;
  OpenExample(window, QStringLiteral("Königsberger Brücken"));
  const QString reason = SolveBy(window, "RadioButton1");
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  picture->resize(900, 700);
  TGraphDrawing* small = window.Find<TGraphDrawing>("GraphDrawing");
  TGraphDrawing* big = picture->Drawing();
  QCheckBox* degrees = picture->Degrees();
  QCOMPARE(degrees->accessibleName(), QStringLiteral("Grade"));
  QVERIFY(!small->DegreesShown() && !big->DegreesShown());
  QVERIFY(!picture->Reason()->isVisible());
  const QString plainName = big->ShownName(0);

  degrees->click();
  for (TGraphDrawing* drawing : {small, big}) {
    QVERIFY(drawing->DegreesShown());
    QCOMPARE(drawing->ShownName(0), QStringLiteral("Kneiphof (5)"));
    QCOMPARE(drawing->ShownName(3), QStringLiteral("Lomse (3)"));
    QVERIFY2(Description(drawing).contains(
                 QStringLiteral("Ungerader Grad: Kneiphof 5, Nordufer 3, Südufer 3, Lomse 3")),
             qPrintable(Description(drawing)));
  }
  QVERIFY(picture->Reason()->isVisible());
  QCOMPARE(picture->Reason()->text(), reason);

  // The odd points carry a diamond in a colour of their own; the names' boxes grew with
  // the degrees and still cover no mark.
  QImage image(big->size(), QImage::Format_ARGB32);
  big->render(&image);
  const auto oddColourNear = [&](std::size_t point) {
    const QPointF at = big->PointPlace(point);
    const qreal r = OddMarkRadius * big->Zoom();
    // Halfway along the diamond's edge from its top corner to its right one.
    const QPoint probe = (at + QPointF(r / 2, -r / 2)).toPoint();
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        const QColor seen = image.pixelColor(probe + QPoint(dx, dy));
        if (std::abs(seen.red() - OddColour.red()) < 40 &&
            std::abs(seen.green() - OddColour.green()) < 40 &&
            std::abs(seen.blue() - OddColour.blue()) < 40) {
          return true;
        }
      }
    }
    return false;
  };
  for (std::size_t p = 0; p < 4; ++p) QVERIFY2(oddColourNear(p), qPrintable(QString::number(p)));

  degrees->click();
  QVERIFY(!small->DegreesShown() && !big->DegreesShown());
  QCOMPARE(big->ShownName(0), plainName);
  QVERIFY(!picture->Reason()->isVisible());

  // An even point gets no diamond: the house's point 2 has four connections.
  Click(window.Find<QPushButton>("Button5"));
  degrees->click();
  QImage house(big->size(), QImage::Format_ARGB32);
  big->render(&house);
  image = house;
  QVERIFY(oddColourNear(0));
  QVERIFY(!oddColourNear(2));
  // A solve while the picture is open gives it the new reason.
  const QString houseReason = SolveBy(window, "RadioButton1");
  QVERIFY(houseReason.startsWith(QStringLiteral("Zwei Punkte")));
  QCOMPARE(picture->Reason()->text(), houseReason);
  QVERIFY(picture->Reason()->isVisible());
}

void SolveReasonTest::pictureShowsAReasonOnlyWhenThereIsOne() {
  TShownWindow window;
  OpenExample(window, QStringLiteral("Windmühle (drei Dreiecke an einem Punkt)"));
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  picture->resize(900, 700);
  TGraphDrawing* small = window.Find<TGraphDrawing>("GraphDrawing");
  // Before any solve there is no reason to show beside the degrees.
  picture->Degrees()->click();
  QVERIFY(!picture->Reason()->isVisible());
  for (TGraphDrawing* drawing : {small, picture->Drawing()}) {
    QCOMPARE(drawing->ShownName(0), QStringLiteral("Mitte (6)"));
    QVERIFY2(Description(drawing).contains(QStringLiteral("Kein Punkt hat ungeraden Grad")),
             qPrintable(Description(drawing)));
  }
  const QString reason = SolveBy(window, "RadioButton2");
  QVERIFY(reason.startsWith(QStringLiteral("Keine Wege: Ohne Punkt Mitte")));
  QVERIFY(picture->Reason()->isVisible());
  QCOMPARE(picture->Reason()->text(), reason);
  // A graph the solve refuses takes the reason away again.
  Click(window.Find<QPushButton>("Button1"));
  SolveBy(window, "RadioButton1");
  QCOMPARE(Reason(window)->Reason(), QString());
  QVERIFY(!picture->Reason()->isVisible());
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::SolveReasonTest)
#include "solve_reason_test.moc"
