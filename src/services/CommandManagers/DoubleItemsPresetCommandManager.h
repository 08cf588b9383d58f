#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "services/Collections/NumericItemsManager.h"
#include "services/CommandManagers/IncompatiblePresetNotice.h"
#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Dialogs/IShowMessageDialogService.h"

namespace orbalt {

// The presets of a study's number list (aspect angles, hotspot degrees, arcs): New and Replace
// store the list's numbers in ascending order; Apply adds the preset's numbers to the list
// (removing none) and sorts it.
template <typename T>
class DoubleItemsPresetCommandManager final : public PresetCommandManager<T> {
public:
    using Factory = std::function<std::shared_ptr<T>(const QString& name, std::vector<double> items)>;

    DoubleItemsPresetCommandManager(std::function<bool()> isLocked, std::shared_ptr<IPresetManager<T>> presets,
                                    NumericItems& items, std::shared_ptr<IShowWindowService> windows,
                                    std::shared_ptr<IShowMessageDialogService> dialogs, Factory factory)
        : PresetCommandManager<T>(std::move(presets), std::move(windows), std::move(isLocked)), items_(items),
          dialogs_(std::move(dialogs)), factory_(std::move(factory))
    {
    }

    // Ascending, a NaN first.
    static bool Ascending(double left, double right)
    {
        if (std::isnan(left) || std::isnan(right))
            return std::isnan(left) && !std::isnan(right);
        return left < right;
    }

protected:
    std::shared_ptr<T> BuildPreset(const QString& name, const T*) override
    {
        std::vector<double> values;
        for (const auto& item : items_)
            values.push_back(item->Value());
        std::stable_sort(values.begin(), values.end(), Ascending);
        return factory_(name, std::move(values));
    }

    void ApplyPreset(const T& preset) override
    {
        // A preset without its list (written by an older version) changes nothing.
        if (!preset.Items()) {
            ShowIncompatiblePresetNotice(dialogs_.get());
            return;
        }
        std::vector<std::shared_ptr<ObservableDouble>> merged;
        for (double value : *preset.Items())
            merged.push_back(std::make_shared<ObservableDouble>(value));
        for (const auto& item : items_) {
            bool present = std::any_of(merged.begin(), merged.end(), [&item](const auto& each) {
                return ObservableEquals(each->Value(), item->Value());
            });
            if (!present)
                merged.push_back(item);
        }
        std::stable_sort(merged.begin(), merged.end(),
                         [](const auto& left, const auto& right) { return Ascending(left->Value(), right->Value()); });
        items_.ResetTo(std::move(merged));
    }

private:
    NumericItems& items_;
    std::shared_ptr<IShowMessageDialogService> dialogs_;
    Factory factory_;
};

}  // namespace orbalt
