#include "graph_editing.h"

#include "controls/edit_field.h"
#include "controls/list_box.h"
#include "controls/route_choice.h"
#include "controls/scroll_bar.h"
#include "document/file_commands.h"
#include "drawing/graph_drawing.h"
#include "list/text_list_model.h"
#include "main_window.h"

namespace kantenfuchs {
namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

/// A failed reading: the digits so far as a 32-bit pattern, the sign left out.
TParsedInteger Failure(std::uint32_t digitsSoFar) {
  return {static_cast<std::int32_t>(digitsSoFar), false};
}

}  // namespace

TParsedInteger ParseIntegerText(std::string_view text) {
  if (text.empty()) return Failure(0);
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;  // blanks only; a tab is a bad character

  bool negative = false;
  bool hasSign = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    hasSign = true;
    ++i;
  }

  std::uint32_t value = 0;
  bool anyDigit = false;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  const bool hexadecimal = !hasSign && (at(i) == '$' || at(i) == 'x' || at(i) == 'X' ||
                                        (at(i) == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X')));
  if (hexadecimal) {
    i += at(i) == '0' ? 2 : 1;
    for (; i < text.size(); ++i) {
      const int digit = HexDigitValue(text[i]);
      // A ninth significant digit would not fit 32 bits.
      if (digit < 0 || value > 0x0FFF'FFFFu) return Failure(value);
      value = value * 16 + static_cast<std::uint32_t>(digit);
      anyDigit = true;
    }
    if (!anyDigit) return Failure(0);
    return {static_cast<std::int32_t>(value), true};
  }

  for (; i < text.size(); ++i) {
    const char c = text[i];
    // 214748364 is the largest value that still takes a digit without passing 2^32.
    if (c < '0' || c > '9' || value > 214'748'364u) return Failure(value);
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
    anyDigit = true;
  }
  if (!anyDigit) return Failure(0);
  if (!negative) {
    const auto result = static_cast<std::int32_t>(value);
    return {result, result >= 0};
  }
  // Negating the pattern keeps -2147483648 exact; a positive result means the magnitude
  // was too large for a negative number.
  const auto result = static_cast<std::int32_t>(0u - value);
  return {result, result <= 0};
}

std::string PointLine(std::size_t index, const TGraphPoint& point) {
  return std::to_string(index) + ": " + point.Name;
}

std::string ConnectionLine(std::size_t index, const TConnection& connection) {
  return std::to_string(index) + ": " + std::to_string(connection.FromPoint) + " <=> " +
         std::to_string(connection.ToPoint);
}

void TForm1::RefreshLists() {
  pointLines_->Clear();
  for (std::size_t i = 0; i < store_.Points.size(); ++i) {
    pointLines_->Append(PointLine(i, store_.Points[i]));
  }
  connectionLines_->Clear();
  for (std::size_t i = 0; i < store_.Connections.size(); ++i) {
    connectionLines_->Append(ConnectionLine(i, store_.Connections[i]));
  }
  ComboBox1->ShowPoints(store_);
  ComboBox2->ShowPoints(store_);
  GraphDrawing->ShowGraph(store_);
  MarkRouteEnds();
  TraceShownWalk();
}

void TForm1::Button1Click() {
  // Only the scroll bars count; the edit texts beside them may hold anything.
  ResetGraph(store_, ScrollBar1->value(), ScrollBar2->value());
  GraphDrawing->PlacePoints({});  // a new graph is laid out anew
  RefreshLists();
  GraphChanged(tr("Create"));
}

void TForm1::Button5Click() {
  LoadHousePreset(store_);
  GraphDrawing->PlacePoints({});  // drawn as the house
  RefreshLists();
  // The house is a graph of its own, tied to no file.
  fileCommands_->StartUntitled(tr("Haus vom Nikolaus"));
}

void TForm1::New1Click() {
  if (!fileCommands_->MayClose()) return;
  ResetGraph(store_, 0, 0);
  GraphDrawing->PlacePoints({});
  ShowStoreGraph();
  fileCommands_->StartUntitled(tr("Neu"));
}

void TForm1::ListBox1Click() {
  const int selected = ListBox1->SelectedIndex();
  if (selected < 0 || static_cast<std::size_t>(selected) >= store_.Points.size()) return;
  Edit5->SetText(store_.Points[static_cast<std::size_t>(selected)].Name);
}

void TForm1::Button4Click() {
  const int selected = ListBox1->SelectedIndex();
  if (selected >= 0) SetPointName(store_, selected, Edit5->Text());
  RefreshLists();
  GraphChanged(tr("Name"));
}

void TForm1::ListBox2Click() {
  const int selected = ListBox2->SelectedIndex();
  if (selected < 0 || static_cast<std::size_t>(selected) >= store_.Connections.size()) return;
  const TConnection& connection = store_.Connections[static_cast<std::size_t>(selected)];
  Edit3->SetText(std::to_string(connection.FromPoint));
  Edit4->SetText(std::to_string(connection.ToPoint));
  Edit7->SetText(std::to_string(connection.Length));
}

void TForm1::Button2Click() {
  const int selected = ListBox2->SelectedIndex();
  if (selected >= 0) {
    const std::int32_t from = ParseIntegerText(Edit3->Text()).Value;
    const std::int32_t to = ParseIntegerText(Edit4->Text()).Value;
    if (from != to) {
      const std::int32_t length = ParseIntegerText(Edit7->Text()).Value;
      UpdateConnection(store_, selected, from, to, length);
    }
  }
  RefreshLists();
  GraphChanged(tr("Connection"));
}

}  // namespace kantenfuchs
