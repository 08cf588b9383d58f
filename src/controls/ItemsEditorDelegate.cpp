/*
 * Opens, commits and paints the grid's cells, with rules kept per column. An editor comes from the
 * column's factory, and its value goes to the model, whose answer is recorded along with the
 * refused text. That record lasts until the next commit or ForgetLastCommit, so it must be read
 * before either.
 */
#include "controls/ItemsEditorDelegate.h"

#include <QLineEdit>
#include <QMetaProperty>
#include <QPainter>

#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

ItemsEditorDelegate::ItemsEditorDelegate(QObject* parent)
    : InsetItemDelegate(ControlSizes::DataGridCellPadding, parent)
{
}

void ItemsEditorDelegate::SetEditorFactory(int column, EditorFactory factory)
{
    factories_[column] = std::move(factory);
}

void ItemsEditorDelegate::SetRefusalReason(int column, RefusalReason reason)
{
    reasons_[column] = std::move(reason);
}

QString ItemsEditorDelegate::ReasonForRefusing(int column, const QString& text) const
{
    // A column without a rule, or with an empty function, gives the empty text.
    auto found = reasons_.find(column);
    return found != reasons_.end() && found->second ? found->second(text) : QString();
}

void ItemsEditorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    InsetItemDelegate::paint(painter, option, index);
    if (index.data(StoredRefusalRole).toString().isEmpty())
        return;
    // The frame a refused box has, inside the cell so that the grid's lines stay.
    painter->save();
    QPen pen(ThemeManager::CurrentColor(ThemeColor::SystemControlErrorTextForegroundBrush));
    pen.setWidth(2);
    painter->setPen(pen);
    // The 2-wide stroke is centred on its path, so insetting the path by 1 paints the cell's
    // outermost 2 units and nothing beyond.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1.0, 1.0, -1.0, -1.0));
    painter->restore();
}

QWidget* ItemsEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    auto found = factories_.find(index.column());
    if (found != factories_.end() && found->second)
        return found->second(parent);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ItemsEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // An editor whose class declares no user property yields an empty name, and its "text"
    // property is read instead.
    const QByteArray name = editor->metaObject()->userProperty().name();
    const QVariant value = editor->property(name.isEmpty() ? "text" : name.constData());
    lastCommitSucceeded_ = model->setData(index, value, Qt::EditRole);
    lastRefusedText_ = lastCommitSucceeded_ ? QString() : value.toString();
}

}  // namespace orbalt
