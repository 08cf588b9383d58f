#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "services/CommandManagers/IncompatiblePresetNotice.h"
#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "viewmodels/DegreeListModel.h"

namespace orbalt {

// The presets of one angle list of a study (aspects, hotspot degrees, arcs; T is the preset
// type). New and Replace store the list's values that the list takes, in ascending order (a
// value a document brought that the list refuses stays behind); Apply adds the preset's values
// to the list, removing none, and sorts it. A preset without its list, or holding a value the
// list refuses, changes nothing and the user is told the preset cannot be applied; a list that
// holds such a value itself changes nothing either, and the user is told of that value.
template <typename T>
class DoubleItemsPresetCommandManager final : public PresetCommandManager<T> {
public:
    DoubleItemsPresetCommandManager(DegreeListModel& list, std::function<bool()> isLocked,
                                    std::shared_ptr<IPresetManager<T>> presets,
                                    std::shared_ptr<IShowWindowService> windows,
                                    std::shared_ptr<IShowMessageDialogService> dialogs)
        : PresetCommandManager<T>(std::move(presets), std::move(windows), std::move(isLocked)), list_(list),
          dialogs_(std::move(dialogs))
    {
    }

    // The list after the preset is applied: the preset's values and the list's others,
    // ascending, each folded as the list keeps it (a stored 370 and a preset's 10 are one
    // degree); none when the preset has no list or either side holds a value the list refuses.
    static std::optional<std::vector<double>> Merge(const std::vector<double>& current,
                                                    const std::optional<std::vector<double>>& items, DegreeListKind kind)
    {
        if (!items)
            return std::nullopt;
        std::vector<double> merged;
        const auto take = [&merged, kind](const std::vector<double>& values) {
            for (double value : values) {
                const std::optional<double> normalized = DegreeListModel::Normalize(kind, value);
                if (!normalized)
                    return false;
                if (std::find(merged.begin(), merged.end(), *normalized) == merged.end())
                    merged.push_back(*normalized);
            }
            return true;
        };
        if (!take(*items) || !take(current))
            return std::nullopt;
        std::sort(merged.begin(), merged.end());
        return merged;
    }

protected:
    std::shared_ptr<T> BuildPreset(const QString& name, const T*) override
    {
        std::vector<double> values;
        for (double value : list_.Values())
            if (DegreeListModel::Normalize(list_.Kind(), value))
                values.push_back(value);
        std::sort(values.begin(), values.end());
        return std::make_shared<T>(name, std::move(values));
    }

    void ApplyPreset(const T& preset) override
    {
        if (!Merge({}, preset.Items(), list_.Kind())) {
            ShowIncompatiblePresetNotice(dialogs_.get());
            return;
        }
        std::optional<std::vector<double>> merged = Merge(list_.Values(), preset.Items(), list_.Kind());
        if (!merged) {
            // The preset is sound: the study's own value is what the list refuses.
            if (dialogs_)
                ApplicationErrorSink::RunDetached(dialogs_->ShowInfoDialogAsync(
                    QStringLiteral("Preset Not Applied"),
                    list_.StoredRefusal() + QStringLiteral("\n\nThen apply the preset again.")));
            return;
        }
        if (*merged != list_.Values())
            list_.Replace(*merged);
    }

private:
    DegreeListModel& list_;
    std::shared_ptr<IShowMessageDialogService> dialogs_;
};

}  // namespace orbalt
