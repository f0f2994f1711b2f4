// A canonical form of a multigraph with one marked point: two multigraphs get the same form
// exactly when one can be relabelled into the other with the marked point onto the marked
// point. Points without connections are left out, apart from the marked one: they change
// nothing about walks over the connections. Behind it: nauty (libnauty2-dev), the field's
// standard for canonical labelling; this is the only file that knows it.
//
// nauty labels simple graphs with coloured points. Parallel connections become layers, as
// nauty's guide does it for coloured edges: with multiplicities of up to 2^k - 1, each point
// has a copy in each of k layers, its copies joined by a thread from layer to layer, and
// layer i joins two points' copies where bit i of their multiplicity is set. The layers and
// the marked point's copies are cells of the colouring, so a relabelling keeps each layer and
// the mark. This takes k·n points where writing out each parallel connection as a point of
// its own would take n plus one per connection: seven layers for a hundred parallel ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace kantenfuchs {

class TCanonicalForm {
 public:
  /// Forms of multigraphs on up to `points` points (at most MaxPoints) whose multiplicities
  /// are at most `maxMultiplicity`.
  TCanonicalForm(std::int32_t points, std::uint32_t maxMultiplicity);
  ~TCanonicalForm();
  TCanonicalForm(const TCanonicalForm&) = delete;
  TCanonicalForm& operator=(const TCanonicalForm&) = delete;

  /// The most points a form can be made for.
  static constexpr std::int32_t MaxPoints = 64;

  /// The 64-bit words of one form.
  std::size_t Words() const { return words_; }
  /// The same for forms on `points` points with multiplicities up to `maxMultiplicity`.
  static std::size_t WordsFor(std::int32_t points, std::uint32_t maxMultiplicity);

  /// Writes into `form` (Words() words) the form of the multigraph whose multiplicity between
  /// points a and b is multiplicity[a * points + b] (symmetric, 0 on the diagonal), with
  /// point `marked` marked. The form holds, for each pair of positions in the canonical order
  /// (the marked point first), its multiplicity in as many bits as the largest one needs.
  /// Where `orbits` is given (a number per point), each point with connections gets the
  /// same number as the points a symmetry of the marked multigraph maps it to, and no other;
  /// the points without get -1.
  void Form(std::span<const std::uint32_t> multiplicity, std::int32_t marked,
            std::span<std::uint64_t> form, std::span<std::int32_t> orbits = {});

  /// How many renumberings of the points map the multigraph given as for Form, without a
  /// mark, onto itself (its automorphisms), leaving out points without connections.
  long double Symmetries(std::span<const std::uint32_t> multiplicity);

 private:
  struct TNauty;

  /// Lays out the multigraph for nauty, with `marked` in cells of its own unless it is -1;
  /// gives the number of nauty's points, and of the set words of each of their rows.
  std::pair<std::size_t, std::size_t> Layered(std::span<const std::uint32_t> multiplicity,
                                              std::int32_t marked);

  std::int32_t points_;
  int bits_;  ///< per pair in a form
  std::size_t words_;
  std::unique_ptr<TNauty> nauty_;
};

}  // namespace kantenfuchs
