// The lines of a short list box (points, connections, start points) as a Qt model.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/solve_run.h"

namespace kantenfuchs {

/// A list of text lines kept as UTF-8, shown through a list view. Each append is its own
/// row insertion, which suits lists of at most a hundred lines.
class TTextListModel : public QAbstractListModel, public TTextList {
 public:
  explicit TTextListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  void Clear() override;
  void Append(std::string_view line) override;
  std::int32_t IndexOfIgnoringCase(std::string_view text) const override;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<std::string> lines_;
};

}  // namespace kantenfuchs
