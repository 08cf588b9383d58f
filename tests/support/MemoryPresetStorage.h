#pragma once

// Presets kept in memory, for tests that need a preset manager but not its file:
//
//     auto presets = test::MemoryPresetStorage<DateAddPreset>::Loaded({preset});
//     DateAddViewModel tab(CalculatorServices{presets});

#include <memory>
#include <vector>

#include <QCoro/QCoroTask>

#include "services/Presets/IPresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "support/Await.h"

namespace orbalt::test {

template <typename T>
class MemoryPresetStorage final : public IPresetStorage<T> {
public:
    explicit MemoryPresetStorage(std::vector<std::shared_ptr<T>> presets = {}) : presets_(std::move(presets)) {}

    // A manager over these presets, loaded.
    static std::shared_ptr<PresetManager<T>> Loaded(std::vector<std::shared_ptr<T>> presets = {})
    {
        auto manager = std::make_shared<PresetManager<T>>(std::make_shared<MemoryPresetStorage<T>>(std::move(presets)));
        Await(manager->LoadAsync());
        return manager;
    }

    QCoro::Task<std::vector<std::shared_ptr<T>>> LoadAsync() override { co_return presets_; }
    QCoro::Task<typename IPresetStorage<T>::Saved> SaveAsync(std::vector<std::shared_ptr<T>> presets) override
    {
        presets_ = presets;
        co_return typename IPresetStorage<T>::Saved{std::move(presets), {}};
    }

private:
    std::vector<std::shared_ptr<T>> presets_;
};

}  // namespace orbalt::test
