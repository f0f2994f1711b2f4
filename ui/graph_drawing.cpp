/*
 * Draws a graph inside a frame and traces a walk over it, whole or stroke by stroke. ShowGraph
 * takes over the points and connections and drops the old trace, so places and walks belonging to
 * a graph have to be given after it. Arrange turns the points into pixel places, name boxes and
 * line paths whenever the graph, the placing, the size or the font changes, and paintEvent paints
 * from these results. The timer raises the number of strokes shown, which paintEvent reads, until
 * the walk is complete.
 */
#include "graph_drawing.h"

#include <QEvent>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "solve_run.h"

namespace kantenfuchs {
namespace {

// Sizes in pixels.
constexpr qreal PointRadius = 5;
// Also half the side of the box reserved around a point when the picture is scaled, so that the
// ring has room on whichever point the walk starts.
constexpr qreal StartRingRadius = 9;  ///< the ring that marks the start point
constexpr qreal NameGap = 3;          ///< between a point and its name
constexpr qreal Padding = 3;          ///< kept free inside the frame
// Side of the square play button, and so the height of the strip that PictureArea leaves free at
// the bottom.
constexpr int PlaySize = 22;
constexpr qreal ArrowLength = 8;

const QColor LineColour(160, 160, 160);
const QColor TraceColour(214, 96, 0);
const QColor StartColour(30, 140, 70);
const QColor RouteEndColour(40, 90, 200);  ///< the tags "a" and "b" of the route search

/// The house as the preset joins it: the square 0-1-3-2 stands on 0 and 1, its top
/// corners 2 and 3 carry the roof whose tip is 4. Unit coordinates, y downwards.
constexpr std::array<QPointF, 5> HousePlaces{{{0, 1.6}, {1, 1.6}, {0, 0.6}, {1, 0.6}, {0.5, 0}}};
/// Which side of each house point its name is written on.
constexpr std::array<QPointF, 5> HouseNameSides{{{-1, 0}, {1, 0}, {-1, 0}, {1, 0}, {0, -1}}};

// A key without direction: 3-1 and 1-3 both give (1, 3). It compares graphs, groups parallel
// connections and fixes the direction in which paths are built.
std::pair<std::int32_t, std::int32_t> Ends(std::int32_t a, std::int32_t b) {
  return {std::min(a, b), std::max(a, b)};
}

/// True when the graph has five points joined as the preset joins them, in any order of
/// connections and either direction of each.
bool IsHouse(const TGraphStore& store) {
  TGraphStore house;
  LoadHousePreset(house);
  // Equal sizes are also what lets Arrange index HousePlaces by point number.
  if (store.Points.size() != house.Points.size()) return false;
  if (store.Connections.size() != house.Connections.size()) return false;
  const auto sortedEnds = [](const TGraphStore& graph) {
    std::vector<std::pair<std::int32_t, std::int32_t>> ends;
    for (const TConnection& c : graph.Connections) ends.push_back(Ends(c.FromPoint, c.ToPoint));
    std::sort(ends.begin(), ends.end());
    return ends;
  };
  // Sorted lists compare how often a pair occurs as well, so a doubled connection in place of
  // another is not a house. Names play no part: a renamed house keeps its shape.
  return sortedEnds(store) == sortedEnds(house);
}

// The singular is for exactly one: "1 Punkt", but "0 Punkte".
QString Counted(std::size_t count, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count == 1 ? one : many));
}

// A zero vector has no direction and would divide by zero; it yields straight up, as y grows
// downwards. This happens to a single placed point, which is its own middle.
QPointF Normalised(QPointF v) {
  const qreal length = std::hypot(v.x(), v.y());
  return length > 0 ? v / length : QPointF(0, -1);
}

/// Something drawn at a unit place times the scale, with a box of fixed pixel size around it.
struct TFitItem {
  QPointF Unit;
  QRectF Box;  ///< relative to the scaled place
};

