// The command line of kantenfuchs-solve: its options and how they are read.
#pragma once

#include <optional>
#include <string_view>

#include "solve_options.h"

namespace kantenfuchs {

/// Tells `message` and the usage text on standard error; returns the usage status, 2.
int UsageError(std::string_view message);

/// A usage error told in one line, without the usage text; returns 2.
int OneLineUsageError(std::string_view message);

/// Reads the arguments into `options`; returns an exit status when the program should end
/// at once (after --help, --version or a usage error).
std::optional<int> ParseArguments(int argc, char** argv, TOptions& options);

}  // namespace kantenfuchs
