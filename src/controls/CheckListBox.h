#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidget>

#include "controls/Logic/ControlCommand.h"

class QAction;
class QFrame;
class QLabel;
class QListView;
class QMenu;

namespace orbalt {

class CheckableItemsProxyModel;

// What the headed check-lists of the study forms share (the body lists, the eclipse-type and
// moon-phase lists): a bordered box, a header band, and a list of one check box per row. Rows
// can be highlighted apart from their ticks; a right click (or the menu key) shows the list's
// context menu for the highlighted rows, and the highlight ends when the menu closes or the
// focus leaves the list. Locked, no tick changes and the menu is disabled.
class CheckListBox : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckListBox)

public:
    // The rows: display text the name, a user-checkable check state the tick; not owned.
    void SetItemsSource(QAbstractItemModel* rows);
    QAbstractItemModel* ItemsSource() const { return rows_; }

    QString Header() const;
    void SetHeader(const QString& header);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    QListView* List() const { return list_; }
    // The frame around the header and the rows: shown as required (InputNeed) while the list
    // holds nothing its form needs, in the error state (InputError) while what it holds (stored
    // choices it does not offer) keeps its form from running.
    QFrame* Frame() const { return frame_; }
    // The context menu as a right click shows it (the caller owns it).
    virtual QMenu* CreateContextMenu() = 0;

protected:
    explicit CheckListBox(QWidget* parent);

    // The band above the list, which each list fills (HeaderLabel() and a check mark).
    QFrame* HeaderBorder() const { return headerBorder_; }
    QLabel* HeaderLabel() const { return header_; }
    // The "✔" over the check boxes' column, in a font Debian installs, so it shows everywhere.
    QLabel* NewCheckMark(QWidget* parent) const;

    // A context menu, disabled while the list is locked (the caller owns it).
    QMenu* NewContextMenu();
    // An entry running the command with the highlighted rows, enabled when the command can run.
    static QAction* AddCommandEntry(QMenu* menu, const QString& text, const ControlCommand& command,
                                   const QVariant& highlighted);

    // The highlighted rows as the commands receive them, in list order: the rows' objects (role
    // "item"), or their row numbers for a model without objects; an empty list without rows.
    QVariant HighlightedParameter() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContextMenu(const QPoint& globalPosition);
    void ClearHighlight();

    QFrame* frame_;
    QFrame* headerBorder_;
    QLabel* header_;
    QListView* list_;
    CheckableItemsProxyModel* proxy_;
    QPointer<QAbstractItemModel> rows_;
    bool isLocked_ = false;
    bool menuOpen_ = false;
};

}  // namespace orbalt