/// The largest scale at which all items fit into `size`, found by bisection: the extent
/// of the items grows with the scale, so the fitting scales form one interval from 0.
qreal LargestFittingScale(const std::vector<TFitItem>& items, QSizeF size) {
  // The empty rectangle at the start adds nothing to the union, so the bounds are those of the
  // boxes alone. The boxes keep their pixel size while their places spread with the scale.
  const auto fits = [&](qreal scale) {
    QRectF bounds;
    for (const TFitItem& item : items) bounds |= item.Box.translated(item.Unit * scale);
    return bounds.width() <= size.width() && bounds.height() <= size.height();
  };
  qreal low = 0;
  qreal high = 4 * std::max(size.width(), size.height());
  // A lone point in the middle has the same extent at any scale, so if it fits at all it already
  // fits here.
  if (fits(high)) return high;
  // Forty halvings narrow the interval far below a pixel: from 1600 to about 0.0000000015.
  for (int step = 0; step < 40; ++step) {
    const qreal middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  // The lower end is a scale that was tested and fits, or 0 when none of the tested ones did.
  return low;
}

}  // namespace

TGraphDrawing::TGraphDrawing(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setAccessibleName(QStringLiteral("Graph"));

  play_ = new QToolButton(this);
  play_->setObjectName(QStringLiteral("GraphPlay"));
  play_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  play_->setAccessibleName(QStringLiteral("Abspielen"));
  play_->setAccessibleDescription(QStringLiteral("Zeichnet den Weg Strich für Strich"));
  play_->setToolTip(QStringLiteral("Den Weg Strich für Strich zeichnen"));
  // Reachable with the Tab key, while a click on it leaves the keyboard focus where it was.
  play_->setFocusPolicy(Qt::TabFocus);
  play_->setEnabled(false);
  connect(play_, &QToolButton::clicked, this, &TGraphDrawing::Play);

  // The timer repeats by itself; StopPlaying ends it.
  strokeTimer_.setInterval(StrokeIntervalMs);
  connect(&strokeTimer_, &QTimer::timeout, this, &TGraphDrawing::ShowNextStroke);
  UpdateDescription();
}

void TGraphDrawing::ShowGraph(const TGraphStore& store) {
  StopPlaying();
  points_ = store.Points;
  // With the same number of points the user's arrangement survives, for instance a new connection
  // or name. Otherwise the places can no longer be matched to points, and the automatic layout
  // applies until PlacePoints is called.
  if (placed_.size() != points_.size()) placed_.clear();
  const auto pointCount = static_cast<std::int32_t>(points_.size());
  const auto isPoint = [&](std::int32_t index) { return index >= 0 && index < pointCount; };
  lines_.assign(store.Connections.size(), {});
  openConnections_ = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const TConnection& connection = store.Connections[i];
    lines_[i].From = connection.FromPoint;
    lines_[i].To = connection.ToPoint;
    // A connection with a missing end keeps its entry undrawn, so that indices in lines_ stay
    // those of the store's connections, which traced walks refer to.
    lines_[i].Drawn = isPoint(connection.FromPoint) && isPoint(connection.ToPoint);
    if (!lines_[i].Drawn) ++openConnections_;
  }
  house_ = IsHouse(store);
  // The trace holds indices into the old points and lines, and paintEvent uses them without a
  // check, so it has to go along with them.
  tracedPoints_.clear();
  traced_.clear();
  shownStrokes_ = 0;
  play_->setEnabled(false);
  Arrange();
  UpdateDescription();
  update();
}

