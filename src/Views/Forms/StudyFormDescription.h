#pragma once

// How to use
// ----------
// What one study kind's form shows, as data: the form builds its settings rows, its kind
// block (body lists, angle lists, phase list) and its events grid from it, so a kind is a
// description and never a form class of its own.
//
//     const StudyFormDescription* form = StudyFormDescriptions::ByStem(u"NodalTransits");
//     for (const SettingRow& row : form->SettingRows) ...        // "Study Name" .. "Event Type"
//     for (const KindPane& pane : form->Block.Tabs[0].Panes) ...  // the body lists
//     grid->SetColumns(form->GridColumns(), study->ReferencePlane());
//
// The grid's columns carry both plane's headers, so every form relabels them alike when the
// study's reference plane changes.

#include <vector>

#include <QString>

#include "Views/Forms/StudyFormColumn.h"
#include "ViewModels/BodyListRole.h"
#include "ViewModels/DegreeListModel.h"

namespace orbalt {

// One input of the settings grid, in the order the rows are shown.
enum class SettingKind {
    StudyName,
    Location,
    Zodiac,
    CoordinateOrigin,
    ReferencePlane,
    StartDate,
    EndDate,
    EventType,
    TransitOrb,
};

struct SettingRow {
    SettingKind Kind;
    QString Label;
    // The input's object name (and automation id): "EventTypeDropdown".
    QString ControlName;
};

// One list of the kind block.
enum class PaneKind { BodyList, DegreeList, TypeSelections };

struct KindPane {
    PaneKind Kind;
    QString Header;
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
    // Left padding of the tab's content.
    int LeftPadding = 0;
    std::vector<KindPane> Panes;
    int Columns = 2;
};

// The block between the settings and the "Event Filter" area: one pane filling the row, or a
// tab control of panes.
struct KindBlock {
    // Space above the block: the single lists stand 15 px below the settings; the tab control
    // has a 5 px top margin of its own.
    int TopGap = 15;
    bool IsTabbed = false;
    std::vector<KindTab> Tabs;
};

struct StudyFormDescription {
    // "NodalTransits": the model is "NodalTransitsStudy", the layout key
    // "NodalTransitsDataGridLayout", the form's root "NodalTransitsStudyViewControl".
    QString Stem;
    std::vector<SettingRow> SettingRows;
    KindBlock Block;
    // The layout button sits in the top right corner of the grid's cell instead of the
    // framework's default place.
    bool LayoutButtonTopRight = false;
    // Named controls that carry no automation id.
    std::vector<QString> WithoutAutomationId;
    std::vector<StudyFormColumn> Columns;

    QString ModelTypeName() const { return Stem + QStringLiteral("Study"); }
    QString LayoutKey() const { return Stem + QStringLiteral("DataGridLayout"); }
    QString RootName() const { return Stem + QStringLiteral("StudyViewControl"); }

    bool HasSetting(SettingKind kind) const;
    // Every pane of the block, tab by tab.
    std::vector<const KindPane*> Panes() const;
    // The columns' headers on a plane, in column order.
    QStringList HeadersOn(ReferencePlane plane) const;
    // The headers of the columns shown before any layout is applied.
    QStringList VisibleHeaders() const;
};

}  // namespace orbalt
