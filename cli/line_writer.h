// Solution lines written fast: the line number kept as decimal digits and counted up in
// place, each point's "=>NAME" made once, and the lines gathered into a large buffer that
// goes out in big chunks. The text is exactly SolutionLine's, one line per walk.
#pragma once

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
  /// Receives the gathered text; may throw to stop the writing.
  using TChunkSink = std::function<void(std::string_view chunk)>;

  /// Lines name the points of `points`; each chunk of about `chunkBytes` goes to `sink`.
  TLineWriter(const std::vector<TGraphPoint>& points, TChunkSink sink,
              std::size_t chunkBytes = std::size_t{1} << 20);

  /// The number of the next line, in decimal digits (no sign, no leading zeros but "0").
  void SetNumber(std::string_view decimal);
  void SetNumber(std::uint64_t number);

  /// Writes "<number>: Start=>A=>B...\n" for walk `points` and counts the number up.
  void Write(std::span<const std::int32_t> points) {
    const std::size_t numberSize = numberEnd_ - numberBegin_;
    const std::size_t line = numberSize + Prefix.size() + points.size() * widest_ + 1;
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
    for (const std::int32_t point : points) {
      const TName& name = names_[static_cast<std::size_t>(point)];
      const char* text = text_.data() + name.Offset;
      if (name.Size <= NameBlock) {
        __builtin_memcpy(out, text, NameBlock);
      } else {
        __builtin_memcpy(out, text, name.Size);
      }
      out += name.Size;
    }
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

  void GrowNumber();
  void MakeRoom(std::size_t line);

  std::string text_;          ///< every point's "=>NAME", one after another
  std::vector<TName> names_;  ///< per point
  std::size_t widest_ = 0;    ///< the longest "=>NAME"
  std::string digits_;        ///< the number right-aligned, room for more digits before it
  std::size_t numberBegin_ = 0;
  std::size_t numberEnd_ = 0;
  std::uint64_t next_ = 0;  ///< the number while it is below Unknown, else Unknown
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  std::size_t chunkBytes_;
  TChunkSink sink_;
};

}  // namespace kantenfuchs
