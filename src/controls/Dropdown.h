#pragma once

#include <vector>

#include <QComboBox>

class QStyleOptionComboBox;

namespace orbalt {

// The plain choice control: a combo box over a list of named items (display text of
// column 0) that shows its own Text instead of the chosen item's, so a form shows the name
// of the value its model stores whatever the list holds. Locked, it cannot open.
class Dropdown : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Dropdown)

public:
    explicit Dropdown(QWidget* parent = nullptr);

    // The items: rows of a model, their display text the shown name (not owned).
    void SetItemsSource(QAbstractItemModel* items);
    QAbstractItemModel* ItemsSource() const { return model(); }

    // The row of the selected item, -1 for none. Setting it changes no text and emits nothing.
    int SelectedIndex() const { return currentIndex(); }
    void SetSelectedIndex(int row);

    QString Text() const { return text_; }
    void SetText(const QString& text);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    // The width the text is drawn in; a longer one is cut with an ellipsis.
    int TextRoom() const;
    // A list of fixed names (not the user's own) asks, as its smallest width, for the room
    // to show its longest name whole.
    void SetFitsLongestItem(bool fits);
    QSize minimumSizeHint() const override;
    void hidePopup() override;

signals:
    // The user picked a row.
    void SelectedIndexChanged(int row);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text is drawn, inside the field the style leaves beside the arrow.
    QRect TextRect(const QStyleOptionComboBox& option) const;
    // The smallest size of a list without names.
    QSize EmptyListHint() const;

    QString text_;
    bool isLocked_ = false;
    bool fitsLongestItem_ = false;
    std::vector<QMetaObject::Connection> itemConnections_;
};

}  // namespace orbalt
