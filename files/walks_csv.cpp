/*
 * Builds each CSV row in a reused buffer and passes it to one sink, a C file or a stream,
 * depending on the constructor. The header takes the same path, so a failure there already blocks
 * every row. The sink is neither flushed nor closed here.
 */
#include "walks_csv.h"

#include <cerrno>

namespace kantenfuchs {
namespace {

void AppendField(std::string& row, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    row += text;
    return;
  }
  row += '"';
  for (const char c : text) {
    // A quote inside is written twice: a"b becomes "a""b".
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

}  // namespace

std::string CsvField(std::string_view text) {
  std::string field;
  AppendField(field, text);
  return field;
}

TWalksCsvWriter::TWalksCsvWriter(std::FILE* file) : file_(file) {
  WriteHeader();
}

TWalksCsvWriter::TWalksCsvWriter(std::ostream& stream) : stream_(&stream) {
  WriteHeader();
}

void TWalksCsvWriter::WriteHeader() {
  Write("number,walk,length,start point\r\n");
}

bool TWalksCsvWriter::WriteRow(std::int64_t number, std::string_view walk, std::int64_t length,
                               std::string_view startPoint) {
  row_.clear();
  row_ += std::to_string(number);
  row_ += ',';
  AppendField(row_, walk);
  row_ += ',';
  row_ += std::to_string(length);
  row_ += ',';
  AppendField(row_, startPoint);
  row_ += "\r\n";
  Write(row_);
  return ok_;
}

void TWalksCsvWriter::Write(std::string_view text) {
  if (!ok_) return;
  if (file_ != nullptr) {
    // Cleared first so that an older error is not taken for this one; EIO stands in when fwrite
    // sets none.
    errno = 0;
    ok_ = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
    if (!ok_) error_ = errno != 0 ? errno : EIO;
  } else {
    stream_->write(text.data(), static_cast<std::streamsize>(text.size()));
    ok_ = static_cast<bool>(*stream_);
  }
}

}  // namespace kantenfuchs
