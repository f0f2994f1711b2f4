// Result outputs kept in memory: the command line's start points and fields, and the
// natural test double of the window's controls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solve_run.h"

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

}  // namespace kantenfuchs
