// The table of edge walks over classes of states. The walks that complete from a state
// depend only on what is left of the graph and the current point, and not on how the points
// are numbered: states that a renumbering of the points turns into one another have the same
// count. So the table keeps one cell per class of such states, found by the canonical form
// of what is left with the current point marked. On the complete graph on nine points some
// 10^10 states fall into far fewer classes.
//
// States from which no walk completes are told by Euler's condition without a class of
// their own, and so is the state with nothing left. The walks step connection by connection
// in ascending index, as the search does; the count behind each step is its class's.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <vector>

#include "tables/canonical_form.h"
#include "tables/count_cells.h"
#include "tables/edges_left.h"
#include "tables/walk_table_kinds.h"
#include "tables/walk_table_walks.h"

namespace kantenfuchs {
namespace {

/// The class of every state from which no walk completes.
constexpr std::uint32_t NoWalk = 0;
/// The class of the state with every connection used: one walk, the one that ends here.
constexpr std::uint32_t Done = 1;
/// The first class found in the graph.
constexpr std::uint32_t FirstClass = 2;
/// Building calls its heartbeat once per this many canonical forms, some milliseconds: a
/// form takes a hundred times as long as a state of the plain table.
constexpr std::uint32_t FormsPerHeartbeat = 1024;

/// The canonical forms of the classes found, each with its number.
class TClassIndex {
 public:
  explicit TClassIndex(std::size_t words)
      : words_(words), forms_(FirstClass * words, 0), slots_(InitialSlots, 0) {}

  /// The number of the class of `form`, or NoWalk when it is not there.
  std::uint32_t Find(std::span<const std::uint64_t> form) const {
    for (std::size_t slot = Slot(form);; slot = (slot + 1) & (slots_.size() - 1)) {
      const std::uint32_t found = slots_[slot];
      if (found == 0) return NoWalk;
      if (Same(form, Form(found))) return found;
    }
  }
  /// Adds the class of `form`, which must not be there yet, and gives its number.
  std::uint32_t Add(std::span<const std::uint64_t> form) {
    if (2 * (Classes() + 1) > slots_.size()) Grow();
    const auto number = static_cast<std::uint32_t>(forms_.size() / words_);
    forms_.insert(forms_.end(), form.begin(), form.end());
    Place(number);
    return number;
  }
  /// The classes found, the two that need no form aside.
  std::size_t Classes() const { return forms_.size() / words_ - FirstClass; }
  std::size_t Bytes() const {
    return forms_.capacity() * sizeof(std::uint64_t) + slots_.size() * sizeof(std::uint32_t);
  }

 private:
  static constexpr std::size_t InitialSlots = std::size_t{1} << 12;

  /// Whether two forms are the same: mostly a word or two, too short for a call of memcmp.
  static bool Same(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  std::span<const std::uint64_t> Form(std::uint32_t number) const {
    return std::span(forms_).subspan(number * words_, words_);
  }
  /// The first slot to look at for `form`: the high bits of a multiplicative hash, which
  /// every bit of the form reaches (forms differ mostly in a few bits of one word).
  std::size_t Slot(std::span<const std::uint64_t> form) const {
    std::uint64_t hash = 0;
    for (const std::uint64_t word : form) {
      hash = (hash ^ word) * 0x9E37'79B9'7F4A'7C15ull;
      hash ^= hash >> 32;
    }
    hash *= 0x9E37'79B9'7F4A'7C15ull;
    return static_cast<std::size_t>(hash >> (64 - std::countr_zero(slots_.size())));
  }
  void Place(std::uint32_t number) {
    std::size_t slot = Slot(Form(number));
    while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = number;
  }
  void Grow() {
    slots_.assign(slots_.size() * 2, 0);
    const auto classes = static_cast<std::uint32_t>(forms_.size() / words_);
    for (std::uint32_t number = FirstClass; number < classes; ++number) Place(number);
  }

  std::size_t words_;
  std::vector<std::uint64_t> forms_;  ///< the form of class c at c * words_
  std::vector<std::uint32_t> slots_;  ///< a class number, or 0 for a free slot
};

/// A connection as seen from one end.
struct TStep {
  std::int32_t Connection;
  std::int32_t Other;
};

class TClassWalkTable final : public table_walks::TTableAnswers<TClassWalkTable> {
 public:
  TClassWalkTable(const TGraphStore& store, const THeartbeat& heartbeat, std::size_t maxClasses)
      : n_(static_cast<std::int32_t>(store.Points.size())),
        connections_(store.Connections.size()),
        startLength_(store.RouteLength),
        full_(store),
        most_(full_.MostBetween()),
        steps_(static_cast<std::size_t>(n_)),
        neighbours_(static_cast<std::size_t>(n_)),
        canonical_(n_, most_),
        index_(canonical_.Words()),
        maxClasses_(maxClasses),
        cells_(maxClasses + FirstClass),
        heartbeat_(&heartbeat) {
    for (std::size_t i = 0; i < store.Connections.size(); ++i) {
      const TConnection& c = store.Connections[i];
      const auto index = static_cast<std::int32_t>(i);
      steps_[static_cast<std::size_t>(c.FromPoint)].push_back({index, c.ToPoint});
      steps_[static_cast<std::size_t>(c.ToPoint)].push_back({index, c.FromPoint});
    }
    for (std::int32_t p = 0; p < n_; ++p) {
      for (std::int32_t q = 0; q < n_; ++q) {
        if (full_.Between(p, q) != 0) neighbours_[static_cast<std::size_t>(p)].push_back(q);
      }
    }
    cells_.SetZero(NoWalk);
    cells_.SetOne(Done);
    TEdgesLeft edges = full_;
    forms_.resize((connections_ + 1) * canonical_.Words());
    orbits_.resize((connections_ + 1) * static_cast<std::size_t>(n_));
    for (std::int32_t p = 0; p < n_; ++p) cells_.AddTo(count_, ClassOf(edges, p, 0));
    heartbeat_ = nullptr;
    forms_ = {};
    orbits_ = {};
  }

