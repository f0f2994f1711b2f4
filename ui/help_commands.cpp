// The window's way to its manual: the menu "Hilfe" with "Anleitung", and F1 in every window
// of the program.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "document/manual_window.h"
#include "main_window.h"

namespace kantenfuchs {

void TForm1::BuildHelp() {
  Hilfe1 = new QMenu(tr("&Hilfe"), this);
  Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
  MainMenu1->insertMenu(About1->menuAction(), Hilfe1);
  Anleitung1 = Hilfe1->addAction(tr("&Anleitung"));
  Anleitung1->setObjectName(QStringLiteral("Anleitung1"));
  Anleitung1->setShortcut(QKeySequence::HelpContents);
  // F1 also while the picture window or the manual itself has the keyboard.
  Anleitung1->setShortcutContext(Qt::ApplicationShortcut);
  connect(Anleitung1, &QAction::triggered, this, Handler(&TForm1::Anleitung1Click));
}

void TForm1::Anleitung1Click() {
  if (manual_ == nullptr) manual_ = new TManualWindow(this);
  manual_->ShowInFront();
}

}  // namespace kantenfuchs
