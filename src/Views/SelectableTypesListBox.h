#pragma once

// How to use
// ----------
// The headed check-list of a study's eclipse types or moon phases (one row per member of the
// enumeration, ticked when the study searches for it), and of the timeline's source studies
// (one row per generator study of the workspace, ticked when the timeline merges its events). Rows can be highlighted apart from
// their ticks; the context menu's "Select" and "Deselect" run the study's commands with the
// highlighted rows, and the highlight ends when the menu closes or the focus leaves the list.
// Locked, no tick changes and the menu is disabled. The four lists differ only in names:
//
//     auto* phases = new SelectableTypesListBox(SelectableTypesListBox::MoonPhases());
//     phases->SetHeader("Moon Phase Types");
//     phases->SetItemsSource(study->TypeSelections());       // check states (Qt::CheckStateRole)
//     phases->SetSelectCmd(ControlCommand::From(...));       // receives the highlighted rows

#include "controls/CheckListBox.h"
#include "controls/Logic/ControlCommand.h"

namespace orbalt {

class SelectableTypesListBox final : public CheckListBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableTypesListBox)

public:
    // The names of one of the three lists.
    struct Variant {
        const char* ControlName;
        const char* ListName;
        const char* ListAutomationId;
        const char* MenuName;
        const char* SelectItemId;
        const char* DeselectItemId;
        const char* CheckBoxName;
        const char* Header;
    };
    static const Variant& LunarEclipseTypes();
    static const Variant& SolarEclipseTypes();
    static const Variant& MoonPhases();
    static const Variant& Studies();

    explicit SelectableTypesListBox(const Variant& variant, QWidget* parent = nullptr);

    void SetSelectCmd(ControlCommand command) { selectCmd_ = std::move(command); }
    void SetDeselectCmd(ControlCommand command) { deselectCmd_ = std::move(command); }

    // The highlighted rows as the commands receive them, in list order.
    QVariant HighlightedRows() const { return HighlightedParameter(); }
    // The context menu as a right click shows it (the caller owns it).
    QMenu* CreateContextMenu() override;

private:
    const Variant& variant_;
    ControlCommand selectCmd_;
    ControlCommand deselectCmd_;
};

}  // namespace orbalt