  std::size_t Bytes() const override {
    return index_.Bytes() + (index_.Classes() + FirstClass) * sizeof(std::uint64_t);
  }
  std::size_t Classes() const override { return index_.Classes(); }

 private:
  friend class table_walks::TTableAnswers<TClassWalkTable>;

  /// The table seen as a tree of search states (see walk_table_walks.h). It keeps what is
  /// left of the graph on the walk it is on, and a canonical form of its own.
  class TWalker {
   public:
    struct TNode {
      std::int32_t Point;
      std::uint32_t Class;
    };
    explicit TWalker(const TClassWalkTable& table)
        : t_(table),
          edges_(table.full_),
          canonical_(table.n_, table.most_),
          form_(canonical_.Words()),
          used_(table.connections_, false) {}

    const TCountCells& Cells() const { return t_.cells_; }
    std::size_t Cell(const TNode& node) const { return node.Class; }
    std::int64_t Least(const TNode&) const { return 0; }
    std::int64_t Most(const TNode&) const { return 0; }
    std::int32_t Point(const TNode& node) const { return node.Point; }
    std::int64_t StartLength() const { return t_.startLength_; }
    static constexpr bool EveryWalkTheSameLength = true;
    bool Complete(const TNode& node) const { return node.Class == Done; }
    /// The walks below a node follow from its point and which connections are used.
    bool Key(const TNode& node, table_walks::TStateKey& key) const {
      if (t_.connections_ > 64) return false;
      key = {usedBits_, static_cast<std::uint64_t>(node.Point)};
      return true;
    }

    template <class F>
    void ForEachStart(F f) {
      for (std::int32_t p = 0; p < t_.n_; ++p) {
        if (!f(TNode{p, t_.Find(edges_, p, canonical_, form_)})) return;
      }
    }

    /// Steps over each unused connection at the node's point, in ascending index. Parallel
    /// connections lead to the same state: its class is found once.
    template <class F>
    void ForEachStep(const TNode& node, F f) {
      constexpr std::uint32_t Unknown = std::numeric_limits<std::uint32_t>::max();
      std::array<std::uint32_t, TCanonicalForm::MaxPoints> classes;
      classes.fill(Unknown);
      for (const TStep& step : t_.steps_[static_cast<std::size_t>(node.Point)]) {
        const auto connection = static_cast<std::size_t>(step.Connection);
        if (used_[connection]) continue;
        used_[connection] = true;
        if (connection < 64) usedBits_ |= std::uint64_t{1} << connection;
        edges_.Take(node.Point, step.Other);
        std::uint32_t& next = classes[static_cast<std::size_t>(step.Other)];
        if (next == Unknown) next = t_.Find(edges_, step.Other, canonical_, form_);
        const bool more = f(TNode{step.Other, next}, step.Connection, 0);
        edges_.Give(node.Point, step.Other);
        if (connection < 64) usedBits_ &= ~(std::uint64_t{1} << connection);
        used_[connection] = false;
        if (!more) return;
      }
    }

   private:
    const TClassWalkTable& t_;
    TEdgesLeft edges_;
    TCanonicalForm canonical_;
    std::vector<std::uint64_t> form_;
    std::vector<bool> used_;      ///< per connection
    std::uint64_t usedBits_ = 0;  ///< the same for the first 64, for Key
  };

  /// The class of the state at `point` with `edges` left, which the table holds; `form` is
  /// room for a canonical form.
  std::uint32_t Find(const TEdgesLeft& edges, std::int32_t point, TCanonicalForm& canonical,
                     std::span<std::uint64_t> form) const {
    if (!edges.Completable(point)) return NoWalk;
    if (edges.Connections() == 0) return Done;
    canonical.Form(edges.Multiplicities(), point, form);
    const std::uint32_t found = index_.Find(form);
    // Every state a walk passes has its class: the build went through a state of each.
    if (found == NoWalk) throw std::logic_error("a state the walk table never met");
    return found;
  }

