#pragma once

// How to use
// ----------
// What one kind adds to the shared study form, built from its description when the form is
// made and bound to a study each time the form shows one: its own setting inputs ("Event
// Type", "Transit Orb") and its kind block (body lists, angle lists, phase list).
//
//     QWidget* input = KindFormParts::CreateSettingInput(row, settingsPanel);       // at construction
//     QWidget* block = KindFormParts::CreateKindBlock(*form, angleLists, leftPanel);
//     ...
//     KindFormParts::BindSettingInput(row, input, *study, bindings);               // per study shown
//     KindFormParts::BindKindBlock(*form, block, *study, angleLists, bindings);
//
// Every connection made goes into `bindings`, which the form drops when it stops showing the
// study. The angle lists are a control of the study view framework: the caller hands the
// functions that make and bind them (a pane nobody makes stays empty).

#include <functional>
#include <vector>

#include <QMetaObject>

#include "Views/Forms/StudyFormDescription.h"

class QWidget;

namespace orbalt {

class KindStudyViewModel;

using FormConnections = std::vector<QMetaObject::Connection>;

// Makes and binds the panes the kind parts do not make themselves (the angle lists).
struct PaneHandlers {
    std::function<QWidget*(const KindPane& pane, QWidget* parent)> Create;
    std::function<void(const KindPane& pane, QWidget* widget, KindStudyViewModel& study, FormConnections& bindings)> Bind;
};

class KindFormParts {
public:
    KindFormParts() = delete;

    // The input of a kind's own setting row; null for the rows every form shares.
    static QWidget* CreateSettingInput(const SettingRow& row, QWidget* parent);
    static void BindSettingInput(const SettingRow& row, QWidget* input, KindStudyViewModel& study,
                                 FormConnections& bindings);

    // The block between the settings and the "Event Filter" area (its gap above is the
    // description's), its panes named by the description.
    static QWidget* CreateKindBlock(const StudyFormDescription& form, const PaneHandlers& otherPanes, QWidget* parent);
    static void BindKindBlock(const StudyFormDescription& form, QWidget* block, KindStudyViewModel& study,
                              const PaneHandlers& otherPanes, FormConnections& bindings);
};

}  // namespace orbalt
