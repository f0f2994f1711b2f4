// Reading GraphML with pugixml: keys by attr.name, the first <graph>'s nodes and edges.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>
#include <unordered_map>
#include <vector>

#include "float_chars.h"
#include "graphml.h"
#include "text.h"

namespace kantenfuchs {
namespace {

/// The memory that pugixml may take for a document: twelve times its text and a megabyte.
/// Graph files take 4 (yEd) to 8 times (networkx without blanks) their size and 32 KiB;
/// a file of nothing but empty elements (`<a/>` over and over) takes 17 times its size,
/// with a line break after each 27 times.
constexpr std::size_t XmlMemoryPerTextByte = 12;
constexpr std::size_t XmlMemoryBase = 1 << 20;

std::size_t XmlMemoryBudget(std::size_t textBytes) {
  return XmlMemoryPerTextByte * textBytes + XmlMemoryBase;
}

/// pugixml's allocations counted against the budget of the document being read on this
/// thread; each block carries its size in front, so that freeing it gives it back.
class TXmlMemory {
 public:
  explicit TXmlMemory(std::size_t budget) : budget_(budget), outer_(current_) { current_ = this; }
  ~TXmlMemory() { current_ = outer_; }
  TXmlMemory(const TXmlMemory&) = delete;
  TXmlMemory& operator=(const TXmlMemory&) = delete;

  static void* Allocate(std::size_t size) {
    TXmlMemory* memory = current_;
    if (memory != nullptr && size > memory->budget_ - memory->used_) return nullptr;
    auto* block = static_cast<std::byte*>(std::malloc(size + Header));
    if (block == nullptr) return nullptr;
    *reinterpret_cast<TBlockHeader*>(block) = {size, memory};
    if (memory != nullptr) memory->used_ += size;
    return block + Header;
  }
  static void Deallocate(void* pointer) {
    if (pointer == nullptr) return;
    std::byte* block = static_cast<std::byte*>(pointer) - Header;
    const TBlockHeader header = *reinterpret_cast<TBlockHeader*>(block);
    if (header.Owner != nullptr && header.Owner == current_) {
      header.Owner->used_ -= std::min(header.Owner->used_, header.Size);
    }
    std::free(block);
  }

 private:
  struct TBlockHeader {
    std::size_t Size;
    TXmlMemory* Owner;
  };
  static constexpr std::size_t Header = alignof(std::max_align_t);
  static_assert(sizeof(TBlockHeader) <= Header);

  std::size_t budget_;
  std::size_t used_ = 0;
  TXmlMemory* outer_;
  static thread_local TXmlMemory* current_;
};

thread_local TXmlMemory* TXmlMemory::current_ = nullptr;

/// Installed before main, while no document exists: pugixml requires that every block is
/// freed by the functions that allocated it.
const bool XmlMemoryInstalled = [] {
  pugi::set_memory_management_functions(&TXmlMemory::Allocate, &TXmlMemory::Deallocate);
  return true;
}();

/// What a key stands for, found by its attr.name.
enum class TRole { None, Title, Places, Name, Label, X, Y, Length, Weight };

struct TKey {
  TRole Role = TRole::None;
  std::optional<std::string> Default;
  std::ptrdiff_t DefaultOffset = 0;
};

/// An element's name without its namespace prefix, so that <g:node> counts as <node>.
std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool IsElement(const pugi::xml_node& node, std::string_view localName) {
  return node.type() == pugi::node_element && LocalName(node) == localName;
}

TRole RoleOf(std::string_view attrName, std::string_view forWhat) {
  const bool nodes = forWhat == "node" || forWhat == "all";
  const bool edges = forWhat == "edge" || forWhat == "all";
  const bool graphs = forWhat == "graph" || forWhat == "all";
  if (graphs && attrName == "title") return TRole::Title;
  if (graphs && attrName == "places") return TRole::Places;
  if (nodes && attrName == "name") return TRole::Name;
  if (nodes && attrName == "label") return TRole::Label;
  if (nodes && attrName == "x") return TRole::X;
  if (nodes && attrName == "y") return TRole::Y;
  if (edges && attrName == "length") return TRole::Length;
  if (edges && attrName == "weight") return TRole::Weight;
  return TRole::None;
}

/// The text of a <data> or <default> element: its character data and CDATA sections.
std::string ElementText(const pugi::xml_node& element) {
  std::string text;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
    }
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// A value as an error message shows it: short, on one line, well-formed.
std::string Shown(std::string_view value) {
  const std::string start = FirstCharacters(value, 20);
  std::string shown = WellFormedUtf8(start);
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }, ' ');
  return "'" + shown + (start.size() < value.size() ? "…'" : "'");
}

