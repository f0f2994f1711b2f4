#include "drawing/graph_drawing.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "drawing/graph_drawing_sizes.h"
#include "drawing/graph_layout.h"
#include "search/solve_run.h"

namespace kantenfuchs {
namespace {

/// The house as the preset joins it: the square 0-1-3-2 stands on 0 and 1, its top
/// corners 2 and 3 carry the roof whose tip is 4. Unit coordinates, y downwards.
constexpr std::array<QPointF, 5> HousePlaces{{{0, 1.6}, {1, 1.6}, {0, 0.6}, {1, 0.6}, {0.5, 0}}};
/// Which side of each house point its name is written on.
constexpr std::array<QPointF, 5> HouseNameSides{{{-1, 0}, {1, 0}, {-1, 0}, {1, 0}, {0, -1}}};

std::pair<std::int32_t, std::int32_t> Ends(std::int32_t a, std::int32_t b) {
  return {std::min(a, b), std::max(a, b)};
}

/// True when the graph has five points joined as the preset joins them, in any order of
/// connections and either direction of each.
bool IsHouse(const TGraphStore& store) {
  TGraphStore house;
  LoadHousePreset(house);
  if (store.Points.size() != house.Points.size()) return false;
  if (store.Connections.size() != house.Connections.size()) return false;
  const auto sortedEnds = [](const TGraphStore& graph) {
    std::vector<std::pair<std::int32_t, std::int32_t>> ends;
    for (const TConnection& c : graph.Connections) ends.push_back(Ends(c.FromPoint, c.ToPoint));
    std::sort(ends.begin(), ends.end());
    return ends;
  };
  return sortedEnds(store) == sortedEnds(house);
}

/// Something drawn at a unit place times the scale, with a box of fixed pixel size around it.
struct TFitItem {
  QPointF Unit;
  QRectF Box;  ///< relative to the scaled place
};

/// The largest scale at which all items fit into `size`, found by bisection: the extent
/// of the items grows with the scale, so the fitting scales form one interval from 0.
qreal LargestFittingScale(const std::vector<TFitItem>& items, QSizeF size) {
  const auto fits = [&](qreal scale) {
    QRectF bounds;
    for (const TFitItem& item : items) bounds |= item.Box.translated(item.Unit * scale);
    return bounds.width() <= size.width() && bounds.height() <= size.height();
  };
  qreal low = 0;
  qreal high = 4 * std::max(size.width(), size.height());
  if (fits(high)) return high;
  for (int step = 0; step < 40; ++step) {
    const qreal middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

}  // namespace

TGraphDrawing::TGraphDrawing(QWidget* parent, TRole role) : QFrame(parent), role_(role) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setAccessibleName(role == TRole::Small ? tr("Graph") : tr("Bild"));

  if (role == TRole::Small) {
    play_ = new QToolButton(this);
    play_->setObjectName(QStringLiteral("GraphPlay"));
    play_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    play_->setAccessibleName(tr("Abspielen"));
    play_->setAccessibleDescription(tr("Zeichnet den Weg Strich für Strich"));
    play_->setToolTip(tr("Den Weg Strich für Strich zeichnen"));
    play_->setFocusPolicy(Qt::TabFocus);
    play_->setEnabled(false);
    connect(play_, &QToolButton::clicked, this, &TGraphDrawing::Play);

    picture_ = new QToolButton(this);
    picture_->setObjectName(QStringLiteral("GraphPicture"));
    picture_->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    picture_->setAccessibleName(tr("Bild"));
    picture_->setAccessibleDescription(
        tr("Öffnet das Bild: die Zeichnung groß, mit Schritten durch den Weg"));
    picture_->setToolTip(tr("Bild öffnen (groß, Schritt für Schritt, zum Zeichnen)"));
    picture_->setFocusPolicy(Qt::TabFocus);
    picture_->setEnabled(false);  // until there is a graph to show
    connect(picture_, &QToolButton::clicked, this, &TGraphDrawing::PictureRequested);
  }

  strokeTimer_.setInterval(StrokeIntervalMs);
  connect(&strokeTimer_, &QTimer::timeout, this, &TGraphDrawing::ShowNextStroke);
  UpdateDescription();
}

void TGraphDrawing::ShowGraph(const TGraphStore& store) {
  StopPlaying();
  const auto pointCount = static_cast<std::int32_t>(store.Points.size());
  const auto isPoint = [&](std::int32_t index) { return index >= 0 && index < pointCount; };
  std::vector<TLine> lines(store.Connections.size());
  openConnections_ = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TConnection& connection = store.Connections[i];
    lines[i].From = connection.FromPoint;
    lines[i].To = connection.ToPoint;
    lines[i].Length = connection.Length;
    lines[i].Drawn = isPoint(connection.FromPoint) && isPoint(connection.ToPoint);
    if (!lines[i].Drawn) ++openConnections_;
  }
  const bool graphChanged = !ShowsGraph(store.Points, lines);
  points_ = store.Points;
  lines_ = std::move(lines);
  if (placed_.size() != points_.size()) placed_.clear();
  house_ = IsHouse(store);
  tracedPoints_.clear();
  traced_.clear();
  shownStrokes_ = 0;
  if (play_ != nullptr) {
    play_->setEnabled(false);
    picture_->setEnabled(!points_.empty());
  }
  Arrange();
  UpdateDescription();
  update();
  if (graphChanged) emit GraphChanged();
  emit ContentChanged();
  emit StrokesChanged();
}

bool TGraphDrawing::ShowsGraph(const std::vector<TGraphPoint>& points,
                               const std::vector<TLine>& lines) const {
  const auto sameName = [](const TGraphPoint& a, const TGraphPoint& b) { return a.Name == b.Name; };
  const auto sameLine = [](const TLine& a, const TLine& b) {
    return a.From == b.From && a.To == b.To && a.Length == b.Length;
  };
  return std::equal(points.begin(), points.end(), points_.begin(), points_.end(), sameName) &&
         std::equal(lines.begin(), lines.end(), lines_.begin(), lines_.end(), sameLine);
}

void TGraphDrawing::PlacePoints(std::vector<QPointF> places) {
  const auto finite = [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
  if (places.size() != points_.size() || !std::all_of(places.begin(), places.end(), finite)) {
    places.clear();
  }
  placed_ = std::move(places);
  Arrange();
  update();
  emit ContentChanged();
}

void TGraphDrawing::MovePoint(std::size_t point, QPointF at) {
  if (point >= points_.size()) return;
  std::vector<QPointF> places = CurrentPlaces();
  places[point] = FractionAt(ClampedToPointArea(at));
  PlacePoints(std::move(places));
}

QPointF TGraphDrawing::FractionAt(QPointF at) const {
  const QRectF frame = PlacingFrame();
  return frame.width() > 0 ? (at - frame.topLeft()) / frame.width() : QPointF(0.5, 0.5);
}

std::vector<QPointF> TGraphDrawing::CurrentPlaces() const {
  if (!placed_.empty()) return placed_;
  std::vector<QPointF> places;
  for (const QPointF& place : places_) places.push_back(FractionAt(place));
  return places;
}

std::optional<std::size_t> TGraphDrawing::ConnectionAt(QPointF at) const {
  const qreal reach = Scaled(LineWidth + 4);
  std::optional<std::size_t> nearest;
  qreal nearestDistance = reach;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const QPainterPath& path = lines_[i].Path;
    if (!lines_[i].Drawn || path.isEmpty()) continue;
    if (!path.controlPointRect().adjusted(-reach, -reach, reach, reach).contains(at)) continue;
    // The distance to a curve, sampled finely enough for a line a few pixels wide.
    const int samples = std::max(8, static_cast<int>(path.length() / 2));
    for (int k = 0; k <= samples; ++k) {
      const QPointF apart = path.pointAtPercent(static_cast<qreal>(k) / samples) - at;
      const qreal distance = std::hypot(apart.x(), apart.y());
      if (distance <= nearestDistance) {
        nearestDistance = distance;
        nearest = i;
      }
    }
  }
  return nearest;
}

void TGraphDrawing::ShowDegrees(bool shown) {
  if (shown == degreesShown_) return;
  degreesShown_ = shown;
  Arrange();
  UpdateDescription();
  update();
  emit ContentChanged();
}

std::size_t TGraphDrawing::Degree(std::size_t point) const {
  std::size_t ends = 0;
  for (const TLine& line : lines_) {
    if (!line.Drawn) continue;
    ends += (static_cast<std::size_t>(line.From) == point ? 1u : 0u) +
            (static_cast<std::size_t>(line.To) == point ? 1u : 0u);
  }
  return ends;
}

void TGraphDrawing::SetDescriptionLead(const QString& lead) {
  if (lead == descriptionLead_) return;
  descriptionLead_ = lead;
  UpdateDescription();
}

std::optional<std::size_t> TGraphDrawing::PointAt(QPointF at) const {
  // The last point is painted last, on top of the others.
  for (std::size_t i = places_.size(); i-- > 0;) {
    const QPointF apart = at - places_[i];
    if (std::hypot(apart.x(), apart.y()) <= Scaled(PointRadius + 2)) return i;
  }
  return std::nullopt;
}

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
    points.push_back(line.From == at ? line.To : line.From);
  }
  return points;
}

