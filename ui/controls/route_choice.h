// The choice of a and b for the route search: a drop-down list of the points per end.
#pragma once

#include <QComboBox>
#include <cstdint>

#include "graph_store.h"

namespace kantenfuchs {

/// The entry that chooses no point ("–"), first in every list.
inline constexpr char NoPointEntry[] = "\u2013";

/// A drop-down list of the graph's points for one end of the route search: "–" first,
/// then one entry per point, written as the point list writes it ("3: Dach").
class TPointChoice : public QComboBox {
  Q_OBJECT

 public:
  explicit TPointChoice(QWidget* parent = nullptr);

  /// Shows the points of `store`. A chosen point that is still a point of the graph stays
  /// chosen (under its new name); any other choice falls back to "–". Raises no Chosen.
  void ShowPoints(const TGraphStore& store);
  /// The index of the chosen point, or -1 when "–" is chosen.
  std::int32_t ChosenPoint() const { return currentIndex() - 1; }
  /// Chooses point `point`, or "–" for -1 or a number that is no point's; as ShowPoints,
  /// it tells no one.
  void Choose(std::int32_t point);

 signals:
  /// The user chose an entry, by mouse or keyboard.
  void Chosen();
};

}  // namespace kantenfuchs
