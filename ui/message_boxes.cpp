#include "message_boxes.h"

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

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  TScreenCentredBox box(parent);
  // A box is a window of its own and would take the desktop's font; it speaks in the
  // program window's font instead.
  if (parent != nullptr) box.setFont(parent->window()->font());
  box.setWindowTitle(QString::fromUtf8(ProgramTitle));
  box.setIcon(icon);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  // A button of our own, not the standard "Ok": desktop themes give that one an icon.
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);  // Enter
  box.setEscapeButton(ok);   // Esc
  box.setWindowModality(Qt::ApplicationModal);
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

}  // namespace kantenfuchs
