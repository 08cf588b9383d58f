#pragma once

#include <vector>

#include <QPointer>
#include <QWidget>

class QAbstractItemModel;
class QMouseEvent;
class QLineEdit;
class QListView;
class QStringListModel;
class QTimer;
class QToolButton;

namespace orbalt {

// Picks one named item out of a long list by typing. At rest it shows Text like the plain
// drop-down; opened (a click, Alt+Down, F4, or typing), its text becomes an input box over
// the whole list, and 300 ms after the last keystroke the list shows the 7 names that fit
// the typed text best. Down (or Enter) picks the best; a click picks any; Escape, Tab, a click
// outside the list (its own arrow included), or a command that asks for the edit
// (EditHandOver) restores the text shown before. A key or a press on the rows within the pause
// acts on what was typed, not on the list as it stood. Closed, it has the plain drop-down's frame.
class SearchableDropdown : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchableDropdown)

public:
    static constexpr int SearchDelayMs = 300;
    // The open list grows with its entries up to this many rows, then scrolls.
    static constexpr int MaxListRows = 10;

    explicit SearchableDropdown(QWidget* parent = nullptr);
    ~SearchableDropdown() override;

    // The items: rows of a model, their display text the name (not owned). Replacing the
    // list while it is open takes effect at the next search or when the list closes.
    void SetItemsSource(QAbstractItemModel* items);
    QAbstractItemModel* ItemsSource() const { return items_; }

    // The source row of the selected item, -1 for none. Setting it shows the item's name
    // (none clears the text) and emits nothing.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int row);

    // The text shown: a name longer than any box shows is cut (ShownText).
    QString Text() const;
    void SetText(const QString& text);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    bool IsEditing() const { return editing_; }
    void OpenList();
    void CloseList();

    QLineEdit* TextBox() const { return textBox_; }
    QListView* List() const { return list_; }
    // Source rows of the entries the list shows, in order.
    const std::vector<int>& FilteredRows() const { return filtered_; }
    // Runs the pending search at once (as the pause would).
    void PerformSearch();
    // Whether a search waits for the pause after the last keystroke.
    bool IsSearchPending() const;

signals:
    // The user picked a row.
    void SelectedIndexChanged(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString NameOf(int row) const;
    void UpdateFilteredItems(const std::vector<int>& rows);
    void AllRows();
    // What the user does within the pause (a key that picks, a press on the rows) acts on
    // what was typed: the search waiting for the pause runs first.
    void RunPendingSearch();
    void Pick(int filteredIndex);
    void ExitEditMode();
    // Sizes the open list to the entries it shows and places it as every popup is placed
    // (PopupPlacement): below the box, or above it where the screen ends first.
    void FitList();
    // Mouse events that reach the open list from outside it.
    bool FilterOutsideMouse(QMouseEvent* mouse);
    void UpdateFocusLook();
    // At rest, the text is the name shown, cut short with "…" where it is longer than the box
    // is wide, with the whole in the tooltip, as the plain drop-down shows it.
    void ShowRestText();

    QLineEdit* textBox_;
    QToolButton* button_;
    QListView* list_;
    QStringListModel* listModel_;
    QTimer* searchTimer_;
    QPointer<QAbstractItemModel> items_;
    std::vector<int> filtered_;
    // The name the box shows at rest (and shows again when a search is given up).
    QString savedText_;
    int selectedIndex_ = -1;
    bool editing_ = false;
    bool isLocked_ = false;
    // A press in the search text while the list is open: the text box takes it and the
    // moves and release that follow.
    bool pressInTextBox_ = false;
};

}  // namespace orbalt
