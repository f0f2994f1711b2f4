// What is left of the graph while a walk over every connection is under way: how many
// connections of each pair of points are still unused. With the current point this is the
// walk's state: the walks that complete from it depend on nothing else.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "graph_store.h"
#include "point_sets.h"

namespace kantenfuchs {

class TEdgesLeft {
 public:
  /// Every connection of `store` left; its connections must be valid, its points at most 64.
  explicit TEdgesLeft(const TGraphStore& store)
      : n_(store.Points.size()), multiplicity_(n_ * n_, 0), degree_(n_, 0), neighbours_(n_, 0) {
    for (const TConnection& c : store.Connections) Add(c.FromPoint, c.ToPoint);
  }

  /// Takes one connection between `a` and `b`, which must be left.
  void Take(std::int32_t a, std::int32_t b) {
    --connections_;
    Change(a, b, -1);
  }
  /// Gives back one connection between `a` and `b`, undoing Take.
  void Give(std::int32_t a, std::int32_t b) { Add(a, b); }

  /// The connections left between `a` and `b`.
  std::uint32_t Between(std::int32_t a, std::int32_t b) const { return multiplicity_[Index(a, b)]; }
  /// All of them, row by row: Between(a, b) at a * points + b.
  std::span<const std::uint32_t> Multiplicities() const { return multiplicity_; }
  /// The most connections left between one pair of points.
  std::uint32_t MostBetween() const {
    return multiplicity_.empty() ? 0
                                 : *std::max_element(multiplicity_.begin(), multiplicity_.end());
  }
  /// How many connections are left in all.
  std::size_t Connections() const { return connections_; }

  /// Whether a walk from `point` can use every connection left (Euler): none is left; or
  /// `point` has one, all of them hang together, and either no point has an odd number of
  /// them or exactly two do, `point` among them.
  bool Completable(std::int32_t point) const {
    if (connections_ == 0) return true;
    const auto p = static_cast<std::size_t>(point);
    if (degree_[p] == 0) return false;
    if (odd_ != 0 && (odd_ != 2 || degree_[p] % 2 == 0)) return false;
    return (Reach(neighbours_, point, touched_, touched_) & touched_) == touched_;
  }

 private:
  std::size_t Index(std::int32_t a, std::int32_t b) const {
    return static_cast<std::size_t>(a) * n_ + static_cast<std::size_t>(b);
  }
  void Add(std::int32_t a, std::int32_t b) {
    ++connections_;
    Change(a, b, 1);
  }
  /// Changes the connections between `a` and `b` by `by` (1 or -1) and what follows.
  void Change(std::int32_t a, std::int32_t b, std::int32_t by) {
    const auto k = static_cast<std::uint32_t>(by);
    multiplicity_[Index(a, b)] += k;
    multiplicity_[Index(b, a)] += k;
    const bool joined = multiplicity_[Index(a, b)] != 0;
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, a}}) {
      const auto i = static_cast<std::size_t>(p);
      degree_[i] += k;
      odd_ += degree_[i] % 2 == 1 ? 1 : -1;
      if (joined) {
        neighbours_[i] |= Bit(q);
      } else {
        neighbours_[i] &= ~Bit(q);
      }
      if (degree_[i] != 0) {
        touched_ |= Bit(p);
      } else {
        touched_ &= ~Bit(p);
      }
    }
  }

  std::size_t n_;
  std::vector<std::uint32_t> multiplicity_;  ///< per ordered pair of points
  std::vector<std::uint32_t> degree_;        ///< per point: its connections left
  std::vector<TPointSet> neighbours_;        ///< per point: the points it still has connections to
  TPointSet touched_ = 0;                    ///< the points with connections left
  std::int32_t odd_ = 0;                     ///< points with an odd number of them
  std::size_t connections_ = 0;
};

}  // namespace kantenfuchs
