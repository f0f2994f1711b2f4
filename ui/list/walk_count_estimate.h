// What the progress display of a long solve tells of the number of walks: the estimate of
// the walks the running search lists, and how long listing them all would take at the rate
// of the walks found so far.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>

#include "estimate/walk_estimate.h"

namespace kantenfuchs {

/// The display's lines for `estimate`, with `found` walks listed in `elapsedMs`, in the
/// window's language and with its decimal separator: "Anzahl: etwa 9,1·10^17 Wege, ±8,0 %"
/// ("Anzahl: wohl keine Wege" where every probe met a dead end, nothing once walks are
/// found all the same) and, once a walk is found and while the estimate exceeds the walks
/// found, the time the rest would take at that rate: "Bei diesem Tempo noch etwa 3,0·10^5
/// Jahre". While a walk table is `counting` the walks, that line says so instead: the
/// listing waits, and its rate tells nothing.
QString WalkCountText(const TWalkEstimate& estimate, std::uint64_t found, qint64 elapsedMs,
                      bool counting = false);

/// The display's line once a walk table has counted the walks, `count` in decimal digits:
/// "Anzahl: 1857945600 Wege (genau)".
QString ExactWalkCountText(const QString& count);

}  // namespace kantenfuchs
