#include "arguments.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "output.h"

namespace kantenfuchs {
namespace {

constexpr std::string_view Usage =
    "usage: kantenfuchs-solve [--method edges|points|shortest [--from A --to B]]\n"
    "                         [--prefix STEPS]\n"
    "                         [--summary | --line K | --lines FROM:TO] [--json] [--explain]\n"
    "                         [FILE | --house]\n"
    "       kantenfuchs-solve --rank WALK [--method ...] [--json] [FILE | --house]\n"
    "       kantenfuchs-solve --estimate [--probes N] [--seed S] [--method ...] [--json]\n"
    "                         [FILE | --house]\n"
    "       kantenfuchs-solve --write graphml|text [FILE | --house]\n"
    "\n"
    "Lists every walk of a graph that uses each connection once (edges, the default),\n"
    "visits each point once (points), or every route from point A to point B that visits\n"
    "no point twice (shortest; without --from and --to it runs no search), then the count,\n"
    "the start points, the shortest walk and its length. With --estimate it tells only how\n"
    "many walks there are, at once. With --write it writes the graph instead, as the window\n"
    "would save it.\n"
    "\n"
    "  --method M   the search to run\n"
    "  --from A     with --method shortest: the index of the point routes start at\n"
    "  --to B       with --method shortest: the index of the point routes end at\n"
    "  --summary    leave out the solution lines\n"
    "  --line K     print only solution line K (numbered from 0), no summary\n"
    "  --lines FROM:TO\n"
    "               print only solution lines FROM to TO, both included, no summary; lines\n"
    "               beyond the last walk are left out (none when FROM is past it)\n"
    "  --prefix STEPS\n"
    "               keep only the walks that begin with these steps, numbered from 0 as if\n"
    "               they were all, in every output: points by name or number (1,3,4), or\n"
    "               connections by number, each with a leading # ('#3,#5'), or both; a\n"
    "               point stands for every connection that leads there. Steps that break\n"
    "               the method's rules are an error that names the first (status 1)\n"
    "  --rank WALK  print the number of the line (from 0) that lists WALK, given as its\n"
    "               line's text (Start=>1=>3=>...; where parallel connections give several\n"
    "               lines that text, the first) or as its connections ('#3,#5,...'): the\n"
    "               line, then the number alone; with --json {\"rank\": \"N\"}. A walk that\n"
    "               is not one of the method's walks is an error that names the first step\n"
    "               that fails and why (status 1)\n"
    "  --json       print one JSON object instead of text; its \"explanation\" holds each\n"
    "               point's degree, the odd points, the connected parts and the reason\n"
    "  --explain    after the summary, print each point's degree and the reason behind\n"
    "               the outcome (why there are no walks, or where every walk starts)\n"
    "  --estimate   print only how many walks there are, listing none: the exact count\n"
    "               where a walk table holds them, marked (genau), else an estimate from\n"
    "               random probes of the search with its relative standard error; with\n"
    "               --json one object whose \"estimate\" holds value, standardError,\n"
    "               relativeUncertainty, probes, seed and exact (an exact value is a string\n"
    "               of digits, an estimate a number)\n"
    "  --probes N   with --estimate: how many probes, at least 2 (10000 by default)\n"
    "  --seed S     with --estimate: the seed of the probes' random choices (1 by default);\n"
    "               the same seed gives the same estimate\n"
    "  --write F    write the graph to standard output as GraphML or graph text\n"
    "  --house      use the preset \"Haus vom Nikolaus\" instead of a file\n"
    "  --version    print the version and end\n"
    "  FILE         a graph file: GraphML (.graphml) or graph text (.kfg, .txt); any other\n"
    "               name, '-' or none (standard input) is read by its content\n"
    "\n"
    "Graph text, one directive per line ('#' starts a comment line):\n"
    "  point NAME                    one per point, in index order\n"
    "  connection FROM TO [LENGTH]   one per connection, in index order; LENGTH 1 by default;\n"
    "                                an end of -1 is unset\n"
    "\n"
    "--prefix and --rank answer from a walk table where one fits, listing no walk.\n"
    "\n"
    "Exit status: 0 the search ran, the walks were counted or estimated, or the graph was\n"
    "written, 1 the graph was refused with a message, or the steps of --prefix or --rank\n"
    "break the method's rules or are no walk, 2 usage, graph file or output error,\n"
    "130 stopped by Ctrl-C (the output ends with the walks so far and the count marked\n"
    "with +), 141 the reader went away.\n";

/// A point index given on the command line: a decimal number from 0 to 2^31-1.
std::optional<std::int32_t> PointIndexArgument(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

/// A number given on the command line: decimal digits, below 2^64.
std::optional<std::uint64_t> NumberArgument(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

int UsageError(std::string_view message) {
  std::fprintf(stderr, "kantenfuchs-solve: %.*s\n%.*s", static_cast<int>(message.size()),
               message.data(), static_cast<int>(Usage.size()), Usage.data());
  return 2;
}

/// A usage error told in one line, without the usage text.
int OneLineUsageError(std::string_view message) {
  std::fprintf(stderr, "kantenfuchs-solve: %.*s\n", static_cast<int>(message.size()),
               message.data());
  return 2;
}

std::optional<int> ParseArguments(int argc, char** argv, TOptions& options) {
  bool solveOptionGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      TOutput out;
      out.Write(arg == "--version" ? "kantenfuchs-solve " KANTENFUCHS_VERSION "\n" : Usage);
      return OutputFailure(out).value_or(0);
    } else if (arg == "--summary") {
      options.Summary = true;
      solveOptionGiven = true;
    } else if (arg == "--line" || arg == "--lines") {
      if (++i == argc) {
        return OneLineUsageError(std::string(arg) +
                                 (arg == "--line" ? " needs a line number" : " needs FROM:TO"));
      }
      if (options.Lines) return OneLineUsageError("give --line or --lines once");
      std::string error;
      options.Lines = arg == "--line" ? ParseLine(argv[i]) : ParseLines(argv[i], error);
      if (!options.Lines) {
        return OneLineUsageError(arg == "--line" ? "--line needs a line number, not '" +
                                                       std::string(argv[i]) + "'"
                                                 : error);
      }
      solveOptionGiven = true;
    } else if (arg == "--json") {
      options.Json = true;
      solveOptionGiven = true;
    } else if (arg == "--explain") {
      options.Explain = true;
      solveOptionGiven = true;
    } else if (arg == "--estimate") {
      options.Estimate = true;
    } else if (arg == "--probes" || arg == "--seed") {
      if (++i == argc) return OneLineUsageError(std::string(arg) + " needs a number");
      const std::optional<std::uint64_t> number = NumberArgument(argv[i]);
      if (arg == "--probes" && (!number || *number < 2)) {
        return OneLineUsageError("--probes needs a number of at least 2, not '" +
                                 std::string(argv[i]) + "'");
      }
      if (!number) {
        return OneLineUsageError("--seed needs a number from 0 to 18446744073709551615, not '" +
                                 std::string(argv[i]) + "'");
      }
      (arg == "--probes" ? options.Probes : options.Seed) = number;
    } else if (arg == "--prefix" || arg == "--rank") {
      if (++i == argc) {
        return OneLineUsageError(std::string(arg) +
                                 (arg == "--prefix" ? " needs steps, such as 1,3,4 or '#3,#5'"
                                                    : " needs a walk, such as Start=>1=>3=>4"));
      }
      std::optional<std::string>& given = arg == "--prefix" ? options.Prefix : options.Rank;
      if (given) return OneLineUsageError("give " + std::string(arg) + " once");
      given = argv[i];
      solveOptionGiven = true;
    } else if (arg == "--house") {
      options.House = true;
    } else if (arg == "--write") {
      if (++i == argc) return UsageError("--write needs graphml or text");
      const std::string_view format = argv[i];
      if (format == "graphml") {
        options.Write = TGraphFormat::GraphMl;
      } else if (format == "text") {
        options.Write = TGraphFormat::Text;
      } else {
        return UsageError("unknown format '" + std::string(format) + "'");
      }
    } else if (arg == "--method") {
      if (++i == argc) return UsageError("--method needs edges, points or shortest");
      solveOptionGiven = true;
      const std::optional<TSolveMethod> method = MethodNamed(argv[i]);
      if (!method) return UsageError("unknown method '" + std::string(argv[i]) + "'");
      options.Method = *method;
    } else if (arg == "--from" || arg == "--to") {
      if (++i == argc) return OneLineUsageError(std::string(arg) + " needs a point index");
      const std::optional<std::int32_t> index = PointIndexArgument(argv[i]);
      if (!index) {
        return OneLineUsageError(std::string(arg) + " needs a point index, not '" + argv[i] + "'");
      }
      (arg == "--from" ? options.From : options.To) = index;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return UsageError("unknown option '" + std::string(arg) + "'");
    } else if (options.File) {
      return UsageError("only one graph file can be given");
    } else {
      options.File = std::string(arg);
    }
  }
  if (options.House && options.File) return UsageError("give a file or --house, not both");
  if (options.From.has_value() != options.To.has_value()) {
    return OneLineUsageError("give both --from and --to, or neither");
  }
  if (options.From && options.Method != TSolveMethod::ShortestRoute) {
    return OneLineUsageError("--from and --to need --method shortest");
  }
  if (options.Write && solveOptionGiven) {
    return UsageError(
        "--write runs no search: leave out --method, --summary, --line, --lines, --json, "
        "--explain, --prefix and --rank");
  }
  if (options.Summary && options.Lines) {
    return OneLineUsageError("give --summary or --line/--lines, not both");
  }
  if (options.Write && (options.Estimate || options.Probes || options.Seed)) {
    return UsageError("--write runs no search: leave out --estimate, --probes and --seed");
  }
  if ((options.Probes || options.Seed) && !options.Estimate) {
    return OneLineUsageError("--probes and --seed need --estimate");
  }
  if (options.Estimate && (options.Summary || options.Lines || options.Explain)) {
    return OneLineUsageError(
        "--estimate prints only the number of walks: leave out --summary, --line, --lines and "
        "--explain");
  }
  if (options.Rank &&
      (options.Summary || options.Lines || options.Explain || options.Prefix || options.Estimate)) {
    return OneLineUsageError(
        "--rank prints only a line number: leave out --summary, --line, --lines, --explain, "
        "--prefix and --estimate");
  }
  if (options.Prefix && options.Estimate) {
    return OneLineUsageError("--estimate counts every walk: leave out --prefix");
  }
  if ((options.Prefix || options.Rank) && options.Method == TSolveMethod::ShortestRoute &&
      !options.From) {
    return OneLineUsageError(std::string(options.Prefix ? "--prefix" : "--rank") +
                             " with --method shortest needs --from and --to");
  }
  if (options.Estimate && options.Method == TSolveMethod::ShortestRoute && !options.From) {
    return OneLineUsageError("--estimate with --method shortest needs --from and --to");
  }
  return std::nullopt;
}

}  // namespace kantenfuchs
