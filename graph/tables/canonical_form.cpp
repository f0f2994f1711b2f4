#include "tables/canonical_form.h"

#include <nauty.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace kantenfuchs {

/// nauty's work space, sized once for the largest graph of the form.
struct TCanonicalForm::TNauty {
  std::vector<graph> Graph;
  std::vector<graph> Canonical;
  std::vector<int> Lab;
  std::vector<int> Ptn;
  std::vector<int> Orbits;
  std::vector<std::int32_t> Points;  ///< the points in the graph: the marked one first
};

namespace {

/// The position of the pair of positions p < q among all pairs, independent of how many
/// points take part: the pairs of the first k positions come first.
constexpr std::size_t PairIndex(std::size_t p, std::size_t q) {
  return q * (q - 1) / 2 + p;
}

/// Bits of a multiplicity up to `maxMultiplicity` in a form.
int PairBits(std::uint32_t maxMultiplicity) {
  return std::max(1, static_cast<int>(std::bit_width(maxMultiplicity)));
}

}  // namespace

std::size_t TCanonicalForm::WordsFor(std::int32_t points, std::uint32_t maxMultiplicity) {
  const auto n = static_cast<std::size_t>(points);
  const std::size_t bits = n * (n - 1) / 2 * static_cast<std::size_t>(PairBits(maxMultiplicity));
  return std::max<std::size_t>(1, (bits + 63) / 64);
}

TCanonicalForm::TCanonicalForm(std::int32_t points, std::uint32_t maxMultiplicity)
    : points_(points), bits_(PairBits(maxMultiplicity)), words_(WordsFor(points, maxMultiplicity)) {
  if (points < 1 || points > MaxPoints) throw std::invalid_argument("points of a canonical form");
  const auto n = static_cast<std::size_t>(points);
  const std::size_t vertices = n * static_cast<std::size_t>(bits_);
  const auto setWords = static_cast<std::size_t>(SETWORDSNEEDED(vertices));
  nauty_check(WORDSIZE, static_cast<int>(setWords), static_cast<int>(vertices), NAUTYVERSIONID);
  nauty_ = std::make_unique<TNauty>();
  nauty_->Graph.resize(vertices * setWords);
  nauty_->Canonical.resize(vertices * setWords);
  nauty_->Lab.resize(vertices);
  nauty_->Ptn.resize(vertices);
  nauty_->Orbits.resize(vertices);
  nauty_->Points.reserve(n);
}

TCanonicalForm::~TCanonicalForm() = default;

std::pair<std::size_t, std::size_t> TCanonicalForm::Layered(
    std::span<const std::uint32_t> multiplicity, std::int32_t marked) {
  const auto n = static_cast<std::size_t>(points_);
  // The marked point and every point with a connection, in index order after it.
  std::vector<std::int32_t>& points = nauty_->Points;
  points.clear();
  if (marked >= 0) points.push_back(marked);
  std::uint32_t most = 0;
  for (std::size_t p = 0; p < n; ++p) {
    const auto row = multiplicity.subspan(p * n, n);
    const std::uint32_t here = *std::max_element(row.begin(), row.end());
    if (here > 0 && static_cast<std::int32_t>(p) != marked) {
      points.push_back(static_cast<std::int32_t>(p));
    }
    most = std::max(most, here);
  }
  const std::size_t size = points.size();
  // Only as many layers as the largest multiplicity of this graph needs: isomorphic graphs
  // need the same.
  const auto layers = static_cast<std::size_t>(std::max(1, static_cast<int>(std::bit_width(most))));
  const std::size_t vertices = size * layers;
  const auto m = static_cast<std::size_t>(SETWORDSNEEDED(vertices));
  graph* g = nauty_->Graph.data();
  std::fill_n(g, vertices * m, graph{0});
  const auto join = [&](std::size_t v, std::size_t w) {
    ADDONEEDGE(g, static_cast<int>(v), static_cast<int>(w), static_cast<int>(m));
  };
  for (std::size_t i = 0; i < size; ++i) {
    const auto row = multiplicity.subspan(static_cast<std::size_t>(points[i]) * n, n);
    for (std::size_t j = i + 1; j < size; ++j) {
      const std::uint32_t k = row[static_cast<std::size_t>(points[j])];
      for (std::size_t layer = 0; layer < layers; ++layer) {
        if ((k >> layer & 1u) != 0) join(layer * size + i, layer * size + j);
      }
    }
    for (std::size_t layer = 0; layer + 1 < layers; ++layer) {
      join(layer * size + i, (layer + 1) * size + i);
    }
  }
  // The cells, in order: per layer the marked point's copy, then the other points' copies.
  int* lab = nauty_->Lab.data();
  int* ptn = nauty_->Ptn.data();
  const bool mark = marked >= 0;
  for (std::size_t layer = 0; layer < layers; ++layer) {
    for (std::size_t i = 0; i < size; ++i) {
      const std::size_t v = layer * size + i;
      lab[v] = static_cast<int>(v);
      ptn[v] = ((mark && i == 0) || i + 1 == size) ? 0 : 1;
    }
  }
  return {vertices, m};
}

