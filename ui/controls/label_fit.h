// Captions that end before the control beside them.
#pragma once

#include <initializer_list>

class QWidget;

namespace kantenfuchs {

/// A label takes the width of its caption, but the layout's places were drawn for a font
/// of other widths: "Length" would reach two pixels into the field at its right. Each
/// label of the groups whose caption would reach the next control on its row is set a
/// little closer (letter spacing, at most a pixel per letter) until it ends before that
/// control, and is never wider than the room left.
void FitCaptionsBesideControls(std::initializer_list<QWidget*> groups);

}  // namespace kantenfuchs
