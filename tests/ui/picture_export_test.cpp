// "Export picture…": the drawing with its traced walk as PNG and SVG, large enough to
// read on paper.
#include "drawing/picture_export.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "window_driver.h"

namespace kantenfuchs::testing {

// Drives the application's window as a user would and checks what the export leaves on disk. Each
// test builds a new TShownWindow, loads the house with Button5, hands a path to TPathAnswers and
// then chooses ExportPicture1; the answer has to be ready first because the entry asks for the
// path as it runs. The files written are read back as images, as XML or as raw bytes. dir_ lasts
// for the whole run, so files of earlier tests are still there in later ones.
class PictureExportTest : public QObject {
  Q_OBJECT

 private slots:
  void pngIsLargeAndShowsTheWalk();
  void svgParsesAndNamesThePoints();
  void extensionIsReadInAnyCase_data();
  void extensionIsReadInAnyCase();
  void otherExtensionIsRefused();

 private:
  QTemporaryDir dir_;
};

// Exports twice from one window, before and after solving, so that the traced walk is what sets
// the two pictures apart.
void PictureExportTest::pngIsLargeAndShowsTheWalk() {
  const QString bare = dir_.filePath(QStringLiteral("haus.png"));
  const QString traced = dir_.filePath(QStringLiteral("haus-weg"));  // ".png" is added
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  paths.Answer(bare);
  ChooseEntry(window, "ExportPicture1");
  Click(window.Find<QPushButton>("Button3"));  // the shortest walk is traced
  paths.Answer(traced);
  ChooseEntry(window, "ExportPicture1");

  QVERIFY(window.Boxes.Shown().isEmpty());
  QCOMPARE(paths.Asked().back(), TPathPurpose::ExportPicture);
  const QImage first(bare);
  const QImage second(traced + QStringLiteral(".png"));
  QVERIFY(!first.isNull());
  QVERIFY(!second.isNull());
  QVERIFY(std::max(first.width(), first.height()) >= PictureLongSide);
  // Cross-multiplying compares the two ratios without rounding: a 300 x 200 drawing and a 1500 x
  // 1000 picture both give 300000.
  const QSize drawn = window.Find<QWidget>("GraphDrawing")->size();
  // The picture keeps the drawing's proportions.
  QCOMPARE(first.width() * drawn.height(), first.height() * drawn.width());
  // Images of unequal size also count as different, so the sizes are compared first and the next
  // check depends on the pixels.
  QCOMPARE(second.size(), first.size());
  QVERIFY(first != second);  // the walk is on the second
}

void PictureExportTest::svgParsesAndNamesThePoints() {
  const QString path = dir_.filePath(QStringLiteral("haus.svg"));
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  ClickLine(window.Find<QListView>("ListBox1"), 4);
  PasteText(window.Find<QLineEdit>("Edit5"), QStringLiteral("Dach"));
  Click(window.Find<QPushButton>("Button4"));
  paths.Answer(path);
  ChooseEntry(window, "ExportPicture1");
  QVERIFY(window.Boxes.Shown().isEmpty());

  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QString viewBox;
  QStringList texts;
  while (!xml.atEnd()) {
    // readElementText below moves the reader on to the closing tag and raises an error if it meets
    // a child element.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("svg")) viewBox = xml.attributes().value("viewBox").toString();
    if (xml.name() == QLatin1String("text")) texts << xml.readElementText().trimmed();
  }
  // atEnd is also true after a parse error, so the loop's end alone does not show that the file
  // was well formed.
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  // A viewBox holds x, y, width and height. A missing one splits into a single empty string and
  // fails the count before box[2] is read.
  const QStringList box = viewBox.split(QLatin1Char(' '));
  QCOMPARE(box.size(), 4);
  QVERIFY(std::max(box[2].toInt(), box[3].toInt()) >= PictureLongSide);
  QVERIFY2(texts.contains(QStringLiteral("Dach")), qPrintable(texts.join(',')));
}

void PictureExportTest::extensionIsReadInAnyCase_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("start");
  QTest::newRow("PNG") << "HAUS.PNG" << QByteArray("\x89PNG");
  QTest::newRow("Png") << "haus-gross.Png" << QByteArray("\x89PNG");
  QTest::newRow("SVG") << "HAUS.SVG" << QByteArray("<?xml");
  QTest::newRow("sVg") << "haus-gross.sVg" << QByteArray("<?xml");
}

void PictureExportTest::extensionIsReadInAnyCase() {
  // The file is written under the name given, in the format its extension names.
  QFETCH(QString, name);
  QFETCH(QByteArray, start);
  const QString path = dir_.filePath(name);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  paths.Answer(path);
  ChooseEntry(window, "ExportPicture1");

  QVERIFY2(window.Boxes.Shown().isEmpty(), qPrintable(window.Boxes.Texts().join('\n')));
  QVERIFY2(ReadFile(path).startsWith(start), ReadFile(path).left(40).constData());
  // The pattern also finds names with something added, such as HAUS.PNG.png. It is case-sensitive,
  // so haus.png from an earlier test does not match.
  QCOMPARE(QDir(dir_.path())
               .entryList({name + QStringLiteral("*")},
                          QDir::Files | QDir::Hidden | QDir::CaseSensitive),
           QStringList{name});
}

// The refusal is told in exactly one box, and no file is left under the name given.
void PictureExportTest::otherExtensionIsRefused() {
  const QString path = dir_.filePath(QStringLiteral("haus.jpg"));
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  paths.Answer(path);
  ChooseEntry(window, "ExportPicture1");
  QCOMPARE(window.Boxes.Shown().size(), 1);
  QVERIFY(!QFile::exists(path));
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::PictureExportTest)
#include "picture_export_test.moc"
