// The program's two kinds of modal box: a message and the error box of a failed handler.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kantenfuchs {

/// Caption of the window and of every box.
inline constexpr char ProgramTitle[] = "Kantenfuchs";

/// Shows `text` in a modal box centred on the screen: no icon, the program's title and one
/// "OK" button that Enter and Esc both press. Returns when the box is closed. A word too
/// long for a line of the box (a path, a file name) is broken where it must; the text
/// itself stays as it is.
void ShowMessageBox(QWidget* parent, const QString& text);

/// The text of the error box: `text` with a period added when its last character sorts
/// after "." (so "…werden" gains one and "Ende." keeps its own).
QString ErrorBoxText(const QString& text);

/// Shows ErrorBoxText(`text`) like ShowMessageBox, but with a stop icon.
void ShowErrorBox(QWidget* parent, const QString& text);

/// Shows `text` as a question with `buttons` (at least one), centred like the other boxes;
/// Enter presses button `defaultButton`, Esc and closing the box press `escapeButton`.
/// Returns the index of the button pressed.
int ShowQuestionBox(QWidget* parent, const QString& text, const QStringList& buttons,
                    int defaultButton, int escapeButton);

}  // namespace kantenfuchs
