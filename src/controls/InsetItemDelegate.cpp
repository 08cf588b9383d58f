#include "controls/InsetItemDelegate.h"

#include <QApplication>
#include <QPainter>

namespace orbalt {

InsetItemDelegate::InsetItemDelegate(QMargins inset, QObject* parent) : QStyledItemDelegate(parent), inset_(inset) {}

void InsetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString text = item.text;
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
    return QStyledItemDelegate::sizeHint(option, index).grownBy(QMargins(inset_.left(), 0, inset_.right(), 0));
}

}  // namespace orbalt
