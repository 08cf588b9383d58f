#pragma once

// How to use
// ----------
// Builds and binds what one kind adds to the shared study form: its own setting inputs
// ("Event Type", "Transit Orb") and its kind block (body lists, angle lists, phase list), from
// its description and its view model. Every connection made goes into `bindings`, which the
// form drops when it stops showing the study.
//
//     FormConnections bindings;
//     QWidget* input = KindFormParts::CreateSettingInput(row, *study, bindings, settings);
//     QWidget* block = KindFormParts::CreateKindBlock(*form, *study, panes, bindings, leftPanel);
//
// The angle lists and the phase list are controls of the study view framework; the caller
// hands a factory that makes them (a pane it cannot make is left empty).

#include <functional>
#include <vector>

#include <QMetaObject>

#include "Views/Forms/StudyFormDescription.h"

class QWidget;

namespace orbalt {

class BodySelectionList;
class KindStudyViewModel;
class SelectableBodiesListBox;

using FormConnections = std::vector<QMetaObject::Connection>;
using PaneFactory = std::function<QWidget*(const KindPane&, KindStudyViewModel&, FormConnections&, QWidget* parent)>;

class KindFormParts {
public:
    KindFormParts() = delete;

    // The bound input of a kind's own setting row; null for the rows every form shares.
    static QWidget* CreateSettingInput(const SettingRow& row, KindStudyViewModel& study, FormConnections& bindings,
                                       QWidget* parent);
    // The block between the settings and the "Event Filter" area, its top gap included.
    static QWidget* CreateKindBlock(const StudyFormDescription& form, KindStudyViewModel& study,
                                    const PaneFactory& otherPanes, FormConnections& bindings, QWidget* parent);
    // One body check-list of the study: ticks, "Select"/"Deselect" and the lock.
    static SelectableBodiesListBox* CreateBodyList(const KindPane& pane, BodySelectionList& list,
                                                   KindStudyViewModel& study, FormConnections& bindings,
                                                   QWidget* parent);
};

}  // namespace orbalt
