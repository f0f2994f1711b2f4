// The reason behind a solve's outcome in the small space of step 4: as much of the text as
// fits, wrapped, the rest elided; the whole text as its tooltip and for screen readers.
#pragma once

#include <QLabel>
#include <QString>

class QTextLayout;

namespace kantenfuchs {

/// A label named "Begründung" that shows a text of one or two sentences in a fixed box. The
/// box may be shaped as an L: its first lines stand beside controls, in the space left of
/// them; the lines below those controls take the box's whole width.
class TReasonLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TReasonLabel(QWidget* parent = nullptr);

  /// Shows `reason`; an empty text shows nothing.
  void SetReason(const QString& reason);
  const QString& Reason() const { return reason_; }
  /// Marks the reason, and the results beside it, as those of the graph before a change.
  void SetStale(bool stale);
  bool Stale() const { return stale_; }
  /// Lines that end within `besideHeight` pixels of the top are `besideWidth` wide; the
  /// label neither paints nor takes the mouse right of them there. 0, 0 for a plain box.
  void SetShape(int besideWidth, int besideHeight);
  /// Where the label shows text, in its own coordinates.
  QRegion TextRegion() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  /// The words of the reason that fit the box, with "…" where it was cut.
  QString FittedText() const;
  /// Lays `text` out in the label's shape; true when all of it fits the box.
  bool LayOut(QTextLayout& layout, const QString& text) const;
  /// The reason as shown: behind the mark of an old answer where it is one.
  QString ShownReason() const;

  QString reason_;
  bool stale_ = false;
  int besideWidth_ = 0;
  int besideHeight_ = 0;
};

}  // namespace kantenfuchs
