// The "Solve" command: the result view it writes to, the solve run and the
// reporting of each walk found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core_text.h"
#include "graph_store.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// A walk as a search reports it: point indices into the store's points and the
/// connections it takes, indices into the store's connections.
struct TWalk {
  std::span<const std::int32_t> PointIndices;
  const std::vector<TGraphPoint>& Points;
  /// Connections[i] joins PointIndices[i] and PointIndices[i + 1]; empty where a caller
  /// knows only the points.
  std::span<const std::int32_t> Connections = {};
  /// The graph's connections, whose ends Connections refers to.
  std::span<const TConnection> GraphConnections = {};

  /// "Start" then "=>" and the name of each point on the walk: Start=>0=>1=>2.
  std::string RouteText() const;
};

/// The solution line of a walk: "<number>: <route text>".
std::string SolutionLine(std::uint64_t number, const TWalk& walk);
/// The same for a number of any size, written in decimal.
std::string SolutionLine(std::string_view number, const TWalk& walk);

class TWalkTable;

/// What a list throws when it cannot take a further line; the solve ends there.
class TListRefusedError : public std::runtime_error {
 public:
  TListRefusedError()
      : std::runtime_error(CoreText("kantenfuchs::Core", "Zeile kann nicht eingefügt werden")) {}
};

/// An unsorted list of text lines (the solution list, the start points).
class TTextList {
 public:
  virtual ~TTextList() = default;
  virtual void Clear() = 0;
  /// Appends a line at the end; may throw TListRefusedError.
  virtual void Append(std::string_view line) = 0;
  /// Index of the first line equal to `text` with letter case ignored, or -1.
  virtual std::int32_t IndexOfIgnoringCase(std::string_view text) const = 0;
  /// Appends the solution line of walk `number`. Lists that can keep walks without
  /// their text override this; the line they show must be SolutionLine(number, walk).
  virtual void AppendSolution(std::uint64_t number, const TWalk& walk) {
    Append(SolutionLine(number, walk));
  }
  /// Shows every walk of `table` at once, line k being SolutionLine(k, walk k) with the
  /// names of `points`, instead of taking the lines one by one. Lists that can do that
  /// override this and return true; the default returns false, and the lines are then
  /// appended one by one.
  virtual bool ShowTable(std::shared_ptr<const TWalkTable> /*table*/,
                         const std::vector<TGraphPoint>& /*points*/) {
    return false;
  }
};

/// A single-line text field of the result view.
class TTextField {
 public:
  virtual ~TTextField() = default;
  virtual void SetText(std::string_view text) = 0;
  /// Shows the route text of `walk`. Fields that can keep the walk and make its text
  /// later override this; the text they show must be walk.RouteText().
  virtual void ShowWalk(const TWalk& walk) { SetText(walk.RouteText()); }
};

/// The three method options of the window.
enum class TSolveMethod {
  AllEdges,       ///< "Alle Kanten ablaufen"
  AllPoints,      ///< "Alle Punkte ablaufen"
  ShortestRoute,  ///< "Kürzester Weg von a nach b": every route from a to b, once both are chosen
};

/// The points a and b between which the route search runs; -1 where none is chosen.
struct TRouteEnds {
  std::int32_t From = -1;
  std::int32_t To = -1;
};

