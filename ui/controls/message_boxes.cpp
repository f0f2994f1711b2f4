#include "controls/message_boxes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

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

/// Gives `box` the program's title, `icon`, `text` and the window's font.
void Prepare(TScreenCentredBox& box, QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  // A box is a window of its own and would take the desktop's font; it speaks in the
  // program window's font instead.
  if (parent != nullptr) box.setFont(parent->window()->font());
  box.setWindowTitle(QString::fromUtf8(ProgramTitle));
  box.setIcon(icon);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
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

QString Breakable(const QString& text, int longestRun) {
  constexpr QChar Break(0x200B);
  QString broken;
  broken.reserve(text.size() + text.size() / longestRun + 8);
  int run = 0;
  for (const QChar c : text) {
    // Never before a blank, which breaks anyway, nor between the two halves of a
    // character beyond the first 65536.
    if (run >= longestRun && !c.isSpace() && !c.isLowSurrogate()) {
      broken += Break;
      run = 0;
    }
    broken += c;
    run = c.isSpace() ? 0 : run + 1;
    if (c == QLatin1Char('/')) {
      broken += Break;
      run = 0;
    }
  }
  return broken;
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Critical, Breakable(ErrorBoxText(text)));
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
