#include "controls/message_boxes.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace kantenfuchs {
namespace {

/// QDialog centres a box on its parent window; the program's boxes sit in the middle of
/// the screen instead, while keeping the window as parent so they stay modal over it.
class TScreenCentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
};

/// The text of a box, broken into lines where words end, and inside a word that no line
/// holds (a long path, a file name), without a character added to the text. Qt's own label
/// of a box breaks where words end only, and grows wider than the screen for such a word.
class TBoxText : public QLabel {
 public:
  TBoxText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
  }

  /// As wide as the text on one line, up to a readable line; as high as its lines then are.
  QSize minimumSizeHint() const override {
    const int width =
        std::min(LaidOut(QWIDGETSIZE_MAX).width(), fontMetrics().averageCharWidth() * 70);
    return {width, heightForWidth(width)};
  }
  QSize sizeHint() const override { return minimumSizeHint(); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return LaidOut(width).height(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Active, foregroundRole()));
    QTextLayout layout;
    LaidOut(width(), &layout);
    layout.draw(&painter, QPointF(0, 0));
  }

 private:
  /// Lays the text out in lines of at most `width` pixels, into `layout` where given, and
  /// gives the size the lines take.
  QSize LaidOut(int width, QTextLayout* layout = nullptr) const {
    QTextLayout own;
    QTextLayout& lines = layout != nullptr ? *layout : own;
    lines.setText(text());
    lines.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lines.setTextOption(option);
    qreal height = 0;
    qreal widest = 0;
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
      line.setLineWidth(std::max(width, 1));
      line.setPosition(QPointF(0, height));
      height += line.height();
      widest = std::max(widest, line.naturalTextWidth());
    }
    lines.endLayout();
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height))};
  }
};

/// Gives `box` the program's title, `icon`, `text` and the window's font.
void Prepare(TScreenCentredBox& box, QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  // A box is a window of its own and would take the desktop's font; it speaks in the
  // program window's font instead.
  if (parent != nullptr) box.setFont(parent->window()->font());
  box.setWindowTitle(QString::fromUtf8(ProgramTitle));
  box.setIcon(icon);
  box.setTextFormat(Qt::PlainText);
  // The box keeps its text (assistive tools and Ctrl+C read it there); a label of ours
  // shows it in the place of its own.
  box.setText(text);
  auto* own = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (own != nullptr && grid != nullptr && grid->indexOf(own) >= 0) {
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(grid->indexOf(own), &row, &column, &rows, &columns);
    own->hide();
    own->setObjectName(QString());
    auto* shown = new TBoxText(text, &box);
    shown->setObjectName(QStringLiteral("qt_msgbox_label"));
    grid->addWidget(shown, row, column, rows, columns);
  }
  box.setWindowModality(Qt::ApplicationModal);
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  TScreenCentredBox box(parent);
  Prepare(box, parent, icon, text);
  // A button of our own, not the standard "Ok": desktop themes give that one an icon.
  QPushButton* ok = box.addButton(QCoreApplication::translate("kantenfuchs::MessageBoxes", "OK"),
                                  QMessageBox::AcceptRole);
  box.setDefaultButton(ok);  // Enter
  box.setEscapeButton(ok);   // Esc
  box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::NoIcon, text);
}

QString ErrorBoxText(const QString& text) {
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) return text + QLatin1Char('.');
  return text;
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Critical, ErrorBoxText(text));
}

int ShowQuestionBox(QWidget* parent, const QString& text, const QStringList& buttons,
                    int defaultButton, int escapeButton) {
  TScreenCentredBox box(parent);
  Prepare(box, parent, QMessageBox::Question, text);
  QList<QPushButton*> pushButtons;
  for (const QString& caption : buttons) {
    // Our own buttons, not the standard ones: themes give those icons and other captions.
    pushButtons << box.addButton(caption, QMessageBox::ActionRole);
  }
  box.setDefaultButton(pushButtons.at(defaultButton));
  box.setEscapeButton(pushButtons.at(escapeButton));
  box.exec();
  const int pressed = static_cast<int>(pushButtons.indexOf(box.clickedButton()));
  return pressed >= 0 ? pressed : escapeButton;
}

}  // namespace kantenfuchs