void TGraphDrawing::PlacePoints(std::vector<QPointF> places) {
  const auto finite = [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
  // One bad value or a wrong count rejects the whole set, and an empty set means the automatic
  // layout. The finite check must come before the clamping, which would let a NaN through.
  if (places.size() != points_.size() || !std::all_of(places.begin(), places.end(), finite)) {
    places.clear();
  }
  // Places are fractions of the placing area, so (1.3, -0.2) ends at its upper right corner, (1,
  // 0).
  for (QPointF& p : places) p = {std::clamp(p.x(), 0.0, 1.0), std::clamp(p.y(), 0.0, 1.0)};
  placed_ = std::move(places);
  Arrange();
  update();
}

void TGraphDrawing::MovePoint(std::size_t point, QPointF at) {
  if (point >= points_.size()) return;
  const QRectF area = PlacingArea();
  // The inverse of what Arrange does with placed points: in an area starting at 10 and 200 wide, x
  // = 60 gives 0.25. An area without width or height gives the middle instead of a division by
  // zero.
  const auto fraction = [&area](QPointF p) {
    return QPointF(area.width() > 0 ? (p.x() - area.left()) / area.width() : 0.5,
                   area.height() > 0 ? (p.y() - area.top()) / area.height() : 0.5);
  };
  std::vector<QPointF> places = placed_;
  // The first move out of an automatic layout fixes the other points where they are shown now,
  // because Arrange treats either all points as placed or none.
  if (places.empty()) {
    for (const QPointF& place : places_) places.push_back(fraction(place));
  }
  places[point] = fraction(at);
  PlacePoints(std::move(places));
}

std::optional<std::size_t> TGraphDrawing::PointAt(QPointF at) const {
  // The last point is painted last, on top of the others.
  for (std::size_t i = places_.size(); i-- > 0;) {
    const QPointF apart = at - places_[i];
    // Two pixels of slack make a point easier to hit: a click up to 7 pixels from its centre
    // counts.
    if (std::hypot(apart.x(), apart.y()) <= PointRadius + 2) return i;
  }
  return std::nullopt;
}

// Follows the connections from the start, so the result has one point more than there are
// connections: from 0 over 0-1 and 3-1 it is 0, 1, 3. Any unknown, open or unconnected step makes
// the whole walk invalid.
std::optional<std::vector<std::int32_t>> TGraphDrawing::PointsOf(
    std::int32_t start, std::span<const std::int32_t> connections) const {
  if (start < 0 || static_cast<std::size_t>(start) >= points_.size()) return std::nullopt;
  std::vector<std::int32_t> points{start};
  points.reserve(connections.size() + 1);
  for (const std::int32_t connection : connections) {
    if (connection < 0 || static_cast<std::size_t>(connection) >= lines_.size())
      return std::nullopt;
    const TLine& line = lines_[static_cast<std::size_t>(connection)];
    const std::int32_t at = points.back();
    if (!line.Drawn || (line.From != at && line.To != at)) return std::nullopt;
    // A connection may be walked against its stored direction. A loop has the same point at both
    // ends, so the walk stays there.
    points.push_back(line.From == at ? line.To : line.From);
  }
  return points;
}

void TGraphDrawing::TraceWalk(std::int32_t start, std::span<const std::int32_t> connections) {
  StopPlaying();
  tracedPoints_.clear();
  traced_.clear();
  // An invalid walk leaves no trace at all rather than its first part. A valid start without
  // connections still marks the start point, but there is nothing to play.
  if (auto points = PointsOf(start, connections)) {
    tracedPoints_ = std::move(*points);
    traced_.assign(connections.begin(), connections.end());
  }
  shownStrokes_ = static_cast<int>(traced_.size());
  play_->setEnabled(!traced_.empty());
  UpdateDescription();
  update();
}

void TGraphDrawing::Play() {
  if (traced_.empty()) return;
  // Starts from the bare graph; the first stroke appears after one interval. Pressing the button
  // again while it plays begins anew.
  shownStrokes_ = 0;
  strokeTimer_.start();
  update();
}

void TGraphDrawing::ShowNextStroke() {
  ++shownStrokes_;
  // With three strokes the third tick shows the last one and stops the timer.
  if (shownStrokes_ >= static_cast<int>(traced_.size())) StopPlaying();
  update();
}

void TGraphDrawing::StopPlaying() {
  strokeTimer_.stop();
  // Stopping midway shows the walk whole instead of cutting it off. Callers that replace the trace
  // set the count again afterwards.
  shownStrokes_ = static_cast<int>(traced_.size());
}

std::optional<QPointF> TGraphDrawing::ConnectionMiddle(std::size_t connection) const {
  // An index beyond the connections throws std::out_of_range here, whereas an open connection just
  // has no middle.
  const TLine& line = lines_.at(connection);
  if (!line.Drawn || line.Path.isEmpty()) return std::nullopt;
  return line.Path.pointAtPercent(0.5);
}

void TGraphDrawing::MarkRouteEnds(std::int32_t from, std::int32_t to) {
  // The numbers are stored unchecked; one that names no point, such as -1, is passed over in the
  // description and in the painting.
  if (from == routeFrom_ && to == routeTo_) return;
  routeFrom_ = from;
  routeTo_ = to;
  UpdateDescription();
  update();
}

// Says in words what the picture shows, for assistive technology, so it has to be called after
// each change of graph, trace or route ends. It begins like "5 Punkte, 8 Verbindungen, 1 offen".
void TGraphDrawing::UpdateDescription() {
  QString text = Counted(points_.size(), "Punkt", "Punkte") + QStringLiteral(", ") +
                 Counted(lines_.size(), "Verbindung", "Verbindungen");
  if (openConnections_ > 0) text += QStringLiteral(", %1 offen").arg(openConnections_);
  if (!tracedPoints_.empty()) {
    text += QStringLiteral(". Weg: ") +
            QString::fromStdString(TWalk{tracedPoints_, points_}.RouteText());
    if (!traced_.empty()) {
      QStringList numbers;
      // These are connection indices counted from 0, unlike the numbers painted on the strokes,
      // which give the order of the walk from 1.
      for (const std::int32_t connection : traced_) numbers << QString::number(connection);
      text += QStringLiteral(" über die Verbindungen ") + numbers.join(QStringLiteral(", "));
    }
  }
  const auto name = [this](std::int32_t point) {
    return QString::fromStdString(points_[static_cast<std::size_t>(point)].Name);
  };
  // ShowGraph leaves the route ends alone, so they may lie beyond a smaller new graph; name() must
  // not be called before this check.
  const auto isPoint = [this](std::int32_t point) {
    return point >= 0 && static_cast<std::size_t>(point) < points_.size();
  };
  if (isPoint(routeFrom_)) text += QStringLiteral(". Von a: ") + name(routeFrom_);
  if (isPoint(routeTo_)) text += QStringLiteral(". Nach b: ") + name(routeTo_);
  setAccessibleDescription(text);
}

QRectF TGraphDrawing::PictureArea() const {
  const QRectF inside = QRectF(contentsRect()).adjusted(Padding, Padding, -Padding, -Padding);
  // The strip below holds the play button and the count of open connections. Inside a frame of 300
  // by 200 the picture gets 294 by 169.
  return inside.adjusted(0, 0, 0, -(PlaySize + Padding));
}

QRectF TGraphDrawing::PlacingArea() const {
  // This area is for centres: a point at fraction 0 or 1 still has its whole circle inside the
  // picture.
  return PictureArea().adjusted(PointRadius, PointRadius, -PointRadius, -PointRadius);
}

void TGraphDrawing::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const QRect inside = contentsRect();
  play_->setGeometry(inside.x() + inside.width() - PlaySize - 2,
                     inside.y() + inside.height() - PlaySize - 2, PlaySize, PlaySize);
  // Places and paths are in pixels and must be computed anew; placed points keep their fractions
  // and move along with the size.
  Arrange();
}

