/*
 * Runs the command line's answer code on a graph and options that arrive as text. Prepare fills
 * the options and the store or returns an error JSON; refusals inside the options reach it as
 * TOptionError. AnswerJson and AnswerDigest both begin with it and then call WriteAnswer with an
 * output of their own, one keeping the text, the other only hashing it as it passes. Nothing is
 * kept from one call to the next.
 */
#include "web_answer.h"

#include <csignal>
#include <cstdio>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "graph_file_io.h"
#include "solve_command.h"
#include "store_file.h"

namespace kantenfuchs {
namespace {

/// The answer gathered in memory; what the command line tells on standard error is kept
/// apart.
class TStringOutput : public TAnswerOutput {
 public:
  void Write(std::string_view text) override { Text.append(text); }
  void Flush() override {}
  int Error() const override { return 0; }
  bool Interactive() const override { return false; }
  void Tell(std::string_view) override {}

  std::string Text;
};

/// Thrown with the one-line reason the command line gives for options it refuses.
struct TOptionError {
  std::string Reason;
};

/// A line number of `value`: decimal digits in a string, or a whole number.
std::string LineNumberText(const nlohmann::json& value) {
  // Text is passed on unread; the line parser judges it later. Numbers such as -1 or 1.5 are
  // refused here, and so is a number of 2^64 or more, which the JSON parser holds as floating
  // point.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  throw TOptionError{"lines needs line numbers, not " + value.dump()};
}

std::optional<std::int32_t> PointIndex(const nlohmann::json& options, const char* key) {
  // A missing key and null both mean that the option is not given.
  if (!options.contains(key) || options[key].is_null()) return std::nullopt;
  const nlohmann::json& value = options[key];
  // The range is checked in 64 bits before narrowing: 4294967296 would otherwise turn into point
  // 0. Whether the point exists can be told only once the graph is read.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
      value.get<std::int64_t>() > INT32_MAX) {
    throw TOptionError{std::string("--") + key + " needs a point index, not '" + value.dump() + "'"};
  }
  return value.get<std::int32_t>();
}

std::optional<std::uint64_t> Number(const nlohmann::json& options, const char* key) {
  if (!options.contains(key) || options[key].is_null()) return std::nullopt;
  // The parser marks whole numbers from 0 up as unsigned, so -1, 2.0 and "5" are all refused.
  if (!options[key].is_number_unsigned()) {
    throw TOptionError{std::string("--") + key + " needs a number, not '" + options[key].dump() + "'"};
  }
  return options[key].get<std::uint64_t>();
}

// Only a real true counts; 1 and "true" read as false and raise no error.
bool Flag(const nlohmann::json& options, const char* key) {
  return options.contains(key) && options[key].is_boolean() && options[key].get<bool>();
}

/// The command line's options for `options`, checked as it checks its arguments.
TOptions OptionsOf(const nlohmann::json& options) {
  TOptions result;
  if (!options.is_object()) throw TOptionError{"the options must be an object"};
  // Unlike the other keys, a null here is refused as an unknown method. Without the key the
  // default of TOptions stays.
  if (options.contains("method")) {
    const nlohmann::json& name = options["method"];
    const std::optional<TSolveMethod> method =
        name.is_string() ? MethodNamed(name.get<std::string>()) : std::nullopt;
    if (!method) throw TOptionError{"unknown method " + name.dump()};
    result.Method = *method;
  }
  result.From = PointIndex(options, "from");
  result.To = PointIndex(options, "to");
  if (options.contains("lines") && !options["lines"].is_null()) {
    const nlohmann::json& lines = options["lines"];
    std::string error;
    // A pair becomes text so that both forms go through the same parser: [3, "7"] is read as
    // "3:7". An array of any other size falls to the branch below, where LineNumberText refuses
    // it.
    if (lines.is_array() && lines.size() == 2) {
      result.Lines = ParseLines(LineNumberText(lines[0]) + ":" + LineNumberText(lines[1]), error);
    } else {
      const std::string text = LineNumberText(lines);
      result.Lines = text.find(':') == std::string::npos ? ParseLine(text) : ParseLines(text, error);
      // ParseLine returns no reason of its own, so it is made here; one from ParseLines is kept.
      if (!result.Lines && error.empty()) error = "--line needs a line number, not '" + text + "'";
    }
    if (!result.Lines) throw TOptionError{error};
  }
  result.Summary = Flag(options, "summary");
  result.Explain = Flag(options, "explain");
  result.Estimate = Flag(options, "estimate");
  result.Probes = Number(options, "probes");
  result.Seed = Number(options, "seed");
  // The reverse of Flag: JSON stays on unless the value is exactly false, so null or 0 does not
  // turn it off.
  result.Json = !options.contains("json") || !options["json"].is_boolean() ||
                options["json"].get<bool>();
  // Comes before the checks that follow, which look at From alone and rely on To being given with
  // it.
  if (result.From.has_value() != result.To.has_value()) {
    throw TOptionError{"give both --from and --to, or neither"};
  }
  if (result.From && result.Method != TSolveMethod::ShortestRoute) {
    throw TOptionError{"--from and --to need --method shortest"};
  }
  if (result.Summary && result.Lines) {
    throw TOptionError{"give --summary or --line/--lines, not both"};
  }
  if (result.Probes && *result.Probes < 2) {
    throw TOptionError{"--probes needs a number of at least 2"};
  }
  if ((result.Probes || result.Seed) && !result.Estimate) {
    throw TOptionError{"--probes and --seed need --estimate"};
  }
  if (result.Estimate && (result.Summary || result.Lines || result.Explain)) {
    throw TOptionError{
        "--estimate prints only the number of walks: leave out --summary, --line, --lines and "
        "--explain"};
  }
  if (result.Estimate && result.Method == TSolveMethod::ShortestRoute && !result.From) {
    throw TOptionError{"--estimate with --method shortest needs --from and --to"};
  }
  return result;
}

// The replace handler puts U+FFFD for bytes that are not UTF-8, where dump would otherwise throw;
// a reason may quote such bytes from the input.
std::string ErrorJson(std::string_view reason) {
  return nlohmann::json{{"error", reason}}.dump(-1, ' ', false,
                                                 nlohmann::json::error_handler_t::replace);
}

/// Reads the options and the graph into `options` and `store`; the error JSON where the
/// command line would refuse either.
std::optional<std::string> Prepare(std::string_view graphText, std::string_view optionsJson,
                                   TOptions& options, TGraphStore& store) {
  try {
    // Empty options text stands for an empty object, which leaves the defaults.
    options = OptionsOf(nlohmann::json::parse(optionsJson.empty() ? "{}" : optionsJson));
  } catch (const TOptionError& error) {
    return ErrorJson(error.Reason);
  } catch (const nlohmann::json::exception& error) {
    return ErrorJson(std::string("the options are no JSON object: ") + error.what());
  }
  TFileError error;
  const std::optional<TGraphFile> graph =
      ReadGraphFromText(graphText, "<graph>", CommandLineLimits, error);
  if (!graph) return ErrorJson(error.Text());
  BuildStore(*graph, store);
  // Possible only after BuildStore, which settles the number of points. PointIndex has ruled out
  // negative ends, so the cast keeps the value.
  for (const std::optional<std::int32_t>& end : {options.From, options.To}) {
    if (end && static_cast<std::size_t>(*end) >= store.Points.size()) {
      return ErrorJson("point " + std::to_string(*end) + " is not a point of the graph, which has " +
                       std::to_string(store.Points.size()) + " points");
    }
  }
  return std::nullopt;
}

/// Nothing stops the engine's answer: a page ends its worker instead.
const volatile std::sig_atomic_t Never = 0;

/// An output that keeps only the size and a digest of the answer: FNV-1a over its 64-bit
/// little-endian words, the last one filled up with zero bytes. A word at a time, the digest
/// costs a small part of making the text, so that a benchmark times the engine, not the digest.
class TDigestOutput : public TAnswerOutput {
 public:
  // First fills up a word left over from the last call, then mixes whole words straight from the
  // text, then keeps the rest. The digest therefore doesn't depend on how the text is cut: after
  // writes of 5 and 11 bytes, 3 bytes complete the first word and the other 8 form the second.
  void Write(std::string_view text) override {
    Bytes += text.size();
    std::size_t at = 0;
    while (filled_ != 0 && at < text.size()) AddByte(text[at++]);
    for (; at + 8 <= text.size(); at += 8) {
      std::uint64_t word = 0;
      for (std::size_t k = 0; k < 8; ++k) {
        // Without the cast to unsigned char, a byte from 0x80 up could be sign-extended and set
        // all the higher bits.
        word |= std::uint64_t{static_cast<unsigned char>(text[at + k])} << (8 * k);
      }
      Mix(word);
    }
    while (at < text.size()) AddByte(text[at++]);
  }
  void Flush() override {}
  int Error() const override { return 0; }
  bool Interactive() const override { return false; }
  void Tell(std::string_view) override {}

