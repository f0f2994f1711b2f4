// The program's two kinds of modal box: a message and the error box of a failed handler.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kantenfuchs {

/// Caption of the window and of every box.
inline constexpr char ProgramTitle[] = "Kantenfuchs";

/// Shows `text` in a modal box centred on the screen: no icon, the program's title and one
/// "OK" button that Enter and Esc both press. Returns when the box is closed.
void ShowMessageBox(QWidget* parent, const QString& text);

/// The text of the error box: `text` with a period added when its last character sorts
/// after "." (so "…werden" gains one and "Ende." keeps its own).
QString ErrorBoxText(const QString& text);

/// `text` with a break opportunity (U+200B, which shows as nothing) after each "/" and
/// within each run of more than `longestRun` characters without a blank, so that a box
/// wraps a long path or file name instead of growing wider than the screen.
QString Breakable(const QString& text, int longestRun = 32);

/// Shows ErrorBoxText(`text`), Breakable, like ShowMessageBox, but with a stop icon.
void ShowErrorBox(QWidget* parent, const QString& text);

/// Shows `text` as a question with `buttons` (at least one), centred like the other boxes;
/// Enter presses button `defaultButton`, Esc and closing the box press `escapeButton`.
/// Returns the index of the button pressed.
int ShowQuestionBox(QWidget* parent, const QString& text, const QStringList& buttons,
                    int defaultButton, int escapeButton);

}  // namespace kantenfuchs