/// The only way a solve reaches the outside: the window's result controls and its
/// message box, named after the controls that provide them.
class TResultView {
 public:
  virtual ~TResultView() = default;
  virtual TTextList& ListBox3() = 0;  ///< solution list, one line per walk
  virtual TTextList& ListBox4() = 0;  ///< distinct start points, in order of first appearance
  virtual TTextField& Edit6() = 0;    ///< count of walks ("Möglichkeiten")
  virtual TTextField& Edit8() = 0;    ///< length of the shortest walk ("Strecke")
  virtual TTextField& Edit9() = 0;    ///< route text of the shortest walk ("Kürzester Weg")
  /// Whether the option of `method` is the selected one.
  virtual bool MethodSelected(TSolveMethod method) const = 0;
  /// The points chosen as a and b for the route search; none by default.
  virtual TRouteEnds RouteEnds() const { return {}; }
  /// Where the solve keeps only the walks that begin with one of these step sequences
  /// (equally long, in search order, each once), numbered from 0 as if they were all the
  /// walks there are; every walk by default.
  virtual std::optional<std::vector<TWalkSteps>> Beginnings() const { return std::nullopt; }
  /// Shows `text` in a modal box with one "OK" button; returns once it is closed.
  virtual void ShowMessage(std::string_view text) = 0;
  /// The memory a walk table for the solve may take; with 0 every solve enumerates.
  /// By default the machine's share (MachineWalkTableBytes).
  virtual std::size_t WalkTableBytes() const;
  /// Tables up to this size are built before the first walk is listed, larger ones only
  /// once the search has listed its first walks (QuickWalkTableBytes by default).
  virtual std::size_t QuickWalkTableBytes() const;
  /// Called before the solve starts work that lists nothing for a while (a walk table
  /// built after the first walks): a view that shows its outputs in batches shows those
  /// reported so far. May throw to stop the solve, as Heartbeat.
  virtual void ShowReportedSoFar() {}
  /// Called when that table does not fit after all: the search goes on listing.
  virtual void TableDidNotFit() {}
  /// Called once a walk table has counted the walks, before it answers: a view that shows
  /// an estimate of their number can tell the exact count from then on.
  virtual void TableCounted(const TWalkTable& /*table*/) {}
  /// Called now and then while a search runs, also when it finds nothing for a long
  /// time. A view may throw from here to stop the solve; the store is left clean.
  virtual void Heartbeat() {}
};

/// Shown when "Solve" finds no graph yet.
inline constexpr std::string_view NoGraphMessage =
    CoreText("kantenfuchs::Core", "Legen sie vorerst Punkte und Verbindungen fest");
/// Shown when a connection has equal ends or an end out of range.
inline constexpr std::string_view InvalidConnectionsMessage =
    CoreText("kantenfuchs::Core", "Überprüfen sie ihre Verbindungen");

/// The message the solve refuses `store` with (NoGraphMessage or
/// InvalidConnectionsMessage), or nothing when it has a graph to search.
std::optional<std::string_view> SolveRefusal(const TGraphStore& store);

/// The "Solve" command: clears the outputs (the shortest walk and its length too), checks
/// the graph and runs the selected search.
/// Where a walk table for the search fits the view's limit, the answers come from the
/// table: all at once when the solution list shows tables, else walk by walk in the
/// search's order, skipping every branch that holds no walk. A table that is quick to
/// build comes before the search; any other only once the search has listed its first
/// walks (at its first heartbeat), and when it fits the search stops there and the table
/// answers, going on after the walks listed so far.
/// The route search runs only when both of its ends are points of the graph; otherwise the
/// third option leaves the cleared outputs as they are. Where the view keeps only the walks
/// with given beginnings, the searches go on from each and the tables answer for them; a
/// beginning that breaks the rules of the method (CheckSteps) has no walks.
/// An exception from the view ends the solve with every mark cleared and RouteLength 0.
void RunSolve(TGraphStore& store, TResultView& view);

/// What ReportSolution remembers between the walks of one solve, so that it can skip
/// work whose outcome is already known. A search starts each solve with a fresh one.
struct TReportMemo {
  std::int32_t LastStartPoint = -1;  ///< start of the walk reported last
  bool LengthWritten = false;        ///< Edit8 was written in this solve...
  std::int32_t WrittenLength = 0;    ///< ...with this length
  /// The length Edit8 shows where every walk has the same one (each edge walk uses every
  /// connection: TotalLength), which the search does not sum; BestLength otherwise.
  std::optional<std::int32_t> EveryWalksLength;
};

/// Reports the walk in Path[0] .. Path[depth-1]: its solution line, the start point and,
/// when it is the best so far, the shortest walk and its length. The best is the first walk
/// of least length (the first walk of a solve, store.SolutionCount 0, always is); where
/// every walk has the same length (memo.EveryWalksLength), each walk replaces the one before.
void ReportSolution(TGraphStore& store, TResultView& view, std::int32_t depth, TReportMemo& memo);

}  // namespace kantenfuchs
