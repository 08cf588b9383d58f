#pragma once

// How to use
// ----------
// Every kind of list a study form's block can show, one table entry each: how its control
// is made and how it is bound to the study. A description names its panes by kind:
//
//     KindPane{PaneKind::BodyList, "Inner Bodies", "InnerSelectableBodiesListBox", BodyListRole::Inner}
//     KindPane{PaneKind::SolarEclipseTypes, "Eclipse Types"}          // no name of its own
//
// The form makes each pane's control with Create when it is built, keeps it, and binds it
// with Bind each time it shows a study: a body check-list with its presets, an angle list
// (NumericDataGrid) with its presets, or the check-list of moon phases, solar eclipse types
// or lunar eclipse types. A pane whose list the study does not have stays unbound.

#include <span>

#include "Views/Forms/StudyFormDescription.h"

class QWidget;

namespace orbalt {

class FormBinder;

struct PaneKindEntry {
    PaneKind Kind;
    QWidget* (*Create)(const KindPane& pane);
    void (*Bind)(const KindPane& pane, QWidget* control, FormBinder& bind);
};

class PaneKinds {
public:
    PaneKinds() = delete;

    // The lists take the height the settings and the filter leave them; in the smallest
    // window they still show two rows.
    static constexpr int ShortestList = 2 * 24;

    static std::span<const PaneKindEntry> All();
    static const PaneKindEntry& Of(PaneKind kind);

    // The pane's control, named after the pane (and with that automation id) when it has a name.
    static QWidget* Create(const KindPane& pane);
    static void Bind(const KindPane& pane, QWidget* control, FormBinder& bind);
};

}  // namespace orbalt