void TGraphDrawing::TraceWalk(std::int32_t start, std::span<const std::int32_t> connections) {
  StopPlaying();
  tracedPoints_.clear();
  traced_.clear();
  if (auto points = PointsOf(start, connections)) {
    tracedPoints_ = std::move(*points);
    traced_.assign(connections.begin(), connections.end());
  }
  ++trace_;
  shownStrokes_ = static_cast<int>(traced_.size());
  if (play_ != nullptr) play_->setEnabled(!traced_.empty());
  UpdateDescription();
  update();
  emit ContentChanged();
  emit StrokesChanged();
}

void TGraphDrawing::ShowSame(const TGraphDrawing& other) {
  const bool sameWalk = traced_ == other.traced_ && tracedPoints_ == other.tracedPoints_;
  const bool graphChanged = !ShowsGraph(other.points_, other.lines_);
  points_ = other.points_;
  lines_ = other.lines_;
  openConnections_ = other.openConnections_;
  house_ = other.house_;
  placed_ = other.placed_;
  routeFrom_ = other.routeFrom_;
  routeTo_ = other.routeTo_;
  degreesShown_ = other.degreesShown_;
  if (!sameWalk) {
    StopPlaying();
    tracedPoints_ = other.tracedPoints_;
    traced_ = other.traced_;
    shownStrokes_ = StrokeCount();
    ++trace_;
  }
  if (play_ != nullptr) play_->setEnabled(!traced_.empty());
  Arrange();
  UpdateDescription();
  update();
  if (graphChanged) emit GraphChanged();
  emit ContentChanged();
  if (!sameWalk) emit StrokesChanged();
}

