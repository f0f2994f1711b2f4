// Laying the points of a graph out anew ("Anordnen"): on a circle, or by Graphviz's
// spring model so that a drawn or imported graph untangles.
#pragma once

#include <QPointF>
#include <optional>
#include <vector>

#include "graph_store.h"

namespace kantenfuchs {

/// `count` places evenly on the circle that fills the square 0..1, the first at the top and
/// going clockwise, as the automatic layout draws them; a lone point in the middle.
std::vector<QPointF> CirclePlaces(std::size_t count);

/// Places for the points of `store` in the square 0..1 from Graphviz's neato (stress
/// majorisation of the graph's distances), so that joined points lie near each other and
/// lines cross little. Connections with an end that is not a point are left out. The
/// same graph always gets the same places. Nothing when Graphviz could not lay it out.
std::optional<std::vector<QPointF>> SpringPlaces(const TGraphStore& store);

/// `places` scaled alike in both directions and centred so that they fill the square 0..1;
/// places that all coincide go to the middle.
std::vector<QPointF> FillSquare(std::vector<QPointF> places);

}  // namespace kantenfuchs
