#pragma once

// Adding a study form
// -------------------
// A kind's form is a description, never a form class. To add one:
// 1. Write a function returning the kind's StudyFormDescription, beside its family's in
//    Views/Forms (SingleBodyForms.cpp, AspectPhaseForms.cpp, or a new file of the family):
//      - Stem: the kind's stem ("SignIngresses"); RootControlName only when the root's name
//        is not the stem followed by "StudyViewControl";
//      - SettingRows, top to bottom, each made with SettingRowKinds::Row(kind) (label and
//        control name from the row kinds' table; pass a name where the form renames the
//        control). The plain form lists every row from "Study Name" on (StandardSettingRows
//        gives "Study Name" to "End Date"); the tabbed form lists only "Study Name" and puts
//        the rest in SettingTabs ("Ephemeris", then "Natal Data" or "Event & Natal Data");
//      - Block: its lists as panes (PaneKind), in one row or on tabs of a second tab control;
//      - Grid: the kind's event factory (MetricsOf<...>) and, for each of its metrics in the
//        factory's order, the column's role and whether it shows before any layout is applied;
//        the headers on both planes are the factory's own;
//      - WithoutAutomationId: the named controls the form leaves without an automation id.
// 2. Register it: add the function to its family's list (SingleBodyForms(),
//    AspectPhaseForms(), or the new family's, joined in StudyFormDescriptions.cpp). The main
//    window then builds the form for every study of the kind.
// 3. Extend the tests: the kind's case in the table of tests/Views/Forms/StudyFormDescriptionsTest.cpp
//    (its factory and the headers shown at first), and its screenshot case in
//    tests/Views/Forms/StudyFormScreenshotsTest.cpp.
// A row, pane or column role that no table has yet is one new entry in SettingRowKinds.cpp,
// PaneKinds.cpp or StudyFormColumn.cpp, with its test in tests/Views/Forms/.

#include <vector>

#include <QString>

#include "Views/Forms/StudyFormColumn.h"
#include "viewmodels/BodyListRole.h"
#include "viewmodels/DegreeListModel.h"

namespace orbalt {

// The kinds of settings row; each is one entry of SettingRowKinds.
enum class SettingKind {
    StudyName,
    Location,
    Zodiac,
    CoordinateOrigin,
    ReferencePlane,
    StartDate,
    StartTime,
    EndDate,
    EventType,
    HouseSystem,
    AspectOrb,
    TransitOrb,
    Orb,
    NatalRecord,
    NatalDate,
    NatalTime,
};

struct SettingRow {
    SettingKind Kind;
    QString Label;
    // The input's object name (and automation id): "EventTypeDropdown". The Location row's
    // two controls keep their own names.
    QString ControlName;
};

// A tab of the tabbed settings: its rows, each 10 px below the one before.
struct SettingsTab {
    QString Header;
    QString ControlName;
    std::vector<SettingRow> Rows;
};

// The kinds of list of the kind block; each is one entry of PaneKinds.
enum class PaneKind { BodyList, DegreeList, MoonPhases, SolarEclipseTypes, LunarEclipseTypes };

struct KindPane {
    PaneKind Kind;
    QString Header;
    // Empty: the control keeps its own name and has no automation id.
    QString ControlName;
    // Which list of the view model the pane shows (BodyList, DegreeList panes).
    BodyListRole BodyRole = BodyListRole::Single;
    DegreeListRole DegreeRole = DegreeListRole::Aspects;
};

// A tab of the kind block's tab control; panes side by side, 15 px apart. A pane alone on a
// two-column tab takes the left half.
struct KindTab {
    QString Header;
    QString ControlName;
    std::vector<KindPane> Panes;
    int Columns = 2;
};

// The lists between the settings and the "Event Filter" area: one row of panes filling the
// space, or a tab control of panes.
struct KindBlock {
    // Space above the block: a row of lists stands 15 px below the settings, a tab control 5.
    int TopGap = 15;
    bool IsTabbed = false;
    std::vector<KindTab> Tabs;
};

struct StudyFormDescription {
    // "NodalTransits": the model is "NodalTransitsStudy", the layout key
    // "NodalTransitsDataGridLayout".
    QString Stem;
    // The root's name when it is not the stem followed by "StudyViewControl".
    QString RootControlName;
    // The settings grid under the form's top, in order.
    std::vector<SettingRow> SettingRows;
    // The tabbed form's settings tab control, below the settings grid; empty in a plain form.
    std::vector<SettingsTab> SettingTabs;
    KindBlock Block;
    // Named controls that carry no automation id.
    std::vector<QString> WithoutAutomationId;
    EventsGridDescription Grid;

    // The names the kind's stem makes (StudyKind).
    QString ModelTypeName() const;
    QString LayoutKey() const;
    QString RootName() const
    {
        return RootControlName.isEmpty() ? Stem + QStringLiteral("StudyViewControl") : RootControlName;
    }

    bool IsTabbed() const { return !SettingTabs.empty(); }
    // Every settings row, in the grid and then tab by tab.
    std::vector<const SettingRow*> AllSettingRows() const;
    bool HasSetting(SettingKind kind) const;
    // Every pane of the block, tab by tab.
    std::vector<const KindPane*> Panes() const;
    // The events grid's columns, from the grid description.
    std::vector<StudyFormColumn> Columns() const;
    // The headers of the columns shown before any layout is applied.
    QStringList VisibleHeaders() const;
};

}  // namespace orbalt