/// For a decimal number that a double cannot hold: true when it is too close to 0 (a
/// negative exponent, or no whole part), false when it is too large.
bool TooSmallForADouble(std::string_view number) {
  const std::size_t exponent = number.find_first_of("eE");
  if (exponent != std::string_view::npos && number.substr(exponent + 1, 1) == "-") return true;
  const std::string_view whole = number.substr(0, number.find_first_of(".eE"));
  return whole.find_first_of("123456789") == std::string_view::npos;
}

/// Reads a length written as an integer or as a double without a fractional part
/// (networkx and Gephi write weights as doubles); false with `error` said when it cannot.
bool ReadLength(std::string_view text, std::int32_t& length, TFileError& error) {
  const std::string_view value = Trimmed(text);
  const auto fail = [&](const TFileText& said) {
    error.Say(said, {Shown(value)});
    return false;
  };
  std::string_view digits = value;
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  const char* const end = digits.data() + digits.size();
  std::int64_t whole = 0;
  auto [wholeEnd, wholeError] = std::from_chars(digits.data(), end, whole);
  if (wholeEnd == end && !digits.empty()) {
    if (wholeError == std::errc::result_out_of_range || whole < INT32_MIN || whole > INT32_MAX) {
      return fail(file_texts::LengthBeyond32Bits);
    }
    length = static_cast<std::int32_t>(whole);
    return true;
  }
  double real = 0;
  auto [realEnd, realError] = DoubleFromChars(digits.data(), end, real);
  if (realEnd != end || digits.empty() ||
      (realError != std::errc() && realError != std::errc::result_out_of_range)) {
    return fail(file_texts::LengthNotANumber);
  }
  if (realError == std::errc::result_out_of_range) {
    return fail(TooSmallForADouble(digits) ? file_texts::LengthNotWhole
                                           : file_texts::LengthBeyond32Bits);
  }
  if (!std::isfinite(real) || real != std::trunc(real)) return fail(file_texts::LengthNotWhole);
  if (real < INT32_MIN || real > INT32_MAX) return fail(file_texts::LengthBeyond32Bits);
  length = static_cast<std::int32_t>(real);
  return true;
}

std::optional<double> ReadCoordinate(std::string_view text) {
  const std::string_view value = Trimmed(text);
  double number = 0;
  const auto [end, error] = DoubleFromChars(value.data(), value.data() + value.size(), number);
  // NaN and INF are doubles to XML Schema, but no place a picture can show.
  if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
      !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

/// Turns byte offsets of the document into 1-based line numbers.
class TLines {
 public:
  /// Lines are counted only when an error needs one, so that a file of many lines costs no
  /// memory per line.
  explicit TLines(std::string_view text) : text_(text) {}
  int LineOf(std::ptrdiff_t offset) const {
    const std::size_t end = std::min(static_cast<std::size_t>(offset), text_.size());
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + end, '\n'));
  }

 private:
  std::string_view text_;
};

/// The values that the <data> children of a node or an edge give for each role.
class TValues {
 public:
  TValues(const pugi::xml_node& element, const std::unordered_map<std::string, TKey>& keys) {
    for (const pugi::xml_node data : element.children()) {
      if (!IsElement(data, "data")) continue;
      const auto key = keys.find(data.attribute("key").value());
      if (key == keys.end() || key->second.Role == TRole::None) continue;
      values_[key->second.Role] = {ElementText(data), data.offset_debug()};
    }
  }

  struct TValue {
    std::string Text;
    std::ptrdiff_t Offset = 0;
  };

  /// The value for `role`: its <data>, else its key's <default>.
  std::optional<TValue> Get(TRole role, const std::map<TRole, const TKey*>& defaults) const {
    if (const auto value = values_.find(role); value != values_.end()) return value->second;
    if (const auto key = defaults.find(role); key != defaults.end() && key->second->Default) {
      return TValue{*key->second->Default, key->second->DefaultOffset};
    }
    return std::nullopt;
  }

 private:
  std::map<TRole, TValue> values_;
};

}  // namespace

