#pragma once

#include <memory>
#include <vector>

#include <QCoro/QCoroTask>

namespace orbalt {

// The file that holds every preset of one kind.
template <typename T>
class IPresetStorage {
public:
    virtual ~IPresetStorage() = default;

    // The presets in file order; none when there is nothing (usable) to read.
    virtual QCoro::Task<std::vector<std::shared_ptr<T>>> LoadAsync() = 0;
    // Writes the presets in list order, replacing the file's content; errors fail the task.
    virtual QCoro::Task<> SaveAsync(std::vector<std::shared_ptr<T>> presets) = 0;
};

}  // namespace orbalt
