#pragma once

#include <QMargins>
#include <QStyledItemDelegate>

namespace orbalt {

// An item delegate that sets each item's text inside a fixed inset, whatever the item's state:
// the style draws the item's background, selection and focus over the whole cell, and the text
// starts where the list's or grid's headers start theirs. (The style sheet's item padding does
// not reach the text of every item through the application's proxy style.)
class InsetItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InsetItemDelegate)

public:
    explicit InsetItemDelegate(QMargins inset, QObject* parent = nullptr);

    // Rows as wide as the view whatever their text, for a list that never scrolls sideways: a
    // text too long for its row is elided as the view says (textElideMode) and reads whole in
    // the row's tooltip.
    void SetFitsViewWidth(bool fits) { fitsViewWidth_ = fits; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    QMargins inset_;
    bool fitsViewWidth_ = false;
};

}  // namespace orbalt
