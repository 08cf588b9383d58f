#pragma once

#include <QString>

namespace orbalt {

// What becomes of a file the program reads at its start and cannot use, the one rule for every
// such file (the presets, the default settings, the shared lists, the grid layouts):
//
//     catch (const IOError& error)   { UnusableFile::Handle(path, Place::OwnFolder, Fault::Read, why); }
//     catch (const JsonError& error) { if (UnusableFile::Handle(path, place, Fault::Content, why)
//                                          == UnusableFile::Outcome::SetAside) file.StampAs(std::nullopt); }
//
// Only a file of the user's own, in the program's own folder, that was read whole and holds
// what cannot be used, is set aside (FileStore::SetAside): the next save starts a new file
// there. Every other one stays where it is, unchanged, and no save of this run writes it
// (FileStore::KeepUnchanged): a file of another user (a folder shared by several users), which
// is theirs to mend, and this program's moving it away would keep them from their own file;
// a file in the folder other programs read it from; a file whose read itself failed (the
// system refused it, or an error of the disk), which says nothing against its content. Either
// way the user is told the reason, whose the file is when it is another user's, and where a
// save cut short kept the file's whole old content.
class UnusableFile {
public:
    UnusableFile() = delete;

    // Where the file lies: in the program's own folder, or in the folder shared with the
    // other programs of the family, which look for it there.
    enum class Place { OwnFolder, SharedFolder };
    // What could not be done: reading the file, or using what it holds.
    enum class Fault { Read, Content };
    enum class Outcome { SetAside, KeptUnchanged };

    static Outcome Handle(const QString& path, Place place, Fault fault, const QString& reason);
};

}  // namespace orbalt
