// Painting the graph drawing: lines, the traced strokes with their arrows and numbers,
// lengths, points with their names and the tags of the route search.
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "drawing/graph_drawing.h"
#include "drawing/graph_drawing_sizes.h"

namespace kantenfuchs {

// Built from the name font, so a change there carries over to the bold labels. NumberSize and
// PlaceLabels measure with this same font, and painting in another would let text overrun its box.
QFont TGraphDrawing::NumberFont() const {
  QFont bold = NameFont();
  bold.setBold(true);
  return bold;
}

// Entry k joins the k-th line of the walk with the direction it was walked in. The paths are
// pointers into `lines_`, so the result must not outlive a change to that vector.
std::vector<TGraphDrawing::TStroke> TGraphDrawing::ShownStrokesPaths() const {
  std::vector<TStroke> strokes;
  for (int k = 0; k < shownStrokes_; ++k) {
    const TLine& line = lines_[static_cast<std::size_t>(traced_[static_cast<std::size_t>(k)])];
    // A path runs from its line's lower-numbered end. A stroke from point 5 to point 2 starts at
    // 5, not at min(5, 2) = 2, so it is backward and Along reads part 0.7 at 0.3 of the path.
    const bool forward = tracedPoints_[static_cast<std::size_t>(k)] == std::min(line.From, line.To);
    strokes.push_back({&line.Path, forward});
  }
  return strokes;
}

// With a play button the row is the space left of the picture, at the button's height; without one
// it is a strip below the picture area that grows with the zoom.
QRectF TGraphDrawing::OpenRow() const {
  if (play_ != nullptr) {
    const qreal left = contentsRect().x() + Padding + 1;
    return QRectF(left, play_->y(), picture_->x() - left - Padding, play_->height());
  }
  const QRectF area = PictureArea();
  return QRectF(area.left(), area.bottom() + Scaled(Padding), area.width(), Scaled(PlaySize));
}

QString TGraphDrawing::OpenText() const {
  return tr("%1 offen").arg(openConnections_);
}

QRectF TGraphDrawing::DrawnBounds() const {
  QRectF bounds;
  // A path's bounding rectangle leaves out the pen's width. Half an arrow plus 1 gives 5 before
  // zoom, which also covers half of the widest stroke, 2.5.
  const qreal beside = Scaled(ArrowLength / 2 + 1);  // arrows and wide strokes
  const TLabelBoxes& labels = Labels();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (!lines_[i].Drawn) continue;
    bounds |= lines_[i].Path.boundingRect().adjusted(-beside, -beside, beside, beside);
    // Uniting with a null rectangle changes nothing, so a line without a length box, like a point
    // without a tag below, needs no test.
    bounds |= labels.Lengths[i];
  }
  const qreal ring = Scaled(StartRingRadius);
  for (std::size_t i = 0; i < places_.size(); ++i) {
    bounds |= QRectF(places_[i] - QPointF(ring, ring), QSizeF(2 * ring, 2 * ring));
    // An empty name is still measured with the font's full height, so its box is not null and
    // would stretch the bounds.
    if (!shownNames_[i].isEmpty()) bounds |= labels.Names[i];
    bounds |= labels.Tags[i];
  }
  for (const QRectF& number : labels.Numbers) bounds |= number;
  for (std::size_t k = 0; k < labels.Numbers.size(); ++k) bounds |= ArrowHead(k).boundingRect();
  if (openConnections_ > 0) {
    const QFontMetricsF metrics(NameFont());
    const QRectF row = OpenRow();
    // Only the area the text takes up counts, not the whole row.
    bounds |= metrics.boundingRect(row, Qt::AlignLeft | Qt::AlignVCenter, OpenText());
  }
  return bounds;
}

// Paints strokes `first` up to but not including `end`. `strokes` must still be the whole list,
// since the current stroke is recognised by being its last entry. Lines go first and arrows in a
// second pass, so that no line of the range covers an arrow of the same range.
void TGraphDrawing::PaintStrokes(QPainter& painter, const std::vector<TStroke>& strokes,
                                 std::size_t first, std::size_t end) const {
  // The stroke stepped to last is marked in the picture: the one that is being explained.
  const auto current = [&](std::size_t k) {
    return MarksCurrentStroke() && k + 1 == strokes.size();
  };
  const auto colour = [&](std::size_t k) {
    // A warning outranks the current stroke's colour; the current stroke keeps its greater width
    // and larger arrow even then.
    return Warned(k) ? WarningColour : current(k) ? CurrentColour : TraceColour;
  };
  for (std::size_t k = first; k < end; ++k) {
    painter.setPen(QPen(colour(k), Scaled(current(k) ? CurrentWidth : TraceWidth),
                        Warned(k) ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(*strokes[k].Path);
  }
  // An arrow two thirds along each stroke; the current one larger, edged in the
  // background's colour so that it stands out where lines cross.
  for (std::size_t k = first; k < end; ++k) {
    painter.setPen(current(k) ? QPen(palette().color(QPalette::Base), Scaled(1.5)) : Qt::NoPen);
    painter.setBrush(colour(k));
    painter.drawPolygon(ArrowHead(k));
  }
}

void TGraphDrawing::PaintNumbers(QPainter& painter, std::size_t first, std::size_t end) const {
  // Labels places the boxes anew only when its key has changed, so the painting methods and
  // DrawnBounds can each ask for them and get the same layout.
  const TLabelBoxes& labels = Labels();
  painter.setFont(NumberFont());
  for (std::size_t k = first; k < end; ++k) {
    const QRectF box = labels.Numbers[k];
    const bool current = MarksCurrentStroke() && k + 1 == labels.Numbers.size();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Warned(k) ? WarningColour : current ? CurrentColour : TraceColour);
    // NumberSize makes a box at least as wide as it is high, so this radius gives a circle for a
    // short number and a pill for a longer one.
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QString::number(k + 1));
  }
}

