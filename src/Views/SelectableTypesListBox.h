#pragma once

// How to use
// ----------
// The headed check-list of a study's eclipse types or moon phases: one row per member of the
// enumeration, ticked when the study searches for it. Rows can be highlighted apart from
// their ticks; the context menu's "Select" and "Deselect" run the study's commands with the
// highlighted rows, and the highlight ends when the menu closes or the focus leaves the list.
// Locked, no tick changes and the menu is disabled. The three lists differ only in names:
//
//     auto* phases = new SelectableTypesListBox(SelectableTypesListBox::MoonPhases());
//     phases->SetHeader("Moon Phase Types");
//     phases->SetItemsSource(study->TypeSelections());       // check states (Qt::CheckStateRole)
//     phases->SetSelectCmd(ControlCommand::From(...));       // receives the highlighted rows

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidget>

#include "controls/Logic/ControlCommand.h"

class QLabel;
class QListView;
class QMenu;

namespace orbalt {

class CheckableItemsProxyModel;

class SelectableTypesListBox final : public QWidget {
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

    explicit SelectableTypesListBox(const Variant& variant, QWidget* parent = nullptr);

    void SetItemsSource(QAbstractItemModel* rows);
    QAbstractItemModel* ItemsSource() const { return rows_; }

    QString Header() const;
    void SetHeader(const QString& header);

    void SetSelectCmd(ControlCommand command) { selectCmd_ = std::move(command); }
    void SetDeselectCmd(ControlCommand command) { deselectCmd_ = std::move(command); }

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    QListView* List() const { return list_; }
    // The highlighted rows as the commands receive them, in list order.
    QVariant HighlightedRows() const;
    // The context menu as a right click shows it (the caller owns it).
    QMenu* CreateContextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContextMenu(const QPoint& globalPosition);
    void ClearHighlight();

    const Variant& variant_;
    QLabel* header_;
    QListView* list_;
    CheckableItemsProxyModel* proxy_;
    QPointer<QAbstractItemModel> rows_;
    ControlCommand selectCmd_;
    ControlCommand deselectCmd_;
    bool isLocked_ = false;
    bool menuOpen_ = false;
};

}  // namespace orbalt
