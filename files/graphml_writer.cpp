// Writing GraphML with pugixml, which escapes what XML needs escaped.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "float_chars.h"
#include "graphml.h"
#include "text.h"

namespace kantenfuchs {
namespace {

/// True when XML 1.0 can hold every character of UTF-8 `text`: no control characters
/// but tab and line feed (a carriage return would come back as a line feed), no U+FFFE
/// or U+FFFF.
bool XmlCanHold(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, the bytes of non-ASCII characters are negative and would pass for
    // control characters without this cast.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 32 && c != '\t' && c != '\n') return false;
    // U+FFFE is EF BF BE and U+FFFF is EF BF BF; the mask clears the last bit, so one comparison
    // with BE catches both. U+FFFD, EF BF BD, gives BC and passes.
    if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE) {
      return false;
    }
  }
  return true;
}

/// The id of point `index`: n0, n1, …
std::string NodeId(std::size_t index) {
  std::string id = "n";
  id += std::to_string(index);
  return id;
}

std::string Decimal(double value) {
  char buffer[32];
  const auto result = DoubleToChars(buffer, buffer + sizeof buffer, value);
  // The length comes from result.ptr, as the buffer is not taken to be null-terminated.
  return std::string(buffer, result.ptr);
}

// `id` serves as both the key's id and its attr.name: <data> elements refer to the first, while
// ReadGraphMl finds the role by the second together with `forWhat`.
void AddKey(pugi::xml_node root, const char* id, const char* forWhat, const char* type) {
  pugi::xml_node key = root.append_child("key");
  key.append_attribute("id") = id;
  key.append_attribute("for") = forWhat;
  key.append_attribute("attr.name") = id;
  key.append_attribute("attr.type") = type;
}

void AddData(pugi::xml_node element, const char* key, const std::string& value) {
  pugi::xml_node data = element.append_child("data");
  data.append_attribute("key") = key;
  // c_str() would cut a value at a null character, but XmlCanHold has refused titles and names
  // that hold one.
  data.text() = value.c_str();
}

}  // namespace

std::optional<std::string> WriteGraphMl(const TGraphFile& graph, TFileError& error) {
  const std::size_t pointCount = graph.PointNames.size();
  // Everything that can be refused is checked before the document is built, and the first fault
  // found is the one reported.
  if (!XmlCanHold(graph.Title)) {
    error.Say(file_texts::TitleHoldsControl);
    return std::nullopt;
  }
  for (std::size_t i = 0; i < pointCount; ++i) {
    if (!XmlCanHold(graph.PointNames[i])) {
      error.Say(file_texts::NameHoldsControl, {std::to_string(i)});
      return std::nullopt;
    }
  }
  for (std::size_t i = 0; i < graph.Connections.size(); ++i) {
    const TGraphFile::TConnectionEntry& c = graph.Connections[i];
    // Tested ahead of the range check, which would otherwise report an unset end as one that names
    // no point.
    if (c.From == -1 || c.To == -1) {
      error.Say(file_texts::UnsetEndInGraphMl, {std::to_string(i)});
      return std::nullopt;
    }
    if (c.From < 0 || c.To < 0 || static_cast<std::size_t>(c.From) >= pointCount ||
        static_cast<std::size_t>(c.To) >= pointCount) {
      error.Say(file_texts::ConnectionEndNamesNoPoint, {std::to_string(i)});
      return std::nullopt;
    }
  }
  // Places are written whole or not at all, and only as finite numbers: a reader of the
  // declared double type takes no "nan" (and the window shows no such place).
  const bool positioned =
      graph.Positions.size() == pointCount && pointCount > 0 &&
      std::all_of(graph.Positions.begin(), graph.Positions.end(),
                  [](const TPointPosition& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
  // Both bounds count as inside. With PositionsInSquare set, points at (0, 1) and (0.5, 0.5) need
  // no `places`, but one more at (1.2, 0.5) brings it in for the whole graph.
  const auto inUnit = [](double value) { return value >= 0 && value <= 1; };
  const bool inSquare =
      positioned && graph.PositionsInSquare &&
      !std::all_of(graph.Positions.begin(), graph.Positions.end(),
                   [&](const TPointPosition& p) { return inUnit(p.X) && inUnit(p.Y); });

  // The document owns all nodes; the xml_node values below are only handles into it.
  pugi::xml_document document;
  // An XML declaration must come first, and pugixml writes one of its own only when the document
  // has none.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = document.append_child("graphml");
  root.append_attribute("xmlns") = "http://graphml.graphdrawing.org/xmlns";
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  // The value is a pair, namespace then schema location, so the blank that ends the first literal
  // is needed.
  root.append_attribute("xsi:schemaLocation") =
      "http://graphml.graphdrawing.org/xmlns "
      "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd";
  // Each optional key is declared under the same condition that later writes its <data>, so no
  // <data> refers to an undeclared key.
  if (!graph.Title.empty()) AddKey(root, "title", "graph", "string");
  if (inSquare) AddKey(root, "places", "graph", "string");
  AddKey(root, "name", "node", "string");
  if (positioned) {
    AddKey(root, "x", "node", "double");
    AddKey(root, "y", "node", "double");
  }
  AddKey(root, "length", "edge", "int");
  pugi::xml_node graphElement = root.append_child("graph");
  graphElement.append_attribute("id") = "G";
  graphElement.append_attribute("edgedefault") = "undirected";
  if (!graph.Title.empty()) AddData(graphElement, "title", WellFormedUtf8(graph.Title));
  if (inSquare) AddData(graphElement, "places", "square");
  // ReadGraphMl numbers points by document order, so writing nodes in index order keeps each
  // point's index.
  for (std::size_t i = 0; i < pointCount; ++i) {
    pugi::xml_node node = graphElement.append_child("node");
    node.append_attribute("id") = NodeId(i).c_str();
    // Written even when empty: without it the reader would fall back to the node's id and name the
    // point "n0". XmlCanHold does not check that the UTF-8 is well-formed, hence the conversion.
    AddData(node, "name", WellFormedUtf8(graph.PointNames[i]));
    if (positioned) {
      AddData(node, "x", Decimal(graph.Positions[i].X));
      AddData(node, "y", Decimal(graph.Positions[i].Y));
    }
  }
  for (std::size_t i = 0; i < graph.Connections.size(); ++i) {
    const TGraphFile::TConnectionEntry& c = graph.Connections[i];
    pugi::xml_node edge = graphElement.append_child("edge");
    std::string id = "e";
    id += std::to_string(i);
    edge.append_attribute("id") = id.c_str();
    // The cast cannot wrap, since negative ends were refused above.
    edge.append_attribute("source") = NodeId(static_cast<std::size_t>(c.From)).c_str();
    edge.append_attribute("target") = NodeId(static_cast<std::size_t>(c.To)).c_str();
    AddData(edge, "length", std::to_string(c.Length));
  }
  std::ostringstream text;
  // The encoding must match the one declared above. Indentation goes between elements, where the
  // reader skips it, and not into the text of a <data>.
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

}  // namespace kantenfuchs
