// Plays scripts of gestures and keys on the picture window, as a user would, for the tests
// of drawing and of the lesson held in the picture.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "document/undo_history.h"
#include "drawing/drawing_mode.h"
#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "window_driver.h"

namespace kantenfuchs::testing {

/// The picture window of `window`, opened by its menu entry, with the drawing mode on or off.
inline TPictureWindow* OpenDrawing(const TShownWindow& window, bool drawingMode = true) {
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  if (picture == nullptr) qFatal("the menu entry opened no picture window");
  picture->resize(800, 640);
  QApplication::setActiveWindow(picture);
  if (!QTest::qWaitForWindowActive(picture)) qWarning("the picture window did not become active");
  // The picture of an empty graph opens in the drawing mode by itself.
  if (picture->Mode()->IsActive() != drawingMode) {
    QTest::keyClick(picture, Qt::Key_E, Qt::ControlModifier);
  }
  picture->Drawing()->setFocus();
  return picture;
}

inline QPoint AtFraction(const TGraphDrawing* drawing, qreal x, qreal y) {
  const QRectF frame = drawing->PlacingFrame();
  return (frame.topLeft() + QPointF(x, y) * frame.width()).toPoint();
}

inline void Drag(TGraphDrawing* drawing, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
  QTest::mousePress(drawing, Qt::LeftButton, keys, from);
  QTest::mouseMove(drawing, (from + to) / 2);
  QTest::mouseMove(drawing, to);
  QTest::mouseRelease(drawing, Qt::LeftButton, keys, to);
}

/// Plays a script of gestures on the picture, steps parted by ";":
///   H          the form's "Haus vom Nikolaus"
///   p X Y      a click at the fraction X, Y of the placing frame
///   j A B      a drag from point A to point B
///   J A X Y    a drag from point A to the fraction X, Y
///   s A        a click on point A;  c K  a click on the middle of connection K
///   d A        a double-click on point A
///   k KEY      a key by its name (Delete, F2, PgDown, Ctrl+Z …) to what has the keyboard
///   M N        the picture's method N (1 to 3);  R N  the form's option RadioButtonN
///   W N        walk number N typed into the picture's field, and Enter
///   t TEXT     typing TEXT into what has the keyboard
///   m NAME     the entry NAME of the selection's context menu, opened by Shift+F10
///   u          undo, by the main window's history
inline void Play(const TShownWindow& window, TPictureWindow* picture, const QString& script) {
  TGraphDrawing* drawing = picture->Drawing();
  for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
    const QStringList words = step.trimmed().split(u' ');
    const QString& what = words[0];
    const auto number = [&](int i) { return words[i].toDouble(); };
    const auto point = [&](int i) {
      return drawing->PointPlace(static_cast<std::size_t>(words[i].toInt())).toPoint();
    };
    if (what == u"H") {
      Click(window.Find<QPushButton>("Button5"));
    } else if (what == u"p") {
      QTest::mouseClick(drawing, Qt::LeftButton, {}, AtFraction(drawing, number(1), number(2)));
    } else if (what == u"j") {
      Drag(drawing, point(1), point(2));
    } else if (what == u"J") {
      Drag(drawing, point(1), AtFraction(drawing, number(2), number(3)));
    } else if (what == u"s") {
      QTest::mouseClick(drawing, Qt::LeftButton, {}, point(1));
    } else if (what == u"c") {
      const auto middle = drawing->ConnectionMiddle(static_cast<std::size_t>(words[1].toInt()));
      QVERIFY(middle.has_value());
      QTest::mouseClick(drawing, Qt::LeftButton, {}, middle->toPoint());
    } else if (what == u"d") {
      QTest::mouseDClick(drawing, Qt::LeftButton, {}, point(1));
    } else if (what == u"k") {
      static const QMap<QString, Qt::Key> keys{
          {QStringLiteral("Delete"), Qt::Key_Delete}, {QStringLiteral("F2"), Qt::Key_F2},
          {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Escape"), Qt::Key_Escape},
          {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Backtab"), Qt::Key_Backtab},
          {QStringLiteral("Insert"), Qt::Key_Insert}};
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : drawing;
      if (keys.contains(words[1])) {
        QTest::keyClick(target, keys[words[1]]);
      } else {
        // Any other key by its name: "F5", "PgDown", "Ctrl+Z".
        const QKeySequence sequence = QKeySequence::fromString(words[1]);
        QVERIFY2(sequence.count() == 1, qPrintable(step));
        const QKeyCombination key = sequence[0];
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
      }
    } else if (what == u"M") {
      Click(picture->findChild<QAbstractButton*>(QStringLiteral("PictureMethod") + words[1]));
    } else if (what == u"R") {
      Click(window.Find<QAbstractButton>(qPrintable(QStringLiteral("RadioButton") + words[1])));
    } else if (what == u"W") {
      auto* field = picture->findChild<QLineEdit*>(QStringLiteral("PictureWalkNumber"));
      QVERIFY(field != nullptr);
      TypeText(field, words[1]);
      QTest::keyClick(field, Qt::Key_Return);
    } else if (what == u"m") {
      QTest::keyClick(drawing, Qt::Key_F10, Qt::ShiftModifier);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY2(menu != nullptr, qPrintable(step));
      QAction* entry = menu->findChild<QAction*>(words[1]);
      QVERIFY2(entry != nullptr, qPrintable(step));
      entry->trigger();
      menu->close();
    } else if (what == u"u") {
      auto* history = window.Form->findChild<TUndoHistory*>();
      QVERIFY(history != nullptr);
      history->Stack().undo();
    } else if (what == u"t") {
      // Key by key to whatever has the keyboard then, as a user types: the first letter
      // may open an editor that takes the rest.
      for (const QChar letter : words.mid(1).join(u' ')) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target != nullptr);
        QTest::keyClicks(target, QString(letter));
      }
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
  }
}

}  // namespace kantenfuchs::testing
