// The canonical form of a multigraph with a marked point: the same for every renumbering of
// the points, and the same for two multigraphs exactly when brute force over every
// renumbering finds them alike, with parallel connections of up to seven layers.
#include "tables/canonical_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <span>
#include <vector>

namespace kantenfuchs {
namespace {

/// A multigraph as its multiplicities, row by row, with a marked point.
struct TMarked {
  std::int32_t Points;
  std::vector<std::uint32_t> Multiplicity;
  std::int32_t Marked;
};

TMarked RandomMarked(std::mt19937& random, std::int32_t points, std::uint32_t most,
                     int emptyInFour) {
  TMarked g{points, std::vector<std::uint32_t>(static_cast<std::size_t>(points * points), 0),
            static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points))};
  for (std::int32_t a = 0; a < points; ++a) {
    for (std::int32_t b = a + 1; b < points; ++b) {
      const std::uint32_t k =
          static_cast<int>(random() % 4) < emptyInFour ? 0 : 1 + random() % most;
      g.Multiplicity[static_cast<std::size_t>(a * points + b)] = k;
      g.Multiplicity[static_cast<std::size_t>(b * points + a)] = k;
    }
  }
  return g;
}

/// `g` with point p renumbered order[p].
TMarked Renumbered(const TMarked& g, const std::vector<std::int32_t>& order) {
  TMarked r{g.Points, std::vector<std::uint32_t>(g.Multiplicity.size(), 0),
            order[static_cast<std::size_t>(g.Marked)]};
  for (std::int32_t a = 0; a < g.Points; ++a) {
    for (std::int32_t b = 0; b < g.Points; ++b) {
      r.Multiplicity[static_cast<std::size_t>(order[static_cast<std::size_t>(a)] * g.Points +
                                              order[static_cast<std::size_t>(b)])] =
          g.Multiplicity[static_cast<std::size_t>(a * g.Points + b)];
    }
  }
  return r;
}

std::vector<std::uint64_t> FormOf(const TMarked& g, std::uint32_t most) {
  TCanonicalForm canonical(g.Points, most);
  std::vector<std::uint64_t> form(canonical.Words());
  canonical.Form(g.Multiplicity, g.Marked, form);
  return form;
}

/// Brute force: the least multiplicity table over every renumbering that puts the marked
/// point first, points without connections (other than the marked one) left out.
std::vector<std::uint32_t> BruteForm(const TMarked& g) {
  std::vector<std::int32_t> others;
  for (std::int32_t p = 0; p < g.Points; ++p) {
    const auto row =
        std::span(g.Multiplicity)
            .subspan(static_cast<std::size_t>(p * g.Points), static_cast<std::size_t>(g.Points));
    if (p != g.Marked && std::any_of(row.begin(), row.end(), [](auto k) { return k != 0; })) {
      others.push_back(p);
    }
  }
  std::vector<std::uint32_t> least;
  do {
    std::vector<std::int32_t> order{g.Marked};
    order.insert(order.end(), others.begin(), others.end());
    std::vector<std::uint32_t> form;
    for (const std::int32_t a : order) {
      for (const std::int32_t b : order)
        form.push_back(g.Multiplicity[static_cast<std::size_t>(a * g.Points + b)]);
    }
    if (least.empty() || form < least) least = form;
  } while (std::next_permutation(others.begin(), others.end()));
  return least;
}

// Renumbering the points keeps the form, whatever the multiplicities (one to seven layers)
// and however many points have no connection.
TEST(CanonicalForm, RenumberingKeepsTheForm) {
  std::mt19937 random(71);
  for (int round = 0; round < 300; ++round) {
    const auto points = static_cast<std::int32_t>(2 + random() % 9);
    const std::uint32_t most = std::uint32_t{1} << (random() % 7);
    const TMarked g = RandomMarked(random, points, most, static_cast<int>(random() % 4));
    std::vector<std::int32_t> order(static_cast<std::size_t>(points));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    ASSERT_EQ(FormOf(Renumbered(g, order), most), FormOf(g, most))
        << "round " << round << ", " << points << " points, multiplicities up to " << most;
  }
}

// Two marked multigraphs get the same form exactly when brute force finds them alike: pairs
// made alike by renumbering, then now and then changed by a connection or by the mark.
TEST(CanonicalForm, SameFormExactlyForAlikeGraphs) {
  std::mt19937 random(72);
  int alike = 0;
  int different = 0;
  for (int round = 0; round < 600; ++round) {
    const auto points = static_cast<std::int32_t>(2 + random() % 5);
    const std::uint32_t most = 1 + random() % 5;
    const TMarked g = RandomMarked(random, points, most, 1 + static_cast<int>(random() % 2));
    std::vector<std::int32_t> order(static_cast<std::size_t>(points));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    TMarked h = Renumbered(g, order);
    switch (random() % 3) {
      case 0:
        break;
      case 1: {
        const auto a = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points));
        const auto b =
            (a + 1 + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points - 1))) %
            points;
        std::uint32_t& k = h.Multiplicity[static_cast<std::size_t>(a * points + b)];
        k = k == most ? k - 1 : k + 1;
        h.Multiplicity[static_cast<std::size_t>(b * points + a)] = k;
        break;
      }
      case 2:
        h.Marked = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points));
        break;
    }
    const bool same = BruteForm(g) == BruteForm(h);
    (same ? alike : different) += 1;
    ASSERT_EQ(FormOf(g, most) == FormOf(h, most), same) << "round " << round;
  }
  EXPECT_GT(alike, 250);
  EXPECT_GT(different, 150);
}

// The symmetries of a multigraph: those of the complete graphs and of parallel connections
// between two points, counted without the points that have no connection.
TEST(CanonicalForm, CountsTheSymmetries) {
  struct TCase {
    const char* Name;
    std::int32_t Points;
    std::vector<std::array<std::int32_t, 3>> Pairs;  ///< a, b and their multiplicity
    long double Symmetries;
  };
  const auto complete = [](std::int32_t n, std::int32_t k) {
    std::vector<std::array<std::int32_t, 3>> pairs;
    for (std::int32_t a = 0; a < n; ++a) {
      for (std::int32_t b = a + 1; b < n; ++b) pairs.push_back({a, b, k});
    }
    return pairs;
  };
  const TCase cases[] = {
      {"K9", 9, complete(9, 1), 362880},
      {"K7 doubled", 7, complete(7, 2), 5040},
      {"path with a heavy end", 4, {{0, 1, 3}, {1, 2, 1}, {2, 3, 1}}, 1},
      {"star, one arm doubled", 5, {{0, 1, 2}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}}, 6},
      {"two points and a lone one", 3, {{0, 1, 5}}, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::uint32_t> multiplicity(static_cast<std::size_t>(c.Points * c.Points), 0);
    std::uint32_t most = 0;
    for (const auto& [a, b, k] : c.Pairs) {
      multiplicity[static_cast<std::size_t>(a * c.Points + b)] = static_cast<std::uint32_t>(k);
      multiplicity[static_cast<std::size_t>(b * c.Points + a)] = static_cast<std::uint32_t>(k);
      most = std::max(most, static_cast<std::uint32_t>(k));
    }
    EXPECT_EQ(TCanonicalForm(c.Points, most).Symmetries(multiplicity), c.Symmetries);
  }
}

}  // namespace
}  // namespace kantenfuchs
