// The solution list (ListBox3) as a Qt model that keeps walks, not texts, so that the
// millions of lines an exhaustive search can report fit in memory.
#pragma once

#include <QAbstractListModel>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graph_store.h"
#include "list/line_source.h"
#include "list/table_lines.h"
#include "search/solve_run.h"
#include "tables/table_plan.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// A growable byte buffer for the solution list's walks, kept in blocks of 16 MiB. Growing
/// never moves or copies what is kept and never zero-fills: a single block grown by
/// realloc once took a second and a half to move 512 MiB of walks in the middle of a
/// solve, and the window could not answer (a cancel) meanwhile.
class TByteBuffer {
 public:
  static constexpr std::size_t BlockShift = 24;
  static constexpr std::size_t BlockBytes = std::size_t{1} << BlockShift;

  TByteBuffer() = default;
  TByteBuffer(const TByteBuffer&) = delete;
  TByteBuffer& operator=(const TByteBuffer&) = delete;
  ~TByteBuffer() { Release(); }

  std::size_t size() const { return size_; }
  std::uint8_t operator[](std::size_t i) const {
    return blocks_[i >> BlockShift][i & (BlockBytes - 1)];
  }
  /// Appends `count` bytes from `bytes`; throws std::bad_alloc, with the buffer as it was,
  /// when there is no memory for them.
  void Append(const std::uint8_t* bytes, std::size_t count);
  /// Forgets everything from byte `size` on.
  void Truncate(std::size_t size) { size_ = std::min(size, size_); }
  /// Forgets everything and gives the memory back.
  void Release();

 private:
  std::vector<std::uint8_t*> blocks_;
  std::size_t size_ = 0;
};

/// Storage: each walk is kept as its start point and the connections it takes, so that it
/// is known exactly also where parallel connections join two points; its points follow
/// from them (each connection's other end). The walks follow each other in one flat byte
/// buffer, the start in the smallest width that holds every point of the graph and each
/// connection in the smallest width that holds every connection (1 byte up to 256, 2 up
/// to 65536, else 4): a walk of k points takes k bytes on graphs of up to 256 points and
/// connections. While every line is a walk of the same number of points numbered by its
/// row, as in every solve, a line is its indices and nothing more: where it starts and its
/// number follow from its row. The first line that breaks that (free text, a walk of
/// another length or number) gives every line a 16-byte record of its own: where its
/// indices start, its solution number and how many points it has. A line's text is made
/// only when the view asks for it. The points' names and the connections' ends are copied
/// at the first walk after Clear, so a point renamed later does not change the lines of a
/// finished solve.
///
/// Capacity: a budget in bytes for the walk data, counting the indices and any records
/// (1 GiB unless set otherwise). A line that does not fit is refused with
/// TListRefusedError; the lines before it stay.
///
/// Rows reach the view in batches: appended lines wait until FlushPendingRows, which the
/// window calls when a solve ends and which a zero-time timer calls as soon as the event
/// loop runs again.
///
/// Tables: a solve answered by a walk table shows all its lines at once (ShowTable). The
/// list then keeps the table instead of walks and makes each line from it when asked, so
/// it needs no memory per line and refuses none; it takes no further lines until Clear.
/// Its lines may outnumber an int: the Qt rows are the first INT_MAX of them, and
/// LineTotal, LineTextAt, LineWalkAt and LineConnectionsAt reach every one.
class TSolutionListModel : public QAbstractListModel, public TTextList, public TLineSource {
 public:
  static constexpr std::size_t DefaultCapacityBytes = std::size_t{1} << 30;
  /// Budget bytes each line costs beyond its indices once lines need records.
  static constexpr std::size_t LineRecordBytes = 16;

  explicit TSolutionListModel(QObject* parent = nullptr);

  void Clear() override;
  /// A line of free text (no solve writes one; kept so that the list is a full text list).
  void Append(std::string_view line) override;
  /// Keeps a walk with its connections; one without them (or through points and connections
  /// other than those of the first walk after Clear) is refused with std::invalid_argument.
  void AppendSolution(std::uint64_t number, const TWalk& walk) override;
  std::int32_t IndexOfIgnoringCase(std::string_view text) const override;
  bool ShowTable(std::shared_ptr<const TWalkTable> table,
                 const std::vector<TGraphPoint>& points) override;

  /// Lines the view may show: every line of a table, else those flushed so far.
  TWalkCount LineTotal() const override;
  /// The text of line `line` (below LineTotal).
  QString LineTextAt(const TWalkCount& line) const override;
  /// The point indices of the walk on line `line` (below LineTotal); empty for free text.
  std::vector<std::int32_t> LineWalkAt(const TWalkCount& line) const;
  /// The start and connections of the walk on line `line` (below LineTotal); no walk for
  /// free text.
  TWalkSteps LineConnectionsAt(const TWalkCount& line) const;
  /// The exact count of walks when the list shows a table, which holds every walk.
  std::optional<std::string> ExactCount() const;
  /// The memory a walk table behind the list may take; with 0 every solve enumerates.
  std::size_t TableBytes() const { return tableBytes_; }
  void SetTableBytes(std::size_t bytes) { tableBytes_ = bytes; }
  /// Tables up to this size come before the first line; larger ones after the first lines.
  std::size_t QuickTableBytes() const { return quickTableBytes_; }
  void SetQuickTableBytes(std::size_t bytes) { quickTableBytes_ = bytes; }

