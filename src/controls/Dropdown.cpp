#include "controls/Dropdown.h"

#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace orbalt {

Dropdown::Dropdown(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("DropdownControl"));
    setProperty("styleClass", QStringLiteral("dropdownComboBox"));
    setMinimumHeight(24);
    connect(this, &QComboBox::activated, this, &Dropdown::SelectedIndexChanged);
}

void Dropdown::SetItemsSource(QAbstractItemModel* items)
{
    const QSignalBlocker block(this);
    setModel(items != nullptr ? items : new QStandardItemModel(this));
    setCurrentIndex(-1);
    update();
}

void Dropdown::SetSelectedIndex(int row)
{
    const QSignalBlocker block(this);
    setCurrentIndex(row);
}

void Dropdown::SetText(const QString& text)
{
    text_ = text;
    update();
}

void Dropdown::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    setEnabled(!locked);
}

void Dropdown::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = text_;
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace orbalt
