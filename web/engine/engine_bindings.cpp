// The engine's functions as JavaScript sees them (Embind). Every answer is a JSON text.
#include <emscripten/bind.h>

#include <string>

#include "web_answer.h"
#include "web_session.h"

namespace {

using emscripten::val;
using namespace kantenfuchs;

// Embind turns JavaScript strings into std::string; the views the engine takes of them stay valid
// for the whole call.
std::string Answer(const std::string& graphText, const std::string& optionsJson) {
  return AnswerJson(graphText, optionsJson);
}

std::string Digest(const std::string& graphText, const std::string& optionsJson) {
  return AnswerDigest(graphText, optionsJson);
}

std::string ReadGraph(const std::string& text, const std::string& fileName) {
  return ReadPageGraph(text, fileName);
}

std::string WriteGraph(const std::string& graphJson, const std::string& format) {
  return WritePageGraph(graphJson, format);
}

std::string Facts(const std::string& graphJson) { return PageGraphFacts(graphJson); }

/// The session with the page's callbacks: `progress(json)` and `text(german)`, the latter
/// giving the page's language (undefined to keep German).
std::string Solve(TPageSession& session, const std::string& graphJson, const std::string& method,
                  int from, int to, val texts, val progress) {
  // Stays empty for undefined or null, which the session tests before it calls either callback.
  TPageTexts lookup;
  if (!texts.isUndefined() && !texts.isNull()) {
    lookup = [texts](const char* german) { return texts(std::string(german)).as<std::string>(); };
  }
  TPageSession::TProgress tell;
  if (!progress.isUndefined() && !progress.isNull()) {
    // Runs within the solve, on the same thread: the search waits until the page's function
    // returns.
    tell = [progress](const std::string& json) { progress(json); };
  }
  return session.Solve(graphJson, method, from, to, lookup, tell);
}

// The first line comes as decimal text because a JavaScript number is exact only up to 2^53, and a
// walk number may be larger.
std::string Lines(const TPageSession& session, const std::string& first, unsigned count) {
  return session.Lines(first, count);
}

// JavaScript numbers arrive as double; a fraction is cut off, so 2.9 allows 2 rows.
std::string Csv(const TPageSession& session, double maxRows) {
  return session.Csv(static_cast<std::uint64_t>(maxRows));
}

}  // namespace

// A free function whose first parameter is the session becomes a method of the JavaScript object.
// The quoted names are what the page calls, so they must change together with it.
EMSCRIPTEN_BINDINGS(kantenfuchs_engine) {
  emscripten::function("answer", &Answer);
  emscripten::function("answerDigest", &Digest);
  emscripten::function("readGraph", &ReadGraph);
  emscripten::function("writeGraph", &WriteGraph);
  emscripten::function("facts", &Facts);
  emscripten::class_<TPageSession>("Session")
      .constructor<>()
      .function("solve", &Solve)
      .function("lines", &Lines)
      .function("csv", &Csv);
}
