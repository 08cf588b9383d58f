#pragma once

#include <memory>
#include <vector>

#include <QCoro/QCoroTask>
#include <QString>

namespace orbalt {

// The file that holds every preset of one kind.
template <typename T>
class IPresetStorage {
public:
    virtual ~IPresetStorage() = default;

    // The presets in file order; none when there is nothing (usable) to read.
    virtual QCoro::Task<std::vector<std::shared_ptr<T>>> LoadAsync() = 0;
    // What a save wrote.
    struct Saved {
        // The presets given, in their order; where another program wrote the file since it was
        // read or last written here, with those it added (and without those it removed), all in
        // the list's order (PresetOrder), as the file now holds them.
        std::vector<std::shared_ptr<T>> Presets;
        // For the user, naming the file and the presets taken in; empty when there is nothing
        // to tell.
        QString Notice;
    };

    // Writes the presets in list order, replacing the file's content; errors fail the task.
    virtual QCoro::Task<Saved> SaveAsync(std::vector<std::shared_ptr<T>> presets) = 0;

    // The path of the file the presets are written to, as the user is told of a save that is
    // still being written; empty for a storage that keeps no file.
    virtual QString StoragePath() const { return QString(); }
};

}  // namespace orbalt
