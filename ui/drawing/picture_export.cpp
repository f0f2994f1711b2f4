/*
 * Turns the drawing widget into a PNG, an SVG or a printed page by rendering the widget itself
 * through a scaled painter. ExportPicture picks the format from the file's extension; both writers
 * build the complete file in memory and hand the bytes to WriteWhole, so a failed encoding leaves
 * the target untouched. PrintPicture paints straight to the printer and computes its own
 * fractional scale instead of the whole-number one used for files.
 */
#include "drawing/picture_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <cmath>

#include "atomic_file.h"
#include "drawing/graph_drawing.h"
#include "language.h"

namespace kantenfuchs {
namespace {

/// The scale that brings the long side of `size` to at least PictureLongSide.
int ScaleFor(QSize size) {
  const int longSide = std::max({size.width(), size.height(), 1});
  // Division rounded up: a long side of 500 gives (1200 + 499) / 500 = 3, so 1500 pixels. A side
  // already above 1200 gives 1, so a drawing is not shrunk. The 1 in the maximum above prevents a
  // division by zero for an empty size.
  return (PictureLongSide + longSide - 1) / longSide;
}

/// Paints `drawing` into `painter`, `scale` times as large; the play button is left out.
void Paint(TGraphDrawing& drawing, QPainter& painter, int scale) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  // Passing only DrawWindowBackground drops the default DrawChildren flag, which is what keeps
  // child widgets out of the picture.
  drawing.render(&painter, {}, {}, QWidget::DrawWindowBackground);
}

/// Writes `content` to `path` whole or not at all, as every file of the program.
bool WriteWhole(const QString& path, const QByteArray& content, QString& error) {
  TFileError fileError;
  if (!WriteFileAtomically(
          QFile::encodeName(path).toStdString(),
          std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
          fileError)) {
    error = FileErrorShown(fileError);
    return false;
  }
  return true;
}

bool WritePng(TGraphDrawing& drawing, const QString& path, QString& error) {
  const int scale = ScaleFor(drawing.size());
  QImage image(drawing.size() * scale, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it is filled before anything is painted.
  image.fill(drawing.palette().color(QPalette::Window));
  {
    // The block ends the painter before the image is saved.
    QPainter painter(&image);
    Paint(drawing, painter, scale);
  }
  QByteArray content;
  QBuffer buffer(&content);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    error = QCoreApplication::translate(
                "kantenfuchs::PictureExport",
                "%1: Datei kann nicht geschrieben werden: Das Bild ließ sich nicht erzeugen")
                .arg(path);
    return false;
  }
  return WriteWhole(path, content, error);
}

bool WriteSvg(TGraphDrawing& drawing, const QString& path, QString& error) {
  const int scale = ScaleFor(drawing.size());
  QByteArray content;
  QBuffer buffer(&content);
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(drawing.size() * scale);
    // Size and view box agree, so one SVG unit is one pixel of the scaled drawing.
    svg.setViewBox(QRect(QPoint(0, 0), drawing.size() * scale));
    svg.setTitle(QStringLiteral("Kantenfuchs"));
    // Declared after `svg` and so destroyed first; ending the painter completes the document,
    // which must happen before `content` is written out.
    QPainter painter(&svg);
    Paint(drawing, painter, scale);
  }
  return WriteWhole(path, content, error);
}

}  // namespace

bool ExportPicture(TGraphDrawing& drawing, const QString& path, QString& error) {
  // Only the part after the last dot counts, in any case: "walk.PNG" is a PNG, while "graph.v2" is
  // refused.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QStringLiteral("svg")) return WriteSvg(drawing, path, error);
  if (suffix == QStringLiteral("png")) return WritePng(drawing, path, error);
  if (suffix.isEmpty()) return WritePng(drawing, path + QStringLiteral(".png"), error);
  error = QCoreApplication::translate("kantenfuchs::PictureExport",
                                      "%1: Ein Bild wird als .png oder .svg geschrieben")
              .arg(path);
  return false;
}

QPageLayout::Orientation BestOrientation(QSizeF size) {
  return size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

bool PrintPicture(TGraphDrawing& drawing, QPrinter& printer, QString& error) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    error = QCoreApplication::translate(
        "kantenfuchs::PictureExport", "Drucken nicht möglich: Der Drucker ließ sich nicht starten");
    return false;
  }
  // Drawn as a whole, scaled to the page: lines and names stay sharp at any resolution.
  const QRectF page = painter.viewport();
  const QSizeF size = drawing.size();
  // The smaller ratio makes both sides fit. An 800 by 600 drawing on a 4800 by 6600 page gets
  // min(6, 11) = 6.
  const qreal scale = std::min(page.width() / std::max<qreal>(size.width(), 1),
                               page.height() / std::max<qreal>(size.height(), 1));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Translated before scaling, so the offset is in page units: in that example (2400, 3300) -
  // (2400, 1800) = (0, 1500).
  painter.translate(page.center() - QPointF(size.width(), size.height()) * scale / 2);
  painter.scale(scale, scale);
  drawing.render(&painter, {}, {}, QWidget::DrawWindowBackground);
  return painter.end();
}

}  // namespace kantenfuchs