std::optional<TGraphFile> ReadGraphMl(std::string_view text, const TGraphFileLimits& limits,
                                      TFileError& error) {
  const TLines lines(text);
  const auto fail = [&](std::ptrdiff_t offset, const TFileText& said,
                        std::vector<std::string> arguments = {}) {
    error.Line = offset < 0 ? 0 : lines.LineOf(offset);
    error.Say(said, std::move(arguments));
    return std::nullopt;
  };

  // Declared before the document, so that the document is freed while it still counts.
  const TXmlMemory memory(XmlMemoryBudget(text.size()));
  // Whitespace-only character data is kept: a name may consist of blanks.
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  if (parsed.status == pugi::status_out_of_memory) {
    return fail(-1, file_texts::FarTooManyElements);
  }
  if (!parsed) {
    return fail(parsed.offset, file_texts::BrokenXml, {parsed.description()});
  }
  const pugi::xml_node root = document.document_element();
  if (!IsElement(root, "graphml")) {
    return fail(root.offset_debug(), file_texts::NotGraphMl, {root.name()});
  }
  const pugi::xml_node graphElement = [&] {
    for (const pugi::xml_node child : root.children()) {
      if (IsElement(child, "graph")) return child;
    }
    return pugi::xml_node();
  }();
  if (!graphElement) return fail(root.offset_debug(), file_texts::NoGraphElement);

  std::unordered_map<std::string, TKey> keys;
  std::map<TRole, const TKey*> defaults;
  for (const pugi::xml_node keyElement : root.children()) {
    if (!IsElement(keyElement, "key")) continue;
    TKey key;
    key.Role =
        RoleOf(keyElement.attribute("attr.name").value(),
               keyElement.attribute("for").empty() ? "all" : keyElement.attribute("for").value());
    for (const pugi::xml_node child : keyElement.children()) {
      if (IsElement(child, "default")) {
        key.Default = ElementText(child);
        key.DefaultOffset = child.offset_debug();
      }
    }
    const auto [entry, added] = keys.emplace(keyElement.attribute("id").value(), key);
    if (added && key.Role != TRole::None && !defaults.contains(key.Role)) {
      defaults[key.Role] = &entry->second;
    }
  }

  TGraphFile graph;
  if (const std::optional<TValues::TValue> title =
          TValues(graphElement, keys).Get(TRole::Title, defaults)) {
    graph.Title = PrintableText(title->Text);
  }
  if (const std::optional<TValues::TValue> places =
          TValues(graphElement, keys).Get(TRole::Places, defaults)) {
    graph.PositionsInSquare = Trimmed(places->Text) == "square";
  }
  std::unordered_map<std::string, std::int32_t> pointOfNode;
  bool allPositioned = true;
  for (const pugi::xml_node node : graphElement.children()) {
    if (!IsElement(node, "node")) continue;
    if (graph.PointNames.size() == limits.MaxPoints) {
      return fail(node.offset_debug(), file_texts::TooManyPoints,
                  {std::to_string(limits.MaxPoints)});
    }
    const pugi::xml_attribute id = node.attribute("id");
    if (!id) return fail(node.offset_debug(), file_texts::NodeWithoutId);
    if (!pointOfNode.emplace(id.value(), static_cast<std::int32_t>(graph.PointNames.size()))
             .second) {
      return fail(node.offset_debug(), file_texts::SecondNodeWithId, {Shown(id.value())});
    }
    const TValues values(node, keys);
    std::optional<TValues::TValue> name = values.Get(TRole::Name, defaults);
    if (!name) name = values.Get(TRole::Label, defaults);
    graph.PointNames.push_back(PrintableText(name ? name->Text : std::string(id.value())));
    const std::optional<TValues::TValue> x = values.Get(TRole::X, defaults);
    const std::optional<TValues::TValue> y = values.Get(TRole::Y, defaults);
    const std::optional<double> px = x ? ReadCoordinate(x->Text) : std::nullopt;
    const std::optional<double> py = y ? ReadCoordinate(y->Text) : std::nullopt;
    // Positions only help the picture: they are kept when every point has both.
    if (px && py) {
      graph.Positions.push_back({*px, *py});
    } else {
      allPositioned = false;
    }
  }
  if (!allPositioned) graph.Positions.clear();

  for (const pugi::xml_node edge : graphElement.children()) {
    if (!IsElement(edge, "edge")) continue;
    if (graph.Connections.size() == limits.MaxConnections) {
      return fail(edge.offset_debug(), file_texts::TooManyConnections,
                  {std::to_string(limits.MaxConnections)});
    }
    TGraphFile::TConnectionEntry connection;
    for (const auto& [attribute, end] :
         {std::pair{"source", &connection.From}, std::pair{"target", &connection.To}}) {
      const auto point = pointOfNode.find(edge.attribute(attribute).value());
      if (point == pointOfNode.end()) {
        return fail(edge.offset_debug(), file_texts::EdgeEndNamesNoPoint,
                    {Shown(edge.attribute(attribute).value())});
      }
      *end = point->second;
    }
    const TValues values(edge, keys);
    std::optional<TValues::TValue> length = values.Get(TRole::Length, defaults);
    if (!length) length = values.Get(TRole::Weight, defaults);
    if (length && !ReadLength(length->Text, connection.Length, error)) {
      error.Line = lines.LineOf(length->Offset);
      return std::nullopt;
    }
    graph.Connections.push_back(connection);
  }

  if (!HasEnough(graph, limits, error)) return std::nullopt;
  return graph;
}

}  // namespace kantenfuchs