void TGraphDrawing::Play() {
  if (traced_.empty()) return;
  shownStrokes_ = 0;
  strokeTimer_.start();
  UpdateDescription();
  update();
  emit StrokesChanged();
}

void TGraphDrawing::PlayOn() {
  if (traced_.empty()) return;
  if (shownStrokes_ >= StrokeCount()) shownStrokes_ = 0;
  strokeTimer_.start();
  UpdateDescription();
  update();
  emit StrokesChanged();
}

void TGraphDrawing::Pause() {
  strokeTimer_.stop();
  emit StrokesChanged();
}

void TGraphDrawing::ShowStrokes(int strokes) {
  strokeTimer_.stop();
  shownStrokes_ = std::clamp(strokes, 0, StrokeCount());
  UpdateDescription();
  update();
  emit StrokesChanged();
}

void TGraphDrawing::ShowNextStroke() {
  ++shownStrokes_;
  if (shownStrokes_ >= StrokeCount()) StopPlaying();
  UpdateDescription();
  update();
  emit StrokesChanged();
}

void TGraphDrawing::StopPlaying() {
  strokeTimer_.stop();
  shownStrokes_ = StrokeCount();
}

void TGraphDrawing::ShowLengths(bool shown) {
  if (shown == lengthsShown_) return;
  lengthsShown_ = shown;
  Arrange();
  update();
}

