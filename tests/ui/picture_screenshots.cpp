// Takes the pictures a reviewer looks at: the picture window at 1920 x 1080 on a graph with
// parallel connections and their lengths, on a route with a and b tagged, on the Petersen
// graph and on the cube, and a printed page of the first as PDF; the window after solving
// the Königsberg bridges with the reason under "Solve", and its picture with the degrees;
// the window in English on the solved house, and Qt's file dialog in German.
// Usage: picture_screenshots FOLDER (run on the offscreen platform: `make screenshots`).
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPrinter>
#include <cstdio>

#include "drawing/graph_drawing.h"
#include "drawing/picture_export.h"
#include "drawing/picture_window.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

void SolveFirstLine(const TShownWindow& window, const char* method) {
  Click(window.Find<QRadioButton>(method));
  Click(window.Find<QPushButton>("Button3"));
  ClickLine(window.Find<QListView>("ListBox3"), 0);
}

/// The picture window full screen on a 1920 x 1080 display, `strokes` strokes shown.
TPictureWindow* FullScreenPicture(const TShownWindow& window, int strokes, bool lengths) {
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  picture->resize(1920, 1080);
  picture->Lengths()->setChecked(lengths);
  picture->Drawing()->ShowStrokes(strokes);
  QApplication::processEvents();
  return picture;
}

bool Save(QWidget* widget, const QDir& folder, const char* name) {
  QApplication::processEvents();
  const QString path = folder.filePath(QString::fromLatin1(name));
  const bool saved = widget->grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int TakeScreenshots(const QDir& folder) {
  bool ok = true;
  {
    // Three points joined by parallel and curved connections, each of its own length.
    TShownWindow window;
    BuildGraph(window, 3, {{0, 1}, {1, 0}, {0, 1}, {1, 2}, {2, 1}, {0, 2}, {2, 0}});
    for (int i = 0; i < 7; ++i) {
      ClickLine(window.Find<QListView>("ListBox2"), i);
      TypeText(window.Find<QLineEdit>("Edit7"), QString::number(10 * i + 3));
      Click(window.Find<QPushButton>("Button2"));
    }
    SolveFirstLine(window, "RadioButton1");
    TPictureWindow* picture = FullScreenPicture(window, 4, true);
    ok = Save(picture, folder, "parallel-lengths.png") && ok;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(BestOrientation(picture->Drawing()->size()));
    printer.setOutputFileName(folder.filePath(QStringLiteral("parallel-lengths.pdf")));
    QString error;
    ok = PrintPicture(*picture->Drawing(), printer, error) && ok;
  }
  {
    TShownWindow window;
    Click(window.Find<QPushButton>("Button5"));
    ChooseRow(window, "ComboBox1", 1);
    ChooseRow(window, "ComboBox2", 5);
    Click(window.Find<QPushButton>("Button3"));
    ClickLine(window.Find<QListView>("ListBox3"), 0);
    ok = Save(FullScreenPicture(window, 1, true), folder, "route.png") && ok;
  }
  for (const auto& [title, file, strokes] :
       {std::tuple{"Petersen-Graph", "petersen.png", 5}, std::tuple{"Würfel", "wuerfel.png", 4}}) {
    TShownWindow window;
    OpenExample(window, QString::fromUtf8(title));
    SolveFirstLine(window, "RadioButton2");
    ok = Save(FullScreenPicture(window, strokes, false), folder, file) && ok;
  }
  {
    // Königsberg solved: the window with its reason under "Solve", and the picture with
    // each point's degree, the odd points marked and the whole reason.
    TShownWindow window;
    OpenExample(window, QStringLiteral("Königsberger Brücken"));
    Click(window.Find<QRadioButton>("RadioButton1"));
    Click(window.Find<QPushButton>("Button3"));
    ok = Save(window.Form.get(), folder, "koenigsberg-window.png") && ok;
    TPictureWindow* picture = FullScreenPicture(window, 0, false);
    picture->Degrees()->setChecked(true);
    QApplication::processEvents();
    ok = Save(picture, folder, "koenigsberg-degrees.png") && ok;
  }
  {
    // The window in English after solving the house, and Qt's file dialog in German.
    TShownWindow english(Qt::Key_Return, TLanguage::English);
    Click(english.Find<QPushButton>("Button5"));
    SolveFirstLine(english, "RadioButton1");
    ok = Save(english.Form.get(), folder, "window-en.png") && ok;
  }
  {
    TShownWindow german;
    bool saved = false;
    QTimer::singleShot(0, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
          saved = Save(dialog, folder, "file-dialog-de.png");
          dialog->reject();
        }
      }
    });
    FileDialogs()(TPathPurpose::Open, german.Form.get());
    ok = saved && ok;
  }
  return ok ? 0 : 1;
}

}  // namespace kantenfuchs::testing

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: picture_screenshots FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 2;
  return kantenfuchs::testing::TakeScreenshots(folder);
}
