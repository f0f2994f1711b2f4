// The figures of an estimate of walks as text, for the command line and the window alike:
// two significant digits, with the decimal separator of the language that shows them.
#pragma once

#include <string>

namespace kantenfuchs {

/// An estimated number of walks: "0" for none, plain from 1 to below a million ("4,6",
/// "40", "120000"), else a power of ten ("3,3·10^19", "6,7·10^-1"), UTF-8.
std::string EstimatedCountText(long double value, char decimalSeparator);

/// A percentage, always plain: "0", "0,042", "4,3", "12", "150".
std::string PercentText(long double value, char decimalSeparator);

}  // namespace kantenfuchs
