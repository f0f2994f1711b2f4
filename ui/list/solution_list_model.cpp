/*
 * Packs the walks of a solve into bytes and turns them back into points or text when asked.
 * AppendSolution checks a walk against the graph captured from the first one, writes its indices
 * to the byte buffer and counts the line; LineConnections unpacks them, LineWalk derives the
 * points from those, and LineText the wording. LineAt computes a line's record until LeaveUniform
 * writes real ones, a switch that holds until Forget. Appended lines stay pending until
 * FlushPendingRows raises shownRows_, which rowCount reports. While table_ is set, the readers ask
 * it instead and Admit refuses further lines.
 */
#include "list/solution_list_model.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "text.h"

namespace kantenfuchs {
namespace {

/// The smallest width, in bytes, that holds every index below `count`.
std::size_t WidthFor(std::size_t count) {
  // The greatest index is count - 1, so 256 entries still fit one byte (255) while 257 need two.
  return count <= 0x100 ? 1 : count <= 0x10000 ? 2 : 4;
}

/// Writes `index` little-endian in `width` bytes at `out`; returns where the next goes.
std::uint8_t* PutIndex(std::uint8_t* out, std::int32_t index, std::size_t width) {
  const auto value = static_cast<std::uint32_t>(index);
  if (width == 1) {
    *out++ = static_cast<std::uint8_t>(value);
    return out;
  }
  for (std::size_t byte = 0; byte < width; ++byte) {
    *out++ = static_cast<std::uint8_t>(value >> (8 * byte));
  }
  return out;
}

}  // namespace

void TByteBuffer::Append(const std::uint8_t* bytes, std::size_t count) {
  // The blocks come first, so that running out of memory leaves the buffer as it was.
  const std::size_t blocksNeeded = (size_ + count + BlockBytes - 1) >> BlockShift;
  if (blocksNeeded > blocks_.size()) {
    // Reserving first means push_back cannot throw and leave a fresh block without an owner.
    // Blocks gained before a failed malloc stay in blocks_ beyond size_, for a later call to use.
    blocks_.reserve(blocksNeeded);
    while (blocks_.size() < blocksNeeded) {
      void* block = std::malloc(BlockBytes);
      if (block == nullptr) throw std::bad_alloc();
      blocks_.push_back(static_cast<std::uint8_t*>(block));
    }
  }
  // Bytes may straddle blocks: with 6 bytes left in a block, 10 bytes are copied as 6 and then 4.
  while (count > 0) {
    const std::size_t inBlock = size_ & (BlockBytes - 1);
    const std::size_t part = std::min(count, BlockBytes - inBlock);
    std::memcpy(blocks_[size_ >> BlockShift] + inBlock, bytes, part);
    size_ += part;
    bytes += part;
    count -= part;
  }
}

void TByteBuffer::Release() {
  for (std::uint8_t* block : blocks_) std::free(block);
  std::vector<std::uint8_t*>().swap(blocks_);
  size_ = 0;
}

TSolutionListModel::TSolutionListModel(QObject* parent) : QAbstractListModel(parent) {
  flushTimer_.setSingleShot(true);
  // An interval of 0 fires on the next turn of the event loop, so lines appended in one go arrive
  // as one batch.
  flushTimer_.setInterval(0);
  QObject::connect(&flushTimer_, &QTimer::timeout, this, [this] { FlushPendingRows(); });
}

void TSolutionListModel::Clear() {
  beginResetModel();
  Forget();
  endResetModel();
}

bool TSolutionListModel::ShowTable(std::shared_ptr<const TWalkTable> table,
                                   const std::vector<TGraphPoint>& points) {
  beginResetModel();
  Forget();
  table_.emplace(std::move(table), points);
  endResetModel();
  return true;
}

// Must run inside a model reset, since shownRows_ drops to 0 here. The budgets and autoFlush_ are
// settings and survive.
void TSolutionListModel::Forget() {
  table_.reset();
  flushTimer_.stop();
  // Swapping with empty vectors gives the memory of a large solve back at once.
  std::vector<TLine>().swap(lines_);
  uniform_ = true;
  uniformSize_ = 0;
  uniformLines_ = 0;
  indexBytes_.Release();
  std::vector<std::string>().swap(texts_);
  points_.clear();
  ends_.clear();
  pointsCaptured_ = false;
  indexWidth_ = 0;
  connectionWidth_ = 0;
  usedBytes_ = 0;
  shownRows_ = 0;
}

void TSolutionListModel::Admit(std::size_t bytes) const {
  if (table_) throw TListRefusedError();  // the table holds every line already
  // Rows of a Qt model are counted in int.
  if (LineCount() >= static_cast<std::size_t>(INT_MAX)) throw TListRefusedError();
  // Subtracting instead of adding avoids overflow, and the first test keeps the subtraction from
  // wrapping. With a budget of 100 and 90 used, 20 more are refused because 90 > 80.
  if (bytes > capacityBytes_ || usedBytes_ > capacityBytes_ - bytes) throw TListRefusedError();
}

// Call LeaveUniform first: LineAt does not look at lines_ while uniform_ is set.
void TSolutionListModel::KeepLine(const TLine& line, std::size_t bytes) {
  lines_.push_back(line);
  LineAdded(bytes);
}

void TSolutionListModel::LineAdded(std::size_t bytes) {
  usedBytes_ += bytes;
  // Only the first pending line starts the timer; those after it join the same flush.
  if (autoFlush_ && LineCount() == static_cast<std::size_t>(shownRows_) + 1) flushTimer_.start();
}

// The records are built aside and swapped in, so a failed allocation changes nothing. The extra
// place reserved is for the line that broke the pattern.
void TSolutionListModel::LeaveUniform() {
  if (!uniform_) return;
  std::vector<TLine> lines;
  lines.reserve(uniformLines_ + 1);
  for (std::size_t row = 0; row < uniformLines_; ++row) lines.push_back(LineAt(row));
  lines_.swap(lines);
  // RecordsOwed gives 0 once uniform_ is false, so the charge has to come before that.
  usedBytes_ += RecordsOwed();
  uniform_ = false;
}

TSolutionListModel::TLine TSolutionListModel::LineAt(std::size_t line) const {
  if (!uniform_) return lines_.at(line);
  if (line >= uniformLines_) throw std::out_of_range("no such line in the solution list");
  return {line * WalkBytes(uniformSize_), static_cast<std::int32_t>(line),
          static_cast<std::uint32_t>(uniformSize_)};
}

void TSolutionListModel::Append(std::string_view line) {
  const std::size_t bytes = line.size() + LineRecordBytes;
  Admit(bytes + RecordsOwed());
  const std::size_t textIndex = texts_.size();
  try {
    LeaveUniform();
    texts_.emplace_back(line);
    KeepLine({textIndex, 0, TextLineFlag}, bytes);
  } catch (const std::bad_alloc&) {
    // Drops the text again if its record could not be kept, so that texts_ holds no entry without
    // a line.
    texts_.resize(textIndex);
    throw TListRefusedError();
  }
}

void TSolutionListModel::CaptureGraph(const TWalk& walk) {
  points_ = walk.Points;
  ends_.clear();
  ends_.reserve(walk.GraphConnections.size());
  for (const TConnection& c : walk.GraphConnections) ends_.emplace_back(c.FromPoint, c.ToPoint);
  // Both widths must stay fixed until Forget, because the bytes already kept can be read only with
  // the widths they were written in.
  indexWidth_ = WidthFor(points_.size());
  connectionWidth_ = WidthFor(ends_.size());
  pointsCaptured_ = true;
}

void TSolutionListModel::AppendSolution(std::uint64_t number, const TWalk& walk) {
  const std::size_t size = walk.PointIndices.size();
  if (size == 0 || walk.Connections.size() + 1 != size) {
    throw std::invalid_argument("walk without its connections");
  }
  // Comes before Admit because WalkBytes needs the widths set here.
  if (!pointsCaptured_) CaptureGraph(walk);
  // Numbers must count from 0 in step with the rows; a first walk numbered 1 already needs a
  // record.
  const bool staysUniform = uniform_ && (uniformLines_ == 0 || size == uniformSize_) &&
                            static_cast<std::size_t>(number) == uniformLines_;
  const std::size_t walkBytes = WalkBytes(size);
  // The line that ends uniformity pays for all records: after 1000 lines, a walk of 5 bytes asks
  // for 5 + 16 + 16000 = 16021.
  Admit(staysUniform ? walkBytes : walkBytes + LineRecordBytes + RecordsOwed());
  const std::size_t offset = indexBytes_.size();
  try {
    // The walk is packed here first, so one refused halfway leaves indexBytes_ untouched.
    walkBytes_.resize(walkBytes);
    std::int32_t at = walk.PointIndices[0];
    if (at < 0 || static_cast<std::size_t>(at) >= points_.size()) {
      throw std::invalid_argument("walk through a point the solution list does not know");
    }
    std::uint8_t* out = PutIndex(walkBytes_.data(), at, indexWidth_);
    for (std::size_t i = 0; i + 1 < size; ++i) {
      const std::int32_t connection = walk.Connections[i];
      const std::int32_t next = walk.PointIndices[i + 1];
      const bool known = connection >= 0 && static_cast<std::size_t>(connection) < ends_.size();
      // A connection may be taken from either end. This check is what lets LineWalk rebuild the
      // points, which are not stored beyond the start.
      if (!known || (ends_[static_cast<std::size_t>(connection)] != std::pair(at, next) &&
                     ends_[static_cast<std::size_t>(connection)] != std::pair(next, at))) {
        throw std::invalid_argument("walk over a connection the solution list does not know");
      }
      out = PutIndex(out, connection, connectionWidth_);
      at = next;
    }
    indexBytes_.Append(walkBytes_.data(), walkBytes);
    if (staysUniform) {
      uniformSize_ = size;
      ++uniformLines_;
      LineAdded(walkBytes);
    } else {
      LeaveUniform();
      KeepLine({offset, static_cast<std::int32_t>(number), static_cast<std::uint32_t>(size)},
               walkBytes + LineRecordBytes);
    }
  } catch (const std::bad_alloc&) {
    // Takes back the walk's bytes if making or keeping records failed after they were appended.
    indexBytes_.Truncate(offset);
    throw TListRefusedError();
  }
}

// Reverses PutIndex: the bytes 0x2C 0x01 give 300. Reading byte by byte also copes with an index
// split across two blocks.
std::int32_t TSolutionListModel::IndexAt(std::size_t byteOffset, std::size_t width) const {
  std::uint32_t value = 0;
  for (std::size_t byte = 0; byte < width; ++byte) {
    value |= static_cast<std::uint32_t>(indexBytes_[byteOffset + byte]) << (8 * byte);
  }
  return static_cast<std::int32_t>(value);
}

std::size_t TSolutionListModel::LineCount() const {
  if (!table_) return uniform_ ? uniformLines_ : lines_.size();
  std::uint64_t count = 0;
  // A count too large for 64 bits is reported as SIZE_MAX.
  return CountFits(table_->Count(), count) ? count : SIZE_MAX;
}

TWalkCount TSolutionListModel::LineTotal() const {
  return table_ ? table_->Count() : CountOf(static_cast<std::uint64_t>(shownRows_));
}

QString TSolutionListModel::LineTextAt(const TWalkCount& line) const {
  if (table_) return QString::fromStdString(table_->Text(line));
  if (line < 0 || line >= shownRows_) throw std::out_of_range("no such line in the solution list");
  return QString::fromStdString(LineText(SmallCount(line)));
}

std::vector<std::int32_t> TSolutionListModel::LineWalkAt(const TWalkCount& line) const {
  if (table_) return table_->Walk(line);
  std::uint64_t number = 0;
  // Numbers that fit but lie past the kept lines are caught by LineAt, with the same exception
  // type.
  if (!CountFits(line, number)) throw std::out_of_range("no such line in the solution list");
  return LineWalk(number);
}

TWalkSteps TSolutionListModel::LineConnectionsAt(const TWalkCount& line) const {
  if (table_) return table_->Steps(line);
  std::uint64_t number = 0;
  if (!CountFits(line, number)) throw std::out_of_range("no such line in the solution list");
  return LineConnections(number);
}

std::optional<std::string> TSolutionListModel::ExactCount() const {
  if (!table_) return std::nullopt;
  return CountText(table_->Count());
}

std::vector<std::int32_t> TSolutionListModel::LineWalk(std::size_t line) const {
  if (table_) return table_->Walk(CountOf(line));
  const TWalkSteps steps = LineConnections(line);
  if (steps.Start < 0) return {};
  std::vector<std::int32_t> points{steps.Start};
  points.reserve(steps.Connections.size() + 1);
  for (const std::int32_t connection : steps.Connections) {
    const auto [from, to] = ends_[static_cast<std::size_t>(connection)];
    // Steps to the other end: standing at 3, connection (7, 3) leads to 7.
    points.push_back(points.back() == from ? to : from);
  }
  return points;
}

TWalkSteps TSolutionListModel::LineConnections(std::size_t line) const {
  if (table_) return table_->Steps(CountOf(line));
  const TLine entry = LineAt(line);
  // Must be tested before Offset is used, which for free text is a place in texts_ and not in
  // indexBytes_.
  if ((entry.Size & TextLineFlag) != 0) return {};
  TWalkSteps steps{IndexAt(entry.Offset, indexWidth_), {}};
  // Cannot wrap, because AppendSolution refuses a walk of no points.
  steps.Connections.resize(entry.Size - 1);
  for (std::size_t i = 0; i < steps.Connections.size(); ++i) {
    steps.Connections[i] =
        IndexAt(entry.Offset + indexWidth_ + i * connectionWidth_, connectionWidth_);
  }
  return steps;
}

std::string TSolutionListModel::LineText(std::size_t line) const {
  if (table_) return table_->Text(CountOf(line));
  const TLine entry = LineAt(line);
  if ((entry.Size & TextLineFlag) != 0) return texts_[entry.Offset];
  return SolutionLine(entry.Number, TWalk{LineWalk(line), points_});
}

std::int64_t TSolutionListModel::LineNumber(std::size_t line) const {
  if (table_) return static_cast<std::int64_t>(line);
  const TLine entry = LineAt(line);
  return (entry.Size & TextLineFlag) != 0 ? -1 : entry.Number;
}

std::int32_t TSolutionListModel::IndexOfIgnoringCase(std::string_view text) const {
  if (table_) {
    // Line k of a table starts with "k: ", so only the line of the number `text` starts
    // with can be equal; going through every line could take days.
    const std::size_t digits = text.find_first_not_of("0123456789");
    // Text of digits alone lacks the colon and cannot match. Ten digits are enough for INT32_MAX,
    // the greatest row that can be returned.
    if (digits == 0 || digits == std::string_view::npos || digits > 10) return -1;
    const std::size_t line = std::stoul(std::string(text.substr(0, digits)));
    if (line > INT32_MAX || line >= LineCount()) return -1;
    if (!SameTextIgnoringCase(LineText(line), text)) return -1;
    return static_cast<std::int32_t>(line);
  }
  // Makes the text of each line in turn, pending ones included, so the cost grows with the list;
  // the first match wins.
  for (std::size_t i = 0; i < LineCount(); ++i) {
    if (SameTextIgnoringCase(LineText(i), text)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void TSolutionListModel::FlushPendingRows() {
  flushTimer_.stop();
  if (table_) return;  // a table's lines are all shown from the start
  // Fits an int because Admit stops at INT_MAX lines.
  const int total = static_cast<int>(LineCount());
  // Qt needs a range that is not empty. With 5 rows shown and 8 kept, rows 5 to 7 are inserted.
  if (total == shownRows_) return;
  beginInsertRows({}, shownRows_, total - 1);
  shownRows_ = total;
  endInsertRows();
}

int TSolutionListModel::rowCount(const QModelIndex& parent) const {
  // A list has no rows below its rows, so a valid parent has none.
  if (parent.isValid()) return 0;
  if (!table_) return shownRows_;
  return table_->Count() < INT_MAX ? static_cast<int>(SmallCount(table_->Count())) : INT_MAX;
}

QVariant TSolutionListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return QString::fromStdString(LineText(static_cast<std::size_t>(index.row())));
    default:
      return {};
  }
}

}  // namespace kantenfuchs
