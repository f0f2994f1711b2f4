/*
 * Keeps text lines in a vector and reports each change to Qt's views between the matching begin
 * and end calls.
 */
#include "list/text_list_model.h"

#include "text.h"

namespace kantenfuchs {

void TTextListModel::Clear() {
  beginResetModel();
  lines_.clear();
  endResetModel();
}

void TTextListModel::Append(std::string_view line) {
  // The new row's number is the size before the insertion, so the first line becomes row 0.
  const int row = static_cast<int>(lines_.size());
  beginInsertRows({}, row, row);
  lines_.emplace_back(line);
  endInsertRows();
}

// The first match wins where lines are equal, and -1 means none.
std::int32_t TTextListModel::IndexOfIgnoringCase(std::string_view text) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (SameTextIgnoringCase(lines_[i], text)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

int TTextListModel::rowCount(const QModelIndex& parent) const {
  // A flat list has no rows below a line.
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TTextListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return QString::fromStdString(lines_[static_cast<std::size_t>(index.row())]);
    default:
      return {};
  }
}

}  // namespace kantenfuchs
