// "Export picture…": the drawing of the graph, with the walk traced on it, as a PNG or
// SVG file large enough to read on paper.
#pragma once

#include <QString>

namespace kantenfuchs {

class TGraphDrawing;

/// The long side of an exported picture is at least this many pixels.
inline constexpr int PictureLongSide = 1200;

/// Writes what `drawing` shows to `path`: SVG for the extension .svg, PNG for .png or none
/// (".png" is added). The drawing is scaled as a whole, so its names grow with it. False
/// with `error` set when the extension names neither or the file cannot be written.
bool ExportPicture(TGraphDrawing& drawing, const QString& path, QString& error);

}  // namespace kantenfuchs
