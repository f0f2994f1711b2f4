// libFuzzer target: the GraphML reader, then a round trip through both writers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graphml.h"
#include "round_trip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kantenfuchs;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TFileError error;
  const std::optional<TGraphFile> graph = ReadGraphMl(text, CommandLineLimits, error);
  if (!graph) {
    if (error.Message.empty()) std::abort();  // every failure says why
    return 0;
  }
  if (!graph->Positions.empty() && graph->Positions.size() != graph->PointNames.size()) {
    std::abort();
  }
  CheckRoundTrip(*graph, TGraphFormat::GraphMl);
  CheckRoundTrip(*graph, TGraphFormat::Text);
  return 0;
}
