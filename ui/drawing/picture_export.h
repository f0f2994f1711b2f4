// "Export picture…": the drawing of the graph, with the walk traced on it, as a PNG or
// SVG file large enough to read on paper, or printed.
#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>

class QPrinter;

namespace kantenfuchs {

class TGraphDrawing;

/// The long side of an exported picture is at least this many pixels.
inline constexpr int PictureLongSide = 1200;

/// Writes what `drawing` shows to `path`: SVG for the extension .svg, PNG for .png or none
/// (".png" is added). The drawing is scaled as a whole, so its names grow with it. False
/// with `error` set when the extension names neither or the file cannot be written.
bool ExportPicture(TGraphDrawing& drawing, const QString& path, QString& error);

/// Prints what `drawing` shows on one page of `printer`, as large as the page allows and in
/// its middle. False with `error` set when the printer cannot be started.
bool PrintPicture(TGraphDrawing& drawing, QPrinter& printer, QString& error);

/// The page orientation in which a picture of `size` is printed largest: across for a
/// picture wider than tall.
QPageLayout::Orientation BestOrientation(QSizeF size);

}  // namespace kantenfuchs
