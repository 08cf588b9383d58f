#pragma once

#include <QAbstractItemModel>
#include <QPointer>

#include "controls/CheckListBox.h"
#include "controls/Logic/ControlCommand.h"
#include "controls/PresetCommands.h"

namespace orbalt {

class PresetMenuBuilder;

// The body list of a study form (see CheckListBox): a header ("✔" and the list's title) over one
// check box per body; the context menu ticks ("Select") or unticks ("Deselect") the highlighted
// rows and offers the body-list presets.
class SelectableBodiesListBox : public CheckListBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableBodiesListBox)

public:
    static constexpr const char* SelectText = "Select";
    static constexpr const char* DeselectText = "Deselect";

    explicit SelectableBodiesListBox(QWidget* parent = nullptr);

    // Run by "Select" and "Deselect" with the highlighted rows, in list order: a QVariantList
    // of the rows' objects (role "item"), or of their row numbers for a model without objects.
    void SetSelectBodiesCmd(ControlCommand command) { selectBodiesCmd_ = std::move(command); }
    void SetDeselectBodiesCmd(ControlCommand command) { deselectBodiesCmd_ = std::move(command); }

    // The body-list presets and their commands (as the presets flyout menu).
    void SetPresetItemsSource(QAbstractItemModel* presets) { presets_ = presets; }
    QAbstractItemModel* PresetItemsSource() const { return presets_; }
    void SetPresetCommands(PresetCommands commands) { presetCommands_ = std::move(commands); }

    // The highlighted rows as the commands receive them.
    QVariantList HighlightedRows() const { return HighlightedParameter().toList(); }
    // Builds the context menu as a right click would show it (the caller owns it).
    QMenu* CreateContextMenu() override;

private:
    PresetMenuBuilder* builder_;
    QPointer<QAbstractItemModel> presets_;
    ControlCommand selectBodiesCmd_;
    ControlCommand deselectBodiesCmd_;
    PresetCommands presetCommands_;
};

}  // namespace orbalt
