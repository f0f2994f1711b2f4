// The walks of a solution list as CSV (RFC 4180: CRLF line ends, UTF-8, a header row),
// written a row at a time so that a list of millions of walks needs no memory of its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace kantenfuchs {

/// `text` as one CSV field: quoted, with each quote doubled, when it holds a comma, a
/// quote, a CR or an LF; as it is otherwise.
std::string CsvField(std::string_view text);

/// Writes the header row `number,walk,length,start point` at construction, then one row
/// per walk. Writing stops at the first failure; Ok() tells.
class TWalksCsvWriter {
 public:
  explicit TWalksCsvWriter(std::FILE* file);
  explicit TWalksCsvWriter(std::ostream& stream);

  /// Writes the row of one walk; false once any write has failed.
  bool WriteRow(std::int64_t number, std::string_view walk, std::int64_t length,
                std::string_view startPoint);
  /// True while every write has succeeded.
  bool Ok() const { return ok_; }
  /// Why the first write to a file failed (an errno), or 0.
  int Error() const { return error_; }

 private:
  void WriteHeader();
  void Write(std::string_view text);

  std::FILE* file_ = nullptr;
  std::ostream* stream_ = nullptr;
  std::string row_;  // reused, so a row costs no allocation once it has grown
  bool ok_ = true;
  int error_ = 0;
};

}  // namespace kantenfuchs
