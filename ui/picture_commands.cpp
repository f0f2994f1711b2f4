// The window's way to the picture: the menu entry "Bild", the button beside the drawing's
// play button and a double-click on the drawing.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "controls/enter_key.h"
#include "controls/reason_label.h"
#include "document/file_commands.h"
#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "drawn_edits.h"
#include "main_window.h"

namespace kantenfuchs {

void TForm1::BuildPicture() {
  Ansicht1 = new QMenu(tr("A&nsicht"), this);
  Ansicht1->setObjectName(QStringLiteral("Ansicht1"));
  MainMenu1->insertMenu(About1->menuAction(), Ansicht1);
  Picture1 = Ansicht1->addAction(tr("&Bild"));
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  connect(Picture1, &QAction::triggered, this, Handler(&TForm1::Picture1Click));
  connect(GraphDrawing, &TGraphDrawing::PictureRequested, this, Handler(&TForm1::Picture1Click));
  setTabOrder(GraphDrawing->PlayButton(), GraphDrawing->PictureButton());
  TEnterPressesButton::Install(GraphDrawing->PictureButton());
}

void TForm1::Picture1Click() {
  if (picture_ == nullptr) {
    picture_ = new TPictureWindow(*GraphDrawing, this);
    drawingEdits_ = std::make_unique<TWindowDrawingEdits>(*this);
    picture_->SetEdits(drawingEdits_.get());
    picture_->SetAskPath([this](QWidget* over) {
      return fileCommands_->AskPath()(TPathPurpose::ExportPicture, over);
    });
    // A point dragged in the picture is a change of the graph's picture, as in the drawing.
    connect(picture_, &TPictureWindow::PointMoved, this,
            Guarded([this] { GraphChanged(tr("Move point")); }));
    // Ctrl+S saves the graph there too; its dialogs sit over the picture, which keeps the
    // keyboard after them.
    auto* save = new QAction(Save1->text(), picture_);
    save->setObjectName(QStringLiteral("PictureSaveGraph"));
    save->setShortcuts(Save1->shortcuts());
    picture_->addAction(save);
    connect(save, &QAction::triggered, this, Guarded([this] {
              fileCommands_->Save(picture_);
              picture_->ShowInFront();
            }));
  }
  picture_->SetReason(ReasonLabel->Reason());
  picture_->ShowInFront();
}

}  // namespace kantenfuchs
