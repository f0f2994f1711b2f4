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
  box.setWindowTitle(QString::fromUtf8(ProgramTitle));
  box.setIcon(icon);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  ok->setText(QStringLiteral("OK"));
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