void TGraphDrawing::MarkDeadEnd(std::optional<std::size_t> step) {
  if (step == deadEnd_) return;
  deadEnd_ = step;
  update();
}

QString TGraphDrawing::StepText() const {
  if (traced_.empty()) return {};
  const auto name = [this](std::int32_t point) {
    return QString::fromStdString(points_[static_cast<std::size_t>(point)].Name);
  };
  const QString shown = QString::number(shownStrokes_);
  const QString count = QString::number(StrokeCount());
  if (shownStrokes_ == 0) {
    return tr("Schritt %1 von %2: Start bei %3").arg(shown, count, name(tracedPoints_.front()));
  }
  const auto k = static_cast<std::size_t>(shownStrokes_);
  return tr("Schritt %1 von %2: %3 => %4 über Verbindung %5")
      .arg(shown, count, name(tracedPoints_[k - 1]), name(tracedPoints_[k]),
           QString::number(traced_[k - 1]));
}

QFont TGraphDrawing::NameFont() const {
  QFont grown = font();
  if (grown.pointSizeF() > 0) {
    grown.setPointSizeF(grown.pointSizeF() * zoom_);
  } else {
    grown.setPixelSize(static_cast<int>(std::lround(grown.pixelSize() * zoom_)));
  }
  return grown;
}

void TGraphDrawing::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && role_ == TRole::Small) {
    emit PictureRequested();
    return;
  }
  QFrame::mouseDoubleClickEvent(event);
}

std::optional<QPointF> TGraphDrawing::ConnectionMiddle(std::size_t connection) const {
  if (connection >= lines_.size()) return std::nullopt;
  const TLine& line = lines_[connection];
  if (!line.Drawn || line.Path.isEmpty()) return std::nullopt;
  return line.Path.pointAtPercent(0.5);
}

void TGraphDrawing::MarkRouteEnds(std::int32_t from, std::int32_t to) {
  if (from == routeFrom_ && to == routeTo_) return;
  routeFrom_ = from;
  routeTo_ = to;
  UpdateDescription();
  update();
  emit ContentChanged();
}

void TGraphDrawing::UpdateDescription() {
  QString text =
      (points_.size() == 1 ? tr("%1 Punkt") : tr("%1 Punkte")).arg(points_.size()) +
      QStringLiteral(", ") +
      (lines_.size() == 1 ? tr("%1 Verbindung") : tr("%1 Verbindungen")).arg(lines_.size());
  if (openConnections_ > 0) text += QStringLiteral(", ") + OpenText();
  if (role_ == TRole::Picture && !traced_.empty()) text = StepText() + QStringLiteral(". ") + text;
  if (!tracedPoints_.empty()) {
    const QString route = QString::fromStdString(TWalk{tracedPoints_, points_}.RouteText());
    if (traced_.empty()) {
      text += QStringLiteral(". ") + tr("Weg: %1").arg(route);
    } else {
      QStringList numbers;
      for (const std::int32_t connection : traced_) numbers << QString::number(connection);
      text += QStringLiteral(". ") +
              tr("Weg: %1 über die Verbindungen %2").arg(route, numbers.join(QStringLiteral(", ")));
    }
  }
  const auto name = [this](std::int32_t point) {
    return QString::fromStdString(points_[static_cast<std::size_t>(point)].Name);
  };
  const auto isPoint = [this](std::int32_t point) {
    return point >= 0 && static_cast<std::size_t>(point) < points_.size();
  };
  if (isPoint(routeFrom_)) text += QStringLiteral(". ") + tr("Von a: %1").arg(name(routeFrom_));
  if (isPoint(routeTo_)) text += QStringLiteral(". ") + tr("Nach b: %1").arg(name(routeTo_));
  if (degreesShown_) {
    QStringList odd;
    for (std::size_t p = 0; p < points_.size(); ++p) {
      if (Degree(p) % 2 == 1)
        odd << name(static_cast<std::int32_t>(p)) + QStringLiteral(" ") +
                   QString::number(Degree(p));
    }
    text += QStringLiteral(". ") +
            (odd.isEmpty() ? tr("Kein Punkt hat ungeraden Grad")
                           : tr("Ungerader Grad: %1").arg(odd.join(QStringLiteral(", "))));
  }
  if (!descriptionLead_.isEmpty()) text = descriptionLead_ + QStringLiteral(". ") + text;
  setAccessibleDescription(text);
}

