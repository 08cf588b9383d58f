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
        // The presets given, in their order, and after them those that another program wrote
        // to the file since it was read or last written here (and without those it removed).
        std::vector<std::shared_ptr<T>> Presets;
        // For the user, naming the file and the presets taken in; empty when there is nothing
        // to tell.
        QString Notice;
    };

    // Writes the presets in list order, replacing the file's content; errors fail the task.
    virtual QCoro::Task<Saved> SaveAsync(std::vector<std::shared_ptr<T>> presets) = 0;
};

}  // namespace orbalt
