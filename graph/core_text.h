// The texts of the core that the window shows in its own language.
#pragma once

namespace kantenfuchs {

/// The context under which the window's translation holds the core's texts.
inline constexpr char CoreTextContext[] = "kantenfuchs::Core";

/// Marks `text`, written in German, for the window's translation under `context`
/// (CoreTextContext, or that of the file readers' sentences; named in the call so that Qt's
/// lupdate, told that this function works like its QT_TRANSLATE_NOOP, finds both). The core
/// and the command line use the text as written.
constexpr const char* CoreText(const char* context, const char* text) {
  (void)context;
  return text;
}

}  // namespace kantenfuchs