QRectF TGraphDrawing::PictureArea() const {
  const QRectF inside = QRectF(contentsRect()).adjusted(Padding, Padding, -Padding, -Padding);
  // The small drawing keeps a row for its buttons; the picture one for the open count.
  if (role_ == TRole::Small || openConnections_ > 0) {
    return inside.adjusted(0, 0, 0, -Scaled(PlaySize + Padding));
  }
  return inside;
}

QRectF TGraphDrawing::PlacingArea() const {
  // A start point's ring, the largest mark, stays whole in the picture.
  const qreal r = Scaled(StartRingRadius);
  return PictureArea().adjusted(r, r, -r, -r);
}

QRectF TGraphDrawing::PointArea() const {
  return role_ == TRole::Picture ? PictureArea() : PlacingFrame();
}

QPointF TGraphDrawing::ClampedToPointArea(QPointF at) const {
  const QRectF area = PointArea();
  return {std::clamp(at.x(), area.left(), std::max(area.left(), area.right())),
          std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom()))};
}

QRectF TGraphDrawing::PlacingFrame() const {
  return PlacingFrameFor(placed_);
}

QRectF TGraphDrawing::PlacingFrameFor(const std::vector<QPointF>& places) const {
  const QRectF area = PlacingArea();
  qreal side = std::max<qreal>(0, std::min(area.width(), area.height()));
  // Places beyond the square (put in a wider or higher picture) shrink the square, about
  // its middle, just so far that they stay in the picture: the picture window keeps them
  // where they lie in the white area, the small drawing keeps their marks whole. A place
  // that already fits changes nothing, so that a point put there moves no other one.
  const QRectF fit = role_ == TRole::Picture ? PictureArea() : area;
  for (const QPointF& place : places) {
    const qreal beyondX = std::abs(place.x() - 0.5);
    const qreal beyondY = std::abs(place.y() - 0.5);
    if (beyondX > 0.5) side = std::min(side, fit.width() / 2 / beyondX);
    if (beyondY > 0.5) side = std::min(side, fit.height() / 2 / beyondY);
  }
  side = std::max<qreal>(0, side);
  return QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

void TGraphDrawing::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const QRect inside = contentsRect();
  if (play_ != nullptr) {
    play_->setGeometry(inside.x() + inside.width() - PlaySize - 2,
                       inside.y() + inside.height() - PlaySize - 2, PlaySize, PlaySize);
    picture_->setGeometry(play_->x() - PlaySize - 2, play_->y(), PlaySize, PlaySize);
  }
  Arrange();
}

void TGraphDrawing::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange) Arrange();
}

