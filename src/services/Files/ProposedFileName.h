#pragma once

#include <QString>

namespace orbalt {

// The file name a save picker proposes for a name the user gave something (a study's name):
// the name without the characters that have no place in a file name, ending in the file
// type's extension. A name is free text and may hold anything (control characters, a NUL, a
// "/"), while a file name with one of them is refused, cut short or put in another folder.
class ProposedFileName {
public:
    ProposedFileName() = delete;

    // The most bytes of a file name most file systems take.
    static constexpr qsizetype MaxBytes = 255;

    // What a name that leaves nothing of its own proposes, before the extension.
    static constexpr const char* FallbackName = "Study";

    // `name` without control characters (NUL, BEL, ESC, DEL and the like), line and paragraph
    // separators and "/", without blanks at either end and without dots at its start (a file
    // named ".x" is hidden, and ".." is no file), cut to what a file name may hold, and ending
    // in `extension` (".csv"; not added twice). A name that leaves nothing ("/", "..", "")
    // proposes FallbackName: a save picker with no name to offer has nothing to save under.
    static QString For(const QString& name, const QString& extension);
};

}  // namespace orbalt
