#include "line_writer.h"

#include <algorithm>
#include <limits>
#include <string>

namespace kantenfuchs {

namespace {
/// Digits kept before a number so that it can grow in place.
constexpr std::size_t Headroom = 32;
}  // namespace

TLineWriter::TLineWriter(const std::vector<TGraphPoint>& points, TChunkSink sink,
                         std::size_t chunkBytes)
    : chunkBytes_(std::max<std::size_t>(chunkBytes, 1)), sink_(std::move(sink)) {
  for (const TGraphPoint& point : points) {
    const std::size_t offset = text_.size();
    text_ += "=>";
    text_ += point.Name;
    const std::size_t size = text_.size() - offset;
    names_.push_back({static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(size)});
    widest_ = std::max(widest_, size);
  }
  text_.append(Slack, '\0');
  SetNumber(0);
}

void TLineWriter::SetNumber(std::string_view decimal) {
  digits_.assign(Headroom, '0');
  digits_ += decimal;
  numberBegin_ = Headroom;
  numberEnd_ = digits_.size();
  digits_.append(Slack, '\0');
  // Keep the count beside the digits while it fits, so that Write(number, ...) can tell
  // whether the number it is given is the next one; past 64 bits it never is.
  next_ = Unknown;
  if (decimal.size() <= std::numeric_limits<std::uint64_t>::digits10) {
    next_ = std::stoull(std::string(decimal));
  }
}

void TLineWriter::SetNumber(std::uint64_t number) {
  SetNumber(std::to_string(number));
  next_ = number;
}

void TLineWriter::GrowRoute(std::size_t points) {
  if (offsets_.size() < points + 1) offsets_.resize(points + 1, 0);
  // Room for every point at the widest, and the blocks copied past the last.
  route_.resize(std::max(route_.size(), points * widest_ + NameBlock + Slack));
}

void TLineWriter::GrowNumber() {
  // Every digit was 9 and is now 0: a 1 goes before them.
  if (numberBegin_ == 0) {
    digits_.insert(0, Headroom, '0');
    numberBegin_ += Headroom;
    numberEnd_ += Headroom;
  }
  digits_[--numberBegin_] = '1';
}

void TLineWriter::MakeRoom(std::size_t line) {
  // Lines are handed on once chunkBytes_ are gathered, so less is waiting here.
  buffer_.resize(std::max(buffer_.size(), chunkBytes_) + line + Slack);
}

void TLineWriter::Flush() {
  if (used_ == 0) return;
  const std::size_t size = used_;
  used_ = 0;
  sink_(std::string_view(buffer_.data(), size));
}

}  // namespace kantenfuchs
