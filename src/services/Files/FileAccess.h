#pragma once

// What a write of the file store asks of the system before and while it replaces a file:
//
//     QString target;
//     switch (FileAccess::FinalTarget(path, target)) ...                // refuse a loop, a chain too long
//     if (FileAccess::IsWriteProtected(target)) ...                     // refuse, say read-only
//     if (std::optional<QString> why = FileAccess::PrepareFolder(folder)) ...   // refuse, say why
//     if (FileAccess::ReplacementWouldDiffer(target)) ...               // write into the file itself
//     if (!FileAccess::GiveOwnerOf(target, handle)) ...                 // write into the file itself
//     std::optional<QString> why = FileAccess::TakeOverAccess(target, handle);
//
// The new content is usually written to a temporary file beside the target and renamed over
// it, so the replacement is a new file: it must be put where the links lead, and be given
// what the old file had (its owner and group, its mode, its access list). Where it could not
// be given all that, the content goes into the file itself (FileOverwrite).

#include <cstddef>
#include <functional>
#include <optional>

#include <QFile>
#include <QString>

namespace orbalt {

class FileAccess {
public:
    FileAccess() = delete;

    // As many links in a row as Linux follows before it gives up on a path.
    static constexpr int MostLinksFollowed = 40;

    enum class LinkChain { Ends, Loops, TooLong };

    // Sets `target` to the file the path finally names: every link followed, a relative link
    // target read from the folder of the link that holds it; the path itself when it is no
    // link. Loops when the links lead back to one of themselves, TooLong when there are more
    // of them in a row than the system follows (`target` is then left alone).
    static LinkChain FinalTarget(const QString& path, QString& target);

    // Whether the user may not change the file: the system says the user may not write it
    // (its permission bits and its access list, for the effective ids), or it has no write
    // permission bit at all, which keeps out even the administrator, whom the system lets
    // write anything. A missing file is not protected.
    static bool IsWriteProtected(const QString& target);

    // Creates the folder when it is missing. Gives why the user cannot have new files in it:
    // it or a folder above it cannot be entered, it cannot be written, or it could not be
    // created; none when it is ready.
    static std::optional<QString> PrepareFolder(const QString& folder);

    // Whether a new file put in the target's place could not be the same file in every way:
    // the target has more than one name (hard links), or it belongs to another user or to a
    // group the user may not give a file, which only the administrator may do. A missing file
    // never differs.
    static bool ReplacementWouldDiffer(const QString& target);

    // Gives the open replacement the target's owner and group where it has others. False
    // when the system refuses that (the replacement then may not take the target's place).
    static bool GiveOwnerOf(const QString& target, int replacement);

    // Gives the open replacement what the existing target has: its permission bits and access
    // list. Returns why that failed, or none. After GiveOwnerOf, whose change of owner clears
    // the set-id bits. (A new file is made with the mode the user's umask leaves of 0666.)
    static std::optional<QString> TakeOverAccess(const QString& target, int replacement);

    // Writes all `size` bytes at the handle's position. Gives the system's reason when it
    // could not (a full disk: "No space left on device"), or none.
    static std::optional<QString> WriteWhole(int handle, const char* data, std::size_t size);

    // Puts what `from` holds over what `to` holds, both from their start, cuts `to` to that
    // length and waits until it is on the disk. `afterFirstPiece` is called once part of it is
    // copied. Gives the system's reason when it could not, or none.
    static std::optional<QString> CopyWhole(int from, int to, const std::function<void()>& afterFirstPiece = {});

    // Creates a new file named `prefix` and six random letters and digits, never an entry that
    // was there (nor through a link), with the given mode (the umask applies). Sets `created` to
    // its name and gives its handle, or -1 with errno set.
    static int CreateBeside(const QString& prefix, unsigned mode, QString& created);
    static QString RandomSuffix();

    // Opens the file at the path for reading, never waiting on anything but a regular file: a
    // pipe, a device, a socket or a folder in its place is refused at once, naming it (also
    // when the system would not open it at all). Gives the open handle; or -1
    // with `why` set to the reason, or -1 with `why` empty when nothing is at the path.
    static int OpenToRead(const QString& path, QString& why);

    // What is at the path when it is something other than a regular file ("a named pipe", "a
    // device", "a folder", ...), said as the reason a read or a write of it is refused; none for
    // a regular file or nothing at all. A link is not followed.
    static std::optional<QString> NotARegularFile(const QString& path);
    // The same for the file open at `handle`.
    static std::optional<QString> NotARegularFileAt(int handle);

    // Gives `from` the name `to` unless an entry of that name exists. False with errno set
    // (EEXIST: there is one).
    static bool RenameIfFree(const QString& from, const QString& to);

    // Puts the folder's entries on the disk. Gives why it could not, or none.
    static std::optional<QString> SyncFolder(const QString& folder);

    // The system's text for an error number.
    static QString SystemError(int code);
};

}  // namespace orbalt