void TGraphDrawing::PaintLengths(QPainter& painter) const {
  painter.setFont(NameFont());
  QColor back = palette().color(QPalette::Base);
  back.setAlpha(220);
  const TLabelBoxes& labels = Labels();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const QRectF& box = labels.Lengths[i];
    // PlaceLabels leaves the box empty for lines that are not drawn or have an empty path; without
    // this test their length would be written at an empty box.
    if (!lines_[i].Drawn || box.isEmpty()) continue;
    painter.setPen(Qt::NoPen);
    painter.setBrush(back);
    painter.drawRoundedRect(box, Scaled(3), Scaled(3));
    painter.setPen(LengthColour);
    painter.drawText(box, Qt::AlignCenter, QString::number(lines_[i].Length));
  }
}

void TGraphDrawing::PaintPoints(QPainter& painter) const {
  const QColor text = palette().color(QPalette::Text);
  // The point the stroke stepped to last ends at.
  const std::int32_t current = role_ == TRole::Picture && shownStrokes_ > 0
                                   ? tracedPoints_[static_cast<std::size_t>(shownStrokes_)]
                                   : -1;
  const TLabelBoxes& labels = Labels();
  painter.setFont(NameFont());
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const auto point = static_cast<std::int32_t>(i);
    const bool start = point == TracedStart();
    if (start) {
      // A start from which no walk can be finished is itself the dead end.
      painter.setPen(QPen(deadEnd_ == std::size_t{0} ? WarningColour : StartColour, Scaled(2)));
      painter.setBrush(Qt::NoBrush);
      // The pen is 2 wide and centred on the radius, so the ring's outer edge is at 8 + 1 = 9, the
      // StartRingRadius that PointMark and DrawnBounds reckon with.
      painter.drawEllipse(places_[i], Scaled(StartRingRadius - 1), Scaled(StartRingRadius - 1));
    }
    if (const QPolygonF odd = OddMark(i); !odd.isEmpty()) {
      // Odd degree: a diamond, told from the start's ring by its shape as well as its colour,
      // its corners beyond the ring.
      painter.setPen(QPen(OddColour, Scaled(OddMarkPen)));
      painter.setBrush(Qt::NoBrush);
      painter.drawPolygon(odd);
    }
    painter.setPen(QPen(text, Scaled(1.2)));
    // On a walk that is back at its start the current colour wins for the disc, while the ring
    // around it still shows the start.
    painter.setBrush(point == current ? CurrentColour
                     : start          ? StartColour
                                      : palette().color(QPalette::Base));
    painter.drawEllipse(places_[i], Scaled(PointRadius), Scaled(PointRadius));
    painter.setPen(text);
    painter.drawText(labels.Names[i], Qt::AlignCenter, shownNames_[i]);
  }

  painter.setFont(NumberFont());
  // Tags get a loop of their own after all points, so that no later point's disc, mark or name is
  // painted over them.
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const QString tag = RouteTag(i);
    if (tag.isEmpty()) continue;
    const QRectF box = labels.Tags[i];
    painter.setPen(Qt::NoPen);
    painter.setBrush(RouteEndColour);
    painter.drawRoundedRect(box, Scaled(3), Scaled(3));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, tag);
  }
}

// Later steps cover earlier ones: plain lines, strokes, lengths on their translucent ground,
// points, then numbers on top.
void TGraphDrawing::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  if (points_.empty()) {
    painter.setFont(NameFont());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // The small drawing says how to begin: its double-click opens the picture to draw in.
    painter.drawText(PictureArea(), Qt::AlignCenter | Qt::TextWordWrap,
                     role_ == TRole::Small ? tr("Noch kein Graph.\nDoppelklick zum Zeichnen")
                                           : tr("Noch kein Graph"));
    return;
  }

  painter.setPen(QPen(LineColour, Scaled(LineWidth)));
  painter.setBrush(Qt::NoBrush);
  for (const TLine& line : lines_) {
    if (line.Drawn) painter.drawPath(line.Path);
  }
  // The stroke being explained and its number come last, over the older ones.
  const std::vector<TStroke> strokes = ShownStrokesPaths();
  // With 4 strokes and the last one marked, `older` is 3: strokes 0 to 2 are painted, then 3
  // alone. With none marked it is 4 and the second range is empty. The subtraction is unsigned, so
  // MarksCurrentStroke may hold only when a stroke is shown.
  const std::size_t older = MarksCurrentStroke() ? strokes.size() - 1 : strokes.size();
  PaintStrokes(painter, strokes, 0, older);
  PaintStrokes(painter, strokes, older, strokes.size());
  if (lengthsShown_) PaintLengths(painter);
  PaintPoints(painter);
  PaintNumbers(painter, 0, older);
  PaintNumbers(painter, older, strokes.size());

  if (openConnections_ > 0) {
    painter.setFont(NameFont());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(OpenRow(), Qt::AlignLeft | Qt::AlignVCenter, OpenText());
  }
}

}  // namespace kantenfuchs
