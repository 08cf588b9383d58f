#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidget>

#include "controls/Logic/ControlCommand.h"
#include "controls/PresetCommands.h"

class QLabel;
class QListView;
class QMenu;

namespace orbalt {

class CheckableItemsProxyModel;
class PresetMenuBuilder;

// The body list of a study form: a header ("✔" and the list's title) over one check box
// per body. Rows can be highlighted independently of their ticks; the context menu ticks
// ("Select") or unticks ("Deselect") the highlighted rows and offers the body-list presets.
// The highlight lasts until the context menu closes or the focus leaves the list.
// Locked, no tick can change and the context menu is disabled.
class SelectableBodiesListBox : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableBodiesListBox)

public:
    static constexpr const char* SelectText = "Select";
    static constexpr const char* DeselectText = "Deselect";

    explicit SelectableBodiesListBox(QWidget* parent = nullptr);

    // The rows: display text the name, a user-checkable check state the tick (the body
    // rows' observable collection); not owned.
    void SetItemsSource(QAbstractItemModel* rows);
    QAbstractItemModel* ItemsSource() const { return rows_; }

    QString Header() const;
    void SetHeader(const QString& header);

    // Run by "Select" and "Deselect" with the highlighted rows, in list order: a QVariantList
    // of the rows' objects (role "item"), or of their row numbers for a model without objects.
    void SetSelectBodiesCmd(ControlCommand command) { selectBodiesCmd_ = std::move(command); }
    void SetDeselectBodiesCmd(ControlCommand command) { deselectBodiesCmd_ = std::move(command); }

    // The body-list presets and their commands (as the presets flyout menu).
    void SetPresetItemsSource(QAbstractItemModel* presets) { presets_ = presets; }
    QAbstractItemModel* PresetItemsSource() const { return presets_; }
    void SetPresetCommands(PresetCommands commands) { presetCommands_ = std::move(commands); }

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    QListView* List() const { return list_; }
    // The highlighted rows as the commands receive them.
    QVariantList HighlightedRows() const;
    // Builds the context menu as a right click would show it (the caller owns it).
    QMenu* CreateContextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContextMenu(const QPoint& globalPosition);
    void ClearHighlight();

    QLabel* checkMark_;
    QLabel* header_;
    QListView* list_;
    CheckableItemsProxyModel* proxy_;
    PresetMenuBuilder* builder_;
    QPointer<QAbstractItemModel> rows_;
    QPointer<QAbstractItemModel> presets_;
    ControlCommand selectBodiesCmd_;
    ControlCommand deselectBodiesCmd_;
    PresetCommands presetCommands_;
    bool isLocked_ = false;
    bool menuOpen_ = false;
};

}  // namespace orbalt
