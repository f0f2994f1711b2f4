// Solution lines written fast: the line number kept as decimal digits and counted up in
// place, each point's "=>NAME" made once, the text of the part a walk shares with the one
// before kept, and the lines gathered into a large buffer that goes out in big chunks. The text is
// exactly SolutionLine's, one line per walk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graph_store.h"

namespace kantenfuchs {

class TLineWriter {
 public:
  /// Chunks small enough to stay in the processor's cache while they are filled, large
  /// enough that handing them on costs little per line.
  static constexpr std::size_t DefaultChunkBytes = std::size_t{64} << 10;

  /// Receives the gathered text; may throw to stop the writing.
  using TChunkSink = std::function<void(std::string_view chunk)>;

  /// Lines name the points of `points`; each chunk of about `chunkBytes` goes to `sink`.
  TLineWriter(const std::vector<TGraphPoint>& points, TChunkSink sink,
              std::size_t chunkBytes = DefaultChunkBytes);

  /// The number of the next line, in decimal digits (no sign, no leading zeros but "0").
  void SetNumber(std::string_view decimal);
  void SetNumber(std::uint64_t number);

  /// Writes "<number>: Start=>A=>B...\n" for walk `points` and counts the number up.
  void Write(std::span<const std::int32_t> points) {
    // The part shared with the last walk is copied from route_; each name after it goes
    // both into the line and into route_ (copying names just written to route_ into the line
    // would wait for those writes to finish).
    const std::size_t same = SharedPoints(points);
    if (points.size() + 1 > offsets_.size()) GrowRoute(points.size());
    const std::size_t numberSize = numberEnd_ - numberBegin_;
    const std::size_t sharedBytes = offsets_[same];
    const std::size_t line =
        numberSize + Prefix.size() + sharedBytes + (points.size() - same) * widest_ + 1;
    if (buffer_.size() - used_ < line + Slack) MakeRoom(line);
    char* out = buffer_.data() + used_;
    // Short pieces are copied in whole blocks of Slack bytes, whose tail the next piece
    // overwrites: one move each instead of a copy of a size known only now.
    const char* number = digits_.data() + numberBegin_;
    if (numberSize <= Slack) {
      __builtin_memcpy(out, number, Slack);
    } else {
      __builtin_memcpy(out, number, numberSize);
    }
    out += numberSize;
    __builtin_memcpy(out, Prefix.data(), Prefix.size());
    out += Prefix.size();
    for (std::size_t at = 0; at < sharedBytes; at += Slack) {
      __builtin_memcpy(out + at, route_.data() + at, Slack);
    }
    std::size_t size = sharedBytes;
    last_.resize(points.size());
    for (std::size_t i = same; i < points.size(); ++i) {
      const std::int32_t point = points[i];
      last_[i] = point;
      offsets_[i] = static_cast<std::uint32_t>(size);
      const TName& name = names_[static_cast<std::size_t>(point)];
      const char* text = text_.data() + name.Offset;
      if (name.Size <= NameBlock) {
        __builtin_memcpy(out + size, text, NameBlock);
        __builtin_memcpy(route_.data() + size, text, NameBlock);
      } else {
        __builtin_memcpy(out + size, text, name.Size);
        __builtin_memcpy(route_.data() + size, text, name.Size);
      }
      size += name.Size;
    }
    offsets_[points.size()] = static_cast<std::uint32_t>(size);
    out += size;
    *out++ = '\n';
    used_ = static_cast<std::size_t>(out - buffer_.data());
    CountUp();
    if (next_ != Unknown) ++next_;
    if (used_ >= chunkBytes_) Flush();
  }

  /// Writes the walk with line number `number`: the counted number when they agree.
  void Write(std::uint64_t number, std::span<const std::int32_t> points) {
    if (number != next_ || next_ == Unknown) SetNumber(number);
    Write(points);
  }

  /// Hands every gathered line to the sink.
  void Flush();
  /// Bytes gathered and not yet handed on.
  std::size_t Pending() const { return used_; }

 private:
  static constexpr std::string_view Prefix = ": Start";
  static constexpr std::uint64_t Unknown = UINT64_MAX;
  /// Bytes a short piece is copied in; the buffer, the digits and the names have at least
  /// this much room after their last piece.
  static constexpr std::size_t Slack = 32;
  static constexpr std::size_t NameBlock = 16;

  struct TName {
    std::uint32_t Offset;  ///< in text_
    std::uint32_t Size;    ///< of "=>NAME"
  };

  void CountUp() {
    std::size_t at = numberEnd_;
    while (at > numberBegin_) {
      char& digit = digits_[--at];
      if (digit != '9') {
        ++digit;
        return;
      }
      digit = '0';
    }
    GrowNumber();
  }

  /// How many points at its start `points` shares with the last walk; two at a time.
  std::size_t SharedPoints(std::span<const std::int32_t> points) const {
    const std::size_t shared = std::min(points.size(), last_.size());
    std::size_t same = 0;
    for (; same + 2 <= shared; same += 2) {
      std::uint64_t now = 0;
      std::uint64_t before = 0;
      __builtin_memcpy(&now, points.data() + same, sizeof now);
      __builtin_memcpy(&before, last_.data() + same, sizeof before);
      if (now != before) return points[same] == last_[same] ? same + 1 : same;
    }
    if (same < shared && points[same] == last_[same]) ++same;
    return same;
  }

  void GrowRoute(std::size_t points);
  void GrowNumber();
  void MakeRoom(std::size_t line);

  std::string text_;          ///< every point's "=>NAME", one after another
  std::vector<TName> names_;  ///< per point
  std::size_t widest_ = 0;    ///< the longest "=>NAME"
  std::string digits_;        ///< the number right-aligned, room for more digits before it
  std::size_t numberBegin_ = 0;
  std::size_t numberEnd_ = 0;
  std::uint64_t next_ = 0;              ///< the number while it is below Unknown, else Unknown
  std::vector<std::int32_t> last_;      ///< the points of the last walk written
  std::vector<std::uint32_t> offsets_;  ///< where each of them starts in route_, then its end
  std::vector<char> route_;             ///< "=>A=>B..." of the last walk, then Slack bytes
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  std::size_t chunkBytes_;
  TChunkSink sink_;
};

}  // namespace kantenfuchs