void TGraphDrawing::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  // Names take another width in a new font, which changes their boxes and with them the scale that
  // fits.
  if (event->type() == QEvent::FontChange) Arrange();
}

void TGraphDrawing::Arrange() {
  const std::size_t count = points_.size();
  places_.assign(count, {});
  nameBoxes_.assign(count, {});
  shownNames_.assign(count, {});
  // Paths are appended to further down, so the old ones must be emptied first.
  for (TLine& line : lines_) line.Path.clear();
  if (count == 0) return;
  const QRectF area = PictureArea();

  // Unit places, and for each point the side its name goes on: away from the picture.
  // Placed points are at their places in pixels already, at the scale 1.
  const bool placed = !placed_.empty();
  std::vector<QPointF> units(count);
  std::vector<QPointF> sides(count);
  QPointF placedMiddle;
  for (std::size_t i = 0; placed && i < count; ++i) {
    const QRectF placing = PlacingArea();
    units[i] = placing.topLeft() +
               QPointF(placed_[i].x() * placing.width(), placed_[i].y() * placing.height());
    // Sums up to the mean of all places, from which each name is pushed outwards.
    placedMiddle += units[i] / static_cast<qreal>(count);
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (placed) {
      sides[i] = Normalised(units[i] - placedMiddle);
    } else if (house_) {
      units[i] = HousePlaces[i];
      sides[i] = HouseNameSides[i];
    } else {
      // Evenly on a circle, the first at the top, going clockwise; a lone point in the middle.
      const qreal angle = -std::numbers::pi / 2 +
                          2 * std::numbers::pi * static_cast<qreal>(i) / static_cast<qreal>(count);
      const QPointF onCircle(std::cos(angle), std::sin(angle));
      // The angle of a lone point is that of the top, so its name goes above it although the point
      // itself sits in the middle.
      units[i] = count == 1 ? QPointF() : onCircle;
      sides[i] = onCircle;
    }
  }

  // Names wider than a third of the picture are shortened; the lists show them whole.
  const QFontMetricsF metrics(font());
  std::vector<TFitItem> items;
  const QRectF pointBox(-StartRingRadius, -StartRingRadius, 2 * StartRingRadius,
                        2 * StartRingRadius);
  for (std::size_t i = 0; i < count; ++i) {
    shownNames_[i] = metrics.elidedText(QString::fromStdString(points_[i].Name), Qt::ElideRight,
                                        area.width() / 3);
    const QSizeF size(metrics.horizontalAdvance(shownNames_[i]), metrics.height());
    // The box touches the gap, not its centre: for a name 40 wide on the left, the centre lies 28
    // pixels out and the near edge 8.
    const QPointF centre(sides[i].x() * (PointRadius + NameGap + size.width() / 2),
                         sides[i].y() * (PointRadius + NameGap + size.height() / 2));
    // Relative to its point for now; it is moved to its pixel place once the scale is known.
    nameBoxes_[i] = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
    items.push_back({units[i], pointBox});
    items.push_back({units[i], nameBoxes_[i]});
  }

  // Parallel connections bend apart, each by its share of the distance between its ends.
  // The bends are in unit lengths so that the middles of the lines scale with the picture.
  std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::size_t>> parallels;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].Drawn) parallels[Ends(lines_[i].From, lines_[i].To)].push_back(i);
  }
  std::vector<qreal> bends(lines_.size(), 0);
  std::vector<QPointF> normals(lines_.size());
  const QString widestNumber = QString::number(std::max<std::size_t>(lines_.size(), 1));
  // Keeps room for a stroke number at the middle of each line, where a bent line lies furthest
  // out.
  const qreal numberHalf = (metrics.horizontalAdvance(widestNumber) + 6) / 2;
  const QRectF numberBox(-numberHalf, -numberHalf, 2 * numberHalf, 2 * numberHalf);
  for (const auto& [ends, group] : parallels) {
    if (ends.first == ends.second) continue;  // loops are drawn inside the picture
    const QPointF from = units[static_cast<std::size_t>(ends.first)];
    const QPointF to = units[static_cast<std::size_t>(ends.second)];
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF normal = Normalised(QPointF(-along.y(), along.x()));
    // Two parallels lie 0.11 of the length to either side, three at -0.22, 0 and 0.22. From four
    // on the step shrinks, so that the whole fan stays narrower than 0.7 of the length. A single
    // connection gets bend 0 and is straight.
    const qreal step = length * std::min(0.22, 0.7 / static_cast<qreal>(group.size()));
    for (std::size_t k = 0; k < group.size(); ++k) {
      const std::size_t line = group[k];
      bends[line] = (static_cast<qreal>(k) - static_cast<qreal>(group.size() - 1) / 2) * step;
      // Taken from the lower to the higher point number, as the path is drawn later; otherwise
      // connections stored in opposite directions could bend to the same side.
      normals[line] = normal;
      items.push_back({(from + to) / 2 + normal * bends[line], numberBox});
    }
  }

  const qreal scale = placed ? 1 : LargestFittingScale(items, area.size());
  QRectF bounds;
  for (const TFitItem& item : items) bounds |= item.Box.translated(item.Unit * scale);
  // The names make the extent lopsided, so it is the middle of the boxes, not of the points, that
  // goes to the centre of the picture.
  const QPointF shift = placed ? QPointF() : area.center() - bounds.center();
  for (std::size_t i = 0; i < count; ++i) {
    places_[i] = units[i] * scale + shift;
    nameBoxes_[i].translate(places_[i]);
    // A placed point's name is pushed back into the picture where it would leave it.
    if (placed) {
      const QRectF& box = nameBoxes_[i];
      // box refers to the rectangle being moved, but both shifts are computed before translate
      // changes it. A name 6 pixels over the left edge moves 6 to the right.
      nameBoxes_[i].translate(std::max<qreal>(0, area.left() - box.left()) -
                                  std::max<qreal>(0, box.right() - area.right()),
                              std::max<qreal>(0, area.top() - box.top()) -
                                  std::max<qreal>(0, box.bottom() - area.bottom()));
    }
  }

  std::vector<int> loopsAt(count, 0);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    TLine& line = lines_[i];
    if (!line.Drawn) continue;
    const auto [low, high] = Ends(line.From, line.To);
    const QPointF from = places_[static_cast<std::size_t>(low)];
    const QPointF to = places_[static_cast<std::size_t>(high)];
    if (low == high) {
      // A connection from a point to itself: a small ring on the inner side, each a size larger.
      const auto point = static_cast<std::size_t>(low);
      // The first loop at a point has radius 8, the second 11. The centre lies one radius away
      // from the point, so the rings all pass through it.
      const qreal radius = PointRadius + 3 * ++loopsAt[point];
      const QPointF inwards = -Normalised(sides[point]);
      line.Path.addEllipse(from + inwards * radius, radius, radius);
      continue;
    }
    // The path starts at the end with the lower number, whichever way the connection is stored;
    // paintEvent tells the walking direction from this.
    line.Path.moveTo(from);
    // A quadratic curve passes halfway to its control point, so the control point sits at
    // twice the bend.
    line.Path.quadTo((from + to) / 2 + normals[i] * (2 * bends[i] * scale), to);
  }
}

