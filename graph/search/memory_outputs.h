// Result outputs kept in memory: the command line's start points and fields, and the
// natural test double of the window's controls.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/solve_run.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// A text list kept in memory (the start points).
class TMemoryList : public TTextList {
 public:
  void Clear() override { Lines.clear(); }
  void Append(std::string_view line) override { Lines.emplace_back(line); }
  std::int32_t IndexOfIgnoringCase(std::string_view text) const override;

  std::vector<std::string> Lines;
};

/// A text field kept in memory.
class TMemoryField : public TTextField {
 public:
  explicit TMemoryField(std::string text = "") : Text(std::move(text)) {}
  void SetText(std::string_view text) override { Text = text; }

  std::string Text;
};

/// A text field that keeps the last walk it was asked to show and makes its route text
/// only when read, so that a search that replaces its best walk on every walk does not
/// make a text for each. The points of that walk must stay as they are until it is read.
class TRouteField : public TTextField {
 public:
  void SetText(std::string_view text) override {
    text_ = text;
    points_ = nullptr;
  }
  void ShowWalk(const TWalk& walk) override {
    walk_.assign(walk.PointIndices.begin(), walk.PointIndices.end());
    connections_.assign(walk.Connections.begin(), walk.Connections.end());
    points_ = &walk.Points;
  }
  std::string Text() const { return points_ ? TWalk{walk_, *points_}.RouteText() : text_; }
  /// The point indices of the walk shown; empty while the field shows a plain text.
  std::span<const std::int32_t> Walk() const {
    if (points_ == nullptr) return {};
    return walk_;
  }
  /// The start and connections of the walk shown; no walk while the field shows a plain
  /// text or was given a walk without its connections.
  TWalkSteps Steps() const {
    if (points_ == nullptr || walk_.empty() || connections_.size() + 1 != walk_.size()) return {};
    return {walk_.front(), connections_};
  }

 private:
  std::string text_;
  std::vector<std::int32_t> walk_;
  std::vector<std::int32_t> connections_;
  const std::vector<TGraphPoint>* points_ = nullptr;
};

}  // namespace kantenfuchs