  /// The class of the state at `point` with `edges` left, worked out with every class below
  /// it where it is new; `depth` connections are used.
  std::uint32_t ClassOf(TEdgesLeft& edges, std::int32_t point, std::size_t depth) {
    if (!edges.Completable(point)) return NoWalk;
    if (edges.Connections() == 0) return Done;
    const std::span<std::uint64_t> form =
        std::span(forms_).subspan(depth * canonical_.Words(), canonical_.Words());
    const auto n = static_cast<std::size_t>(n_);
    const std::span<std::int32_t> orbits = std::span(orbits_).subspan(depth * n, n);
    canonical_.Form(edges.Multiplicities(), point, form, orbits);
    if (++formed_ % FormsPerHeartbeat == 0 && *heartbeat_) (*heartbeat_)();
    if (const std::uint32_t known = index_.Find(form); known != NoWalk) return known;
    // A symmetry that keeps the current point and maps one neighbour onto another maps the
    // state after the step to the one onto the other: both are of one class, found once.
    constexpr std::uint32_t Unknown = std::numeric_limits<std::uint32_t>::max();
    std::array<std::uint32_t, TCanonicalForm::MaxPoints> orbitClass;
    for (const std::int32_t next : neighbours_[static_cast<std::size_t>(point)]) {
      if (orbits[static_cast<std::size_t>(next)] >= 0) {
        orbitClass[static_cast<std::size_t>(orbits[static_cast<std::size_t>(next)])] = Unknown;
      }
    }
    TCountCells::TSum sum;
    for (const std::int32_t next : neighbours_[static_cast<std::size_t>(point)]) {
      const std::uint32_t parallel = edges.Between(point, next);
      if (parallel == 0) continue;
      std::uint32_t& after =
          orbitClass[static_cast<std::size_t>(orbits[static_cast<std::size_t>(next)])];
      if (after == Unknown) {
        edges.Take(point, next);
        after = ClassOf(edges, next, depth + 1);
        edges.Give(point, next);
      }
      if (after != NoWalk) sum.Add(parallel, cells_, after);
    }
    if (index_.Classes() >= maxClasses_) throw TTableFullError();
    const std::uint32_t number = index_.Add(form);
    cells_.Set(number, sum);
    return number;
  }

  const std::int32_t n_;
  const std::size_t connections_;
  const std::int64_t startLength_;  ///< every edge walk keeps the length it starts with
  const TEdgesLeft full_;           ///< every connection left
  const std::uint32_t most_;
  std::vector<std::vector<TStep>> steps_;              ///< per point, in ascending connection
  std::vector<std::vector<std::int32_t>> neighbours_;  ///< per point, the points it joins
  TCanonicalForm canonical_;                           ///< while building
  TClassIndex index_;
  std::size_t maxClasses_;
  TCountCells cells_;                 ///< per class
  std::vector<std::uint64_t> forms_;  ///< while building: a form per depth
  std::vector<std::int32_t> orbits_;  ///< while building: the points' orbits per depth
  const THeartbeat* heartbeat_;       ///< only while building
  std::uint32_t formed_ = 0;
};

}  // namespace

bool ClassTablesBuilt() {
  return true;
}

std::size_t ClassTableClassBytes(const TGraphStore& store) {
  const auto n = static_cast<std::int32_t>(store.Points.size());
  if (n > TCanonicalForm::MaxPoints) return SIZE_MAX;
  const std::size_t words = TCanonicalForm::WordsFor(n, TEdgesLeft(store).MostBetween());
  // Its form, its count, and its index slots: at most half of them in use, and as many
  // again while they are doubled.
  return sizeof(std::uint64_t) * (words + 1) + 4 * sizeof(std::uint32_t);
}

std::unique_ptr<TWalkTable> BuildClassTable(const TGraphStore& store, const THeartbeat& heartbeat,
                                            std::size_t maxClasses) {
  const auto n = static_cast<std::int32_t>(store.Points.size());
  if (n > TCanonicalForm::MaxPoints) return nullptr;
  // The states fall into classes no smaller than the graph's symmetries: a class of a
  // state with trivial symmetry holds at most one state per renumbering that keeps the
  // graph. Most states never arise (an Euler walk leaves at most two points of odd
  // degree), so there are fewer classes than states over symmetries, on the graphs measured
  // three to seventy times fewer; where even a sixteenth of them is more than the classes
  // allowed, finding that out by building would take long and end in nothing.
  const TEdgesLeft full(store);
  const long double symmetries =
      TCanonicalForm(n, full.MostBetween()).Symmetries(full.Multiplicities());
  if (static_cast<long double>(EdgeTableStates(store)) / symmetries >
      static_cast<long double>(maxClasses) * 16) {
    return nullptr;
  }
  try {
    return std::make_unique<TClassWalkTable>(store, heartbeat, maxClasses);
  } catch (const TTableFullError&) {
    return nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace kantenfuchs