  /// The digest of everything written.
  std::uint64_t Digest() const {
    // Mixes the unfinished word into a copy, so asking for the digest doesn't disturb later
    // writes. The unused high bytes of pending_ are zero, which is the filling.
    return filled_ == 0 ? digest_ : (digest_ ^ pending_) * 0x100000001b3ull;
  }

  std::uint64_t Bytes = 0;

 private:
  void Mix(std::uint64_t word) { digest_ = (digest_ ^ word) * 0x100000001b3ull; }
  void AddByte(char c) {
    // The first byte goes into the lowest bits, the same order as in Write; otherwise the two ways
    // would give different digests.
    pending_ |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * filled_);
    if (++filled_ == 8) {
      Mix(pending_);
      pending_ = 0;
      filled_ = 0;
    }
  }

  std::uint64_t digest_ = 0xcbf29ce484222325ull;
  std::uint64_t pending_ = 0;
  unsigned filled_ = 0;
};

}  // namespace

std::string AnswerJson(std::string_view graphText, std::string_view optionsJson) {
  TOptions options;
  TGraphStore store;
  if (std::optional<std::string> error = Prepare(graphText, optionsJson, options, store)) {
    return *error;
  }
  TStringOutput out;
  WriteAnswer(store, options, out, Never);
  if (!options.Json) {
    // Plain text has to be escaped to become a JSON string.
    return nlohmann::json{{"answer", out.Text}}.dump(-1, ' ', false,
                                                     nlohmann::json::error_handler_t::replace);
  }
  // The text is already JSON here and is put in as it stands, which saves parsing and copying a
  // large answer.
  return R"({"answer":)" + out.Text + "}";
}

std::string AnswerDigest(std::string_view graphText, std::string_view optionsJson) {
  TOptions options;
  TGraphStore store;
  if (std::optional<std::string> error = Prepare(graphText, optionsJson, options, store)) {
    return *error;
  }
  TDigestOutput out;
  WriteAnswer(store, options, out, Never);
  // Sixteen hex digits and the closing zero. The digest goes out as text since a JavaScript number
  // can't hold 64 bits exactly.
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(out.Digest()));
  return nlohmann::json{{"bytes", out.Bytes}, {"digest", digest}}.dump();
}

}  // namespace kantenfuchs