void TGraphDrawing::Arrange() {
  ++arrangement_;
  const std::size_t count = points_.size();
  places_.assign(count, {});
  nameSides_.assign(count, {});
  shownNames_.assign(count, {});
  for (TLine& line : lines_) line.Path.clear();
  // Sizes grow with the short side of what is inside the frame.
  const QRectF inside = contentsRect();
  zoom_ = std::max<qreal>(1, std::min(inside.width(), inside.height()) / ZoomUnit);
  if (count == 0) return;
  const QRectF area = PictureArea();

  // Unit places, and for each point the side its name goes on: away from the picture.
  // Placed points are at their places in pixels already, at the scale 1.
  const bool placed = !placed_.empty();
  std::vector<QPointF> units(count);
  std::vector<QPointF> sides(count);
  QPointF placedMiddle;
  const QRectF frame = PlacingFrame();
  for (std::size_t i = 0; placed && i < count; ++i) {
    units[i] = frame.topLeft() + placed_[i] * frame.width();
    placedMiddle += units[i] / static_cast<qreal>(count);
  }
  const std::vector<QPointF> circle =
      placed || house_ ? std::vector<QPointF>() : CirclePlaces(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (placed) {
      sides[i] = Normalised(units[i] - placedMiddle);
    } else if (house_) {
      units[i] = HousePlaces[i];
      sides[i] = HouseNameSides[i];
    } else {
      // The circle of the square 0..1 as the unit circle; a lone point's name goes on top.
      units[i] = (circle[i] - QPointF(0.5, 0.5)) * 2;
      sides[i] = count == 1 ? QPointF(0, -1) : units[i];
    }
  }

  nameSides_ = sides;
  // Names wider than a third of the picture are shortened; the lists show them whole. The
  // fit reckons with each name on its side; where it is written is found later.
  const QFontMetricsF metrics(NameFont());
  std::vector<QRectF> nameBoxes(count);
  std::vector<TFitItem> items;
  const qreal ring = Scaled(StartRingRadius);
  const QRectF pointBox(-ring, -ring, 2 * ring, 2 * ring);
  for (std::size_t i = 0; i < count; ++i) {
    shownNames_[i] = metrics.elidedText(QString::fromStdString(points_[i].Name), Qt::ElideRight,
                                        area.width() / 3);
    if (degreesShown_) {
      shownNames_[i] = (shownNames_[i] + QStringLiteral(" (%1)").arg(Degree(i))).trimmed();
    }
    const QSizeF size(metrics.horizontalAdvance(shownNames_[i]), metrics.height());
    const qreal gap = Scaled(PointRadius + NameGap);
    const QPointF centre(sides[i].x() * (gap + size.width() / 2),
                         sides[i].y() * (gap + size.height() / 2));
    nameBoxes[i] = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
    items.push_back({units[i], pointBox});
    items.push_back({units[i], nameBoxes[i]});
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
  const qreal numberHalf = (metrics.horizontalAdvance(widestNumber) + Scaled(6)) / 2;
  const QRectF numberBox(-numberHalf, -numberHalf, 2 * numberHalf, 2 * numberHalf);
  for (const auto& [ends, group] : parallels) {
    if (ends.first == ends.second) continue;  // loops are drawn inside the picture
    const QPointF from = units[static_cast<std::size_t>(ends.first)];
    const QPointF to = units[static_cast<std::size_t>(ends.second)];
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF normal = Normalised(QPointF(-along.y(), along.x()));
    const qreal step = length * std::min(0.22, 0.7 / static_cast<qreal>(group.size()));
    for (std::size_t k = 0; k < group.size(); ++k) {
      const std::size_t line = group[k];
      bends[line] = (static_cast<qreal>(k) - static_cast<qreal>(group.size() - 1) / 2) * step;
      normals[line] = normal;
      items.push_back({(from + to) / 2 + normal * bends[line], numberBox});
    }
  }

  // Lengths are written beside their line, a quarter of the way from its lower-numbered end
  // (clear of the crossing of lines through the same middle and of the step numbers), on
  // the side away from the middle of the picture or, for a bent line, the side it bends to.
  QPointF unitMiddle;
  for (const QPointF& unit : units) unitMiddle += unit / static_cast<qreal>(count);
  std::vector<QPointF> lengthSides(lines_.size());
  std::vector<QSizeF> lengthSizes(lines_.size());
  const auto lengthOffset = [this](QPointF side, QSizeF size) {
    return side * (std::abs(side.x()) * size.width() / 2 + std::abs(side.y()) * size.height() / 2 +
                   Scaled(LengthGap));
  };
  for (std::size_t i = 0; lengthsShown_ && i < lines_.size(); ++i) {
    const TLine& line = lines_[i];
    if (!line.Drawn) continue;
    lengthSizes[i] = QSizeF(metrics.horizontalAdvance(QString::number(line.Length)) + Scaled(6),
                            metrics.height());
    if (line.From == line.To) {
      lengthSides[i] = -Normalised(sides[static_cast<std::size_t>(line.From)]);
      continue;
    }
    const auto [low, high] = Ends(line.From, line.To);
    const QPointF from = units[static_cast<std::size_t>(low)];
    const QPointF to = units[static_cast<std::size_t>(high)];
    const QPointF middle = (from + to) / 2 + normals[i] * bends[i];
    // The curve through `middle` at a quarter of its way from its lower-numbered end.
    const QPointF control = (from + to) / 2 + normals[i] * (2 * bends[i]);
    const qreal t = LengthAlong;
    const QPointF at = from * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + to * (t * t);
    QPointF side = normals[i];
    if (bends[i] != 0) {
      side = bends[i] > 0 ? normals[i] : -normals[i];
    } else if (QPointF::dotProduct(side, middle - unitMiddle) < 0) {
      side = -side;
    }
    lengthSides[i] = side;
    const QSizeF& size = lengthSizes[i];
    const QPointF centre = lengthOffset(side, size);
    items.push_back({at, QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size)});
  }

  // The automatic layout keeps its points inside the placing frame as well, so that the
  // first point dragged leaves the others where they are.
  // (QRectF's union passes over boxes without size, so the corners are found by hand.)
  QPointF low = units.front();
  QPointF high = units.front();
  for (const QPointF& unit : units) {
    low = QPointF(std::min(low.x(), unit.x()), std::min(low.y(), unit.y()));
    high = QPointF(std::max(high.x(), unit.x()), std::max(high.y(), unit.y()));
  }
  const QRectF unitBounds(low, high);
  const qreal unitExtent = std::max(unitBounds.width(), unitBounds.height());
  qreal scale = 1;
  if (!placed) {
    scale = LargestFittingScale(items, area.size());
    if (unitExtent > 0) scale = std::min(scale, frame.width() / unitExtent);
  }
  QRectF bounds;
  for (const TFitItem& item : items) bounds |= item.Box.translated(item.Unit * scale);
  QPointF shift;
  if (!placed) {
    shift = area.center() - bounds.center();
    const QRectF points(unitBounds.topLeft() * scale + shift, unitBounds.size() * scale);
    shift += QPointF(std::max<qreal>(0, frame.left() - points.left()) -
                         std::max<qreal>(0, points.right() - frame.right()),
                     std::max<qreal>(0, frame.top() - points.top()) -
                         std::max<qreal>(0, points.bottom() - frame.bottom()));
  }
  for (std::size_t i = 0; i < count; ++i) places_[i] = units[i] * scale + shift;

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
      const qreal radius = Scaled(PointRadius + 3 * ++loopsAt[point]);
      const QPointF inwards = -Normalised(sides[point]);
      line.Path.addEllipse(from + inwards * radius, radius, radius);
      line.LengthSide = inwards;
    } else {
      line.Path.moveTo(from);
      // A quadratic curve passes halfway to its control point, so the control point sits at
      // twice the bend.
      line.Path.quadTo((from + to) / 2 + normals[i] * (2 * bends[i] * scale), to);
      line.LengthSide = lengthSides[i];
    }
  }
}

}  // namespace kantenfuchs
