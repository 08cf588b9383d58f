#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/NumberRule.h"
#include "services/CommandManagers/IncompatiblePresetNotice.h"
#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/ShownText.h"
#include "viewmodels/DegreeListModel.h"

namespace orbalt {

// The presets of one angle list of a study (aspects, hotspot degrees, arcs; T is the preset
// type). New and Replace store the list's values that the list takes, in ascending order (a
// value a document brought that the list refuses stays behind); Apply adds the preset's values
// to the list, removing none, and sorts it. A preset holds values as the list's entry takes
// them: one the rule refuses or one given twice changes nothing, and the user is told why in
// the rule's words, as for a value typed; a preset without its list is one of an older form. A
// list that holds a refused value itself changes nothing either, and the user is told of it.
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

    // The list after the preset is applied: the preset's values and the list's others, each
    // once, ascending; none when the preset has no list, holds a value the list refuses or one
    // value twice, or the list holds a value it refuses. Nothing is folded into another value.
    static std::optional<std::vector<double>> Merge(const std::vector<double>& current,
                                                    const std::optional<std::vector<double>>& items, DegreeListKind kind)
    {
        if (!items || !DegreeListModel::ListRefusal(kind, *items).isEmpty())
            return std::nullopt;
        const NumberRule& rule = DegreeListModel::RuleOf(kind);
        if (!std::all_of(current.begin(), current.end(), [&rule](double value) { return rule.Admits(value); }))
            return std::nullopt;
        std::vector<double> merged;
        for (const std::vector<double>* side : {&*items, &current})
            for (double value : *side)
                if (std::find(merged.begin(), merged.end(), value) == merged.end())
                    merged.push_back(value + 0.0);
        std::sort(merged.begin(), merged.end());
        return merged;
    }

protected:
    std::shared_ptr<T> BuildPreset(const QString& name, const T*) override
    {
        std::vector<double> values;
        for (double value : list_.Values())
            if (list_.Rule().Admits(value) && std::find(values.begin(), values.end(), value) == values.end())
                values.push_back(value);
        std::sort(values.begin(), values.end());
        return std::make_shared<T>(name, std::move(values));
    }

    void ApplyPreset(const T& preset) override
    {
        if (!preset.Items()) {
            ShowIncompatiblePresetNotice(dialogs_.get());
            return;
        }
        const QString refused = DegreeListModel::ListRefusal(list_.Kind(), *preset.Items());
        if (!refused.isEmpty()) {
            NotApplied(refused + QStringLiteral("\n\nThe preset \"%1\" holds it: replace or delete the preset.")
                                     .arg(ShownText::Bounded(preset.Name())));
            return;
        }
        std::optional<std::vector<double>> merged = Merge(list_.Values(), preset.Items(), list_.Kind());
        if (!merged) {
            // The preset is sound: the study's own value is what the list refuses.
            NotApplied(list_.StoredRefusal() +
                       QStringLiteral("\n\nThe list holds it: correct or delete it, then apply the preset again."));
            return;
        }
        if (*merged != list_.Values())
            list_.Replace(*merged);
    }

private:
    void NotApplied(const QString& reason) const
    {
        if (dialogs_)
            ApplicationErrorSink::RunDetached(dialogs_->ShowInfoDialogAsync(QStringLiteral("Preset Not Applied"), reason));
    }

    DegreeListModel& list_;
    std::shared_ptr<IShowMessageDialogService> dialogs_;
};

}  // namespace orbalt