void TCanonicalForm::Form(std::span<const std::uint32_t> multiplicity, std::int32_t marked,
                          std::span<std::uint64_t> form, std::span<std::int32_t> orbits) {
  const auto [vertices, m] = Layered(multiplicity, marked);
  DEFAULTOPTIONS_GRAPH(options);
  options.getcanon = TRUE;
  options.defaultptn = FALSE;
  statsblk stats;
  int* lab = nauty_->Lab.data();
  densenauty(nauty_->Graph.data(), lab, nauty_->Ptn.data(), nauty_->Orbits.data(), &options, &stats,
             static_cast<int>(m), static_cast<int>(vertices), nauty_->Canonical.data());
  // The first cells are layer 0's, so the first canonical positions are the points
  // themselves, the marked one first; the form is the multiplicities in that order.
  std::fill(form.begin(), form.end(), std::uint64_t{0});
  const std::vector<std::int32_t>& points = nauty_->Points;
  if (!orbits.empty()) {
    // nauty numbers each orbit by its least member, a point of layer 0 for a point of it.
    std::fill(orbits.begin(), orbits.end(), -1);
    for (std::size_t i = 0; i < points.size(); ++i) {
      orbits[static_cast<std::size_t>(points[i])] = nauty_->Orbits[i];
    }
  }
  const auto n = static_cast<std::size_t>(points_);
  const auto bits = static_cast<std::size_t>(bits_);
  for (std::size_t q = 1; q < points.size(); ++q) {
    const auto row = multiplicity.subspan(
        static_cast<std::size_t>(points[static_cast<std::size_t>(lab[q])]) * n, n);
    for (std::size_t p = 0; p < q; ++p) {
      const std::uint64_t k =
          row[static_cast<std::size_t>(points[static_cast<std::size_t>(lab[p])])];
      if (k == 0) continue;
      const std::size_t bit = PairIndex(p, q) * bits;
      form[bit / 64] |= k << (bit % 64);
      if (bit % 64 + bits > 64) form[bit / 64 + 1] |= k >> (64 - bit % 64);
    }
  }
}

long double TCanonicalForm::Symmetries(std::span<const std::uint32_t> multiplicity) {
  const auto [vertices, m] = Layered(multiplicity, -1);
  if (vertices == 0) return 1;
  DEFAULTOPTIONS_GRAPH(options);
  options.defaultptn = FALSE;
  statsblk stats;
  densenauty(nauty_->Graph.data(), nauty_->Lab.data(), nauty_->Ptn.data(), nauty_->Orbits.data(),
             &options, &stats, static_cast<int>(m), static_cast<int>(vertices), nullptr);
  // nauty gives the group's order as a number times a power of ten.
  return static_cast<long double>(stats.grpsize1) * std::pow(10.0L, stats.grpsize2);
}

}  // namespace kantenfuchs
