/*
 * Draws an item in two passes: the style paints the cell without its text, then the delegate draws
 * the text inside the inset. The size hint and the tooltip test use the same side insets, so the
 * room asked for, drawn in and measured agree. The view-width mode changes only the hint and the
 * tooltip; painting elides a long text in either mode.
 */
#include "controls/InsetItemDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace orbalt {

InsetItemDelegate::InsetItemDelegate(QMargins inset, QObject* parent) : QStyledItemDelegate(parent), inset_(inset) {}

void InsetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString text = item.text;
    // Emptied only after the copy is taken: the style would otherwise draw the text too, and it
    // would appear twice.
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    if (text.isEmpty())
        return;
    const QRect area = item.rect.marginsRemoved(inset_);
    painter->save();
    painter->setFont(item.font);
    // The sheet gives selected items the text colour of the others.
    painter->setPen(item.palette.color((item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled,
                                       QPalette::Text));
    painter->drawText(area, static_cast<int>(item.displayAlignment | Qt::AlignVCenter),
                      item.fontMetrics.elidedText(text, item.textElideMode, area.width()));
    painter->restore();
}

QSize InsetItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Only the width grows: with 8 on each side, a hint 100 wide becomes 116 and its height stays.
    const QSize hint = QStyledItemDelegate::sizeHint(option, index).grownBy(QMargins(inset_.left(), 0, inset_.right(), 0));
    // A list view makes every row at least as wide as its viewport.
    return fitsViewWidth_ ? QSize(0, hint.height()) : hint;
}

bool InsetItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (!fitsViewWidth_ || event->type() != QEvent::ToolTip || view == nullptr)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // The room paint() gives the text.
    const QRect area = item.rect.marginsRemoved(inset_);
    // A text 120 wide in an area of 100 is shown whole; one of exactly 100 fits, and a tip still
    // showing is hidden.
    if (item.fontMetrics.horizontalAdvance(item.text) > area.width())
        QToolTip::showText(event->globalPos(), item.text, view->viewport(), item.rect);
    else
        QToolTip::hideText();
    return true;
}

}  // namespace orbalt