  /// Lets the view see every line appended so far, in one row insertion.
  void FlushPendingRows();

  std::size_t CapacityBytes() const { return capacityBytes_; }
  /// Sets the budget for walk data; lines already kept stay even when they exceed it.
  void SetCapacityBytes(std::size_t bytes) { capacityBytes_ = bytes; }
  /// Whether appended lines reach the view by themselves once the event loop runs (the
  /// default). A solve appends millions of lines between two turns of the event loop, so
  /// it turns this off and flushes each time the window gets to repaint.
  void SetAutoFlush(bool on) { autoFlush_ = on; }
  /// Bytes of the budget taken by the lines kept now.
  std::size_t UsedBytes() const { return usedBytes_; }
  /// Bytes per start point of the kept walks; 0 before the first walk after Clear.
  std::size_t IndexWidth() const { return indexWidth_; }
  /// Bytes per connection of the kept walks; 0 before the first walk after Clear.
  std::size_t ConnectionWidth() const { return connectionWidth_; }
  /// Lines kept, including those not yet shown; for a table its lines, at most SIZE_MAX.
  std::size_t LineCount() const;
  /// The text of kept line `line` (shown or pending).
  std::string LineText(std::size_t line) const;
  /// The point indices of the walk on kept line `line`; empty for a line of free text.
  std::vector<std::int32_t> LineWalk(std::size_t line) const;
  /// The start and connections of the walk on kept line `line`; no walk for free text.
  TWalkSteps LineConnections(std::size_t line) const;
  /// The solution number of kept line `line`; -1 for a line of free text.
  std::int64_t LineNumber(std::size_t line) const;
  /// The points as they were when the walks were kept, whose names the lines show.
  const std::vector<TGraphPoint>& LinePoints() const { return table_ ? table_->Points() : points_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  /// One line: a walk of Size points (its start and Size - 1 connections from byte Offset)
  /// or, with TextLineFlag, free text number Offset.
  struct TLine {
    std::uint64_t Offset;
    std::int32_t Number;
    std::uint32_t Size;
  };
  static constexpr std::uint32_t TextLineFlag = 0x8000'0000u;
  static_assert(sizeof(TLine) == LineRecordBytes);

  void CaptureGraph(const TWalk& walk);
  /// Bytes a walk of `points` points takes.
  std::size_t WalkBytes(std::size_t points) const {
    return indexWidth_ + (points - 1) * connectionWidth_;
  }
  /// Forgets every line and the table, without telling the view.
  void Forget();
  /// Throws TListRefusedError when a line of `bytes` more does not fit.
  void Admit(std::size_t bytes) const;
  void KeepLine(const TLine& line, std::size_t bytes);
  /// Counts a line kept (and its bytes) and lets the view learn of it soon.
  void LineAdded(std::size_t bytes);
  /// Budget bytes that giving every line so far a record would take.
  std::size_t RecordsOwed() const { return uniform_ ? uniformLines_ * LineRecordBytes : 0; }
  /// Gives every line so far its record; from now on each line has one.
  void LeaveUniform();
  /// The record of `line`, made up from its row while the lines need none.
  TLine LineAt(std::size_t line) const;
  std::int32_t IndexAt(std::size_t byteOffset, std::size_t width) const;

  std::vector<TLine> lines_;  ///< one per line, once lines need records
  bool uniform_ = true;       ///< every line a walk of uniformSize_ points, numbered by its row
  std::size_t uniformSize_ = 0;
  std::size_t uniformLines_ = 0;
  TByteBuffer indexBytes_;
  std::vector<std::uint8_t> walkBytes_;  ///< one walk's indices on their way into indexBytes_
  std::vector<std::string> texts_;
  std::vector<TGraphPoint> points_;  ///< as they were at the first walk after Clear
  std::vector<std::pair<std::int32_t, std::int32_t>> ends_;  ///< per connection, likewise
  bool pointsCaptured_ = false;
  std::size_t indexWidth_ = 0;
  std::size_t connectionWidth_ = 0;
  std::size_t usedBytes_ = 0;
  std::size_t capacityBytes_ = DefaultCapacityBytes;
  std::optional<TTableLines> table_;
  std::size_t tableBytes_ = MachineWalkTableBytes();
  std::size_t quickTableBytes_ = QuickWalkTableBytes;
  int shownRows_ = 0;
  bool autoFlush_ = true;
  QTimer flushTimer_;
};

}  // namespace kantenfuchs