void TGraphDrawing::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor text = palette().color(QPalette::Text);

  if (points_.empty()) {
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(PictureArea(), Qt::AlignCenter, QStringLiteral("Noch kein Graph"));
    return;
  }

  // Painted from back to front: grey lines, traced strokes, arrows, numbers, points with their
  // names, and the route tags on top.
  painter.setPen(QPen(LineColour, 1.5));
  painter.setBrush(Qt::NoBrush);
  for (const TLine& line : lines_) {
    if (line.Drawn) painter.drawPath(line.Path);
  }

  // The strokes drawn so far: the line, an arrow two thirds along it and its number a
  // little after its start, so that the numbers of crossing lines do not meet.
  struct TStroke {
    const QPainterPath* Path;
    bool Forward;  ///< walked from the path's start to its end
  };
  std::vector<TStroke> strokes;
  for (int k = 0; k < shownStrokes_; ++k) {
    const TLine& line = lines_[static_cast<std::size_t>(traced_[static_cast<std::size_t>(k)])];
    // Entry k of the traced points is where stroke k sets out. Walking from 3 to 1 runs against a
    // path built from 1 to 3, so along() then reads 0.7 as 0.3.
    const bool forward = tracedPoints_[static_cast<std::size_t>(k)] == std::min(line.From, line.To);
    strokes.push_back({&line.Path, forward});
  }
  const auto along = [](const TStroke& stroke, qreal part) {
    return stroke.Path->pointAtPercent(stroke.Forward ? part : 1 - part);
  };
  painter.setPen(QPen(TraceColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const TStroke& stroke : strokes) painter.drawPath(*stroke.Path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(TraceColour);
  for (const TStroke& stroke : strokes) {
    const QPointF tip = along(stroke, 0.7);
    // The direction comes from a spot just before the tip, so the arrow follows the curve of a
    // bent line there.
    const QPointF direction = Normalised(tip - along(stroke, 0.66));
    const QPointF across(-direction.y(), direction.x());
    const QPointF back = tip - direction * ArrowLength;
    painter.drawPolygon(
        QPolygonF{tip, back + across * (ArrowLength / 2), back - across * (ArrowLength / 2)});
  }
  QFont numberFont = font();
  numberFont.setBold(true);
  painter.setFont(numberFont);
  const QFontMetricsF numberMetrics(numberFont);
  for (std::size_t k = 0; k < strokes.size(); ++k) {
    const QString number = QString::number(k + 1);
    // At least as wide as high, so a single digit sits in a circle and longer numbers in a rounded
    // bar.
    const QSizeF size(std::max(numberMetrics.horizontalAdvance(number) + 6, numberMetrics.height()),
                      numberMetrics.height());
    const QRectF box(along(strokes[k], 0.4) - QPointF(size.width() / 2, size.height() / 2), size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TraceColour);
    painter.drawRoundedRect(box, size.height() / 2, size.height() / 2);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, number);
  }

  painter.setFont(font());
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const bool start = static_cast<std::int32_t>(i) == TracedStart();
    if (start) {
      painter.setPen(QPen(StartColour, 2));
      painter.setBrush(Qt::NoBrush);
      // The pen is 2 wide and reaches one pixel beyond the radius, hence the 1 taken off to stay
      // within StartRingRadius.
      painter.drawEllipse(places_[i], StartRingRadius - 1, StartRingRadius - 1);
    }
    painter.setPen(QPen(text, 1.2));
    painter.setBrush(start ? StartColour : palette().color(QPalette::Base));
    painter.drawEllipse(places_[i], PointRadius, PointRadius);
    painter.setPen(text);
    painter.drawText(nameBoxes_[i], Qt::AlignCenter, shownNames_[i]);
  }

  // The tags of a and b, below and right of their points, clear of the names beside them.
  painter.setFont(numberFont);
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const auto point = static_cast<std::int32_t>(i);
    // One shared tag when both ends are the same point, since two would cover each other.
    const QString tag = point == routeFrom_ && point == routeTo_ ? QStringLiteral("a=b")
                        : point == routeFrom_                    ? QStringLiteral("a")
                        : point == routeTo_                      ? QStringLiteral("b")
                                                                 : QString();
    if (tag.isEmpty()) continue;
    const QSizeF size(numberMetrics.horizontalAdvance(tag) + 6, numberMetrics.height());
    const QRectF box(places_[i] + QPointF(PointRadius - 1, PointRadius - 1), size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RouteEndColour);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, tag);
  }
  painter.setFont(font());

  if (openConnections_ > 0) {
    // Open connections have no line in the picture, so their number is written in the strip,
    // between the left edge and the play button.
    const qreal left = contentsRect().x() + Padding + 1;
    const QRectF row(left, play_->y(), play_->x() - left - Padding, play_->height());
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 offen").arg(openConnections_));
  }
}

}  // namespace kantenfuchs
