#include "count_selectors.h"

#include <QFont>
#include <string>

#include "controls/edit_field.h"
#include "controls/scroll_bar.h"
#include "graph_editing.h"
#include "main_window.h"

namespace kantenfuchs {
namespace {

// A pair mirrors itself through the two change signals: the edit moves the bar, the bar
// rewrites the edit, and that rewrite reads the same position again. It ends there because
// an edit set to its own text and a bar set to its own position raise nothing.

void WritePosition(const QScrollBar& bar, TEdit& edit) {
  edit.SetText(std::to_string(bar.value()));
}

void MoveToText(const TEdit& edit, QScrollBar& bar) {
  if (const auto count = CountInRange(edit.Text(), bar.minimum(), bar.maximum())) {
    bar.setValue(*count);
  }
}

/// A count out of range stays in the edit, but "Create" takes the bar's: the edit shows it
/// struck through, and its tooltip and description say why, with `range` (%1 to %2).
void MarkUnused(TEdit& edit, const QScrollBar& bar, const QString& range) {
  const bool unused = !CountInRange(edit.Text(), bar.minimum(), bar.maximum());
  QFont font = edit.font();
  font.setStrikeOut(unused);
  edit.setFont(font);
  const QString why =
      unused ? range.arg(QString::number(bar.minimum()), QString::number(bar.maximum()))
             : QString();
  edit.setToolTip(why);
  edit.setAccessibleDescription(why);
}

}  // namespace

std::optional<std::int32_t> CountInRange(std::string_view text, std::int32_t minimum,
                                         std::int32_t maximum) {
  const std::int32_t value = ParseIntegerText(text).Value;
  if (value < minimum || value > maximum) return std::nullopt;
  return value;
}

void TForm1::ScrollBar1Change() {
  WritePosition(*ScrollBar1, *Edit1);
}
void TForm1::ScrollBar2Change() {
  WritePosition(*ScrollBar2, *Edit2);
}
void TForm1::Edit1Change() {
  MoveToText(*Edit1, *ScrollBar1);
  MarkUnused(*Edit1, *ScrollBar1, tr("Nur %1 bis %2 Punkte: Diese Zahl wird nicht verwendet."));
}
void TForm1::Edit2Change() {
  MoveToText(*Edit2, *ScrollBar2);
  MarkUnused(*Edit2, *ScrollBar2,
             tr("Nur %1 bis %2 Verbindungen: Diese Zahl wird nicht verwendet."));
}

}  // namespace kantenfuchs
