#pragma once

// How to use
// ----------
// What one kind adds to the shared study form, built from its description when the form is
// made and bound to a study each time the form shows one: its own setting inputs ("Event
// Type", "Transit Orb") and its kind block (body lists, angle lists, phase list).
//
//     QWidget* input = KindFormParts::CreateSettingInput(row, settingsPanel);       // at construction
//     QWidget* block = KindFormParts::CreateKindBlock(*form, leftPanel);
//     ...
//     KindFormParts::BindSettingInput(row, input, *study, bindings);               // per study shown
//     KindFormParts::BindKindBlock(*form, block, *study, bindings);
//
// Every connection made goes into `bindings`, which the form drops when it stops showing the
// study. Each pane is the framework's control for its kind of list: a body check-list, an
// angle list (NumericDataGrid) or a phase check-list, each with its presets menu where the
// study keeps presets of that list.

#include <vector>

#include <QMetaObject>

#include "Views/Forms/StudyFormDescription.h"

class QWidget;

namespace orbalt {

class KindStudyViewModel;

using FormConnections = std::vector<QMetaObject::Connection>;

class KindFormParts {
public:
    KindFormParts() = delete;

    // The input of a kind's own setting row; null for the rows every form shares.
    static QWidget* CreateSettingInput(const SettingRow& row, QWidget* parent);
    static void BindSettingInput(const SettingRow& row, QWidget* input, KindStudyViewModel& study,
                                 FormConnections& bindings);

    // The block between the settings and the "Event Filter" area (its gap above is the
    // description's), its panes named by the description.
    static QWidget* CreateKindBlock(const StudyFormDescription& form, QWidget* parent);
    static void BindKindBlock(const StudyFormDescription& form, QWidget* block, KindStudyViewModel& study,
                              FormConnections& bindings);
};

}  // namespace orbalt
