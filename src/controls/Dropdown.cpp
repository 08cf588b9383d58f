#include "controls/Dropdown.h"

#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "controls/InsetItemDelegate.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

Dropdown::Dropdown(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("DropdownControl"));
    setProperty("styleClass", QStringLiteral("dropdownComboBox"));
    setMinimumHeight(24);
    // The combo box's own delegate indents the current item only; every item takes one inset.
    setItemDelegate(new InsetItemDelegate(ControlSizes::DropdownItemPadding, this));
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
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The text is drawn here rather than as the combo box's label: the style sheet hides the
    // label, since what shows is the name of the stored value, not the selected item.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The sheet makes the combo box's own text colour transparent: take the theme's.
    painter.setPen(ThemeManager::CurrentColor(isEnabled() ? ThemeColor::TextFillColorPrimary : ThemeColor::TextFillColorDisabled));
    painter.drawText(field.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text_, Qt::ElideRight, field.width() - 6));
}

}  // namespace orbalt
