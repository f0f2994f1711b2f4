// The window's way to the picture: the menu entry "Bild", the button beside the drawing's
// play button and a double-click on the drawing.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QUndoStack>
#include <functional>

#include "controls/enter_key.h"
#include "controls/reason_label.h"
#include "document/file_commands.h"
#include "document/undo_history.h"
#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "drawn_edits.h"
#include "main_window.h"
#include "picture_answers.h"
#include "picture_practice.h"

namespace kantenfuchs {

void TForm1::BuildPicture() {
  Ansicht1 = new QMenu(tr("A&nsicht"), this);
  Ansicht1->setObjectName(QStringLiteral("Ansicht1"));
  MainMenu1->insertMenu(About1->menuAction(), Ansicht1);
  Picture1 = Ansicht1->addAction(tr("&Bild"));
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  connect(Picture1, &QAction::triggered, this, Handler(&TForm1::Picture1Click));
  Draw1 = Ansicht1->addAction(tr("&Zeichnen"));
  Draw1->setObjectName(QStringLiteral("Draw1"));
  Draw1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(Draw1, &QAction::triggered, this, Handler(&TForm1::Draw1Click));
  Practise1 = Ansicht1->addAction(tr("&Ausprobieren"));
  Practise1->setObjectName(QStringLiteral("Practise1"));
  Practise1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(Practise1, &QAction::triggered, this, Handler(&TForm1::Practise1Click));
  connect(GraphDrawing, &TGraphDrawing::PictureRequested, this, Handler(&TForm1::Picture1Click));
  setTabOrder(GraphDrawing->PlayButton(), GraphDrawing->PictureButton());
  TEnterPressesButton::Install(GraphDrawing->PictureButton());
}

void TForm1::Picture1Click() {
  if (picture_ == nullptr) {
    picture_ = new TPictureWindow(*GraphDrawing, this);
    drawingEdits_ = std::make_unique<TWindowDrawingEdits>(*this);
    picture_->SetEdits(drawingEdits_.get());
    pictureAnswers_ = new TPictureAnswers(*this, *picture_);
    picturePractice_ = new TPicturePractice(*this, *picture_);
    picture_->SetAskPath([this](QWidget* over) {
      return fileCommands_->AskPath()(TPathPurpose::ExportPicture, over);
    });
    // A point dragged in the picture is a change of the graph's picture, as in the drawing.
    connect(picture_, &TPictureWindow::PointMoved, this,
            Guarded([this] { GraphChanged(tr("Move point")); }));
    // The graph's commands work there with the main window's keys. Save's dialogs sit over
    // the picture, and the picture keeps the keyboard after each.
    const auto mirror = [this](QAction* original, const char* name, std::function<void()> command) {
      auto* copy = new QAction(original->text(), picture_);
      copy->setObjectName(QString::fromLatin1(name));
      copy->setShortcuts(original->shortcuts());
      copy->setEnabled(original->isEnabled());
      connect(original, &QAction::enabledChanged, copy, &QAction::setEnabled);
      picture_->addAction(copy);
      connect(copy, &QAction::triggered, this, Guarded([this, command] {
                command();
                picture_->ShowInFront();
              }));
    };
    // "Bild – Königsberger Brücken": the picture names the graph as the main window does.
    const auto showTitle = [this] {
      const QString graph = fileCommands_->GraphTitle();
      picture_->setWindowTitle(graph.isEmpty() ? tr("Bild") : tr("Bild – %1").arg(graph));
    };
    connect(fileCommands_, &TFileCommands::TitleChanged, picture_, showTitle);
    showTitle();
    mirror(Save1, "PictureSaveGraph", [this] { fileCommands_->Save(picture_); });
    mirror(SaveAs1, "PictureSaveGraphAs", [this] { fileCommands_->SaveAs(picture_); });
    mirror(New1, "PictureNew", [this] { New1Click(); });
    mirror(Open1, "PictureOpen", [this] { fileCommands_->Open(); });
    mirror(Undo1, "PictureUndo", [this] { history_->Stack().undo(); });
    mirror(Redo1, "PictureRedo", [this] { history_->Stack().redo(); });
  }
  picture_->SetReason(ReasonLabel->Reason());
  // Nothing to show yet: the picture is where a graph is drawn.
  if (store_.Points.empty()) picture_->DrawAction()->setChecked(true);
  picture_->ShowInFront();
}

void TForm1::Draw1Click() {
  Picture1Click();
  picture_->DrawAction()->setChecked(true);
}

void TForm1::Practise1Click() {
  Picture1Click();
  picture_->PractiseAction()->setChecked(true);
}

}  // namespace kantenfuchs
