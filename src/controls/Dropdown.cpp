#include "controls/Dropdown.h"

#include <algorithm>
#include <cmath>

#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "controls/InsetItemDelegate.h"
#include "controls/PopupHover.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/ThemeManager.h"
#include "services/ShownText.h"

namespace orbalt {

Dropdown::Dropdown(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("DropdownControl"));
    setProperty("styleClass", QStringLiteral("dropdownComboBox"));
    setMinimumHeight(24);
    // The combo box's own delegate indents the current item only; every item takes one inset.
    // A name too long for the list reads whole in its tooltip.
    auto* rows = new InsetItemDelegate(ControlSizes::DropdownItemPadding, this);
    rows->SetFitsViewWidth(true);
    setItemDelegate(rows);
    connect(this, &QComboBox::activated, this, &Dropdown::SelectedIndexChanged);
}

void Dropdown::SetItemsSource(QAbstractItemModel* items)
{
    const QSignalBlocker block(this);
    setModel(items != nullptr ? items : new QStandardItemModel(this));
    setCurrentIndex(-1);
    // A list that fits its longest name asks for another width when its names change.
    for (const QMetaObject::Connection& connection : itemConnections_)
        disconnect(connection);
    const auto fit = [this] {
        if (fitsLongestItem_)
            updateGeometry();
    };
    QAbstractItemModel* source = model();
    itemConnections_ = {connect(source, &QAbstractItemModel::modelReset, this, fit),
                        connect(source, &QAbstractItemModel::rowsInserted, this, fit),
                        connect(source, &QAbstractItemModel::rowsRemoved, this, fit),
                        connect(source, &QAbstractItemModel::dataChanged, this, fit)};
    fit();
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
    const QRect text = TextRect(option);
    // The sheet makes the combo box's own text colour transparent: take the theme's.
    painter.setPen(ThemeManager::CurrentColor(isEnabled() ? ThemeColor::TextFillColorPrimary : ThemeColor::TextFillColorDisabled));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(ShownText::Bounded(text_), Qt::ElideRight, text.width()));
}

QRect Dropdown::TextRect(const QStyleOptionComboBox& option) const
{
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return field.adjusted(4, 0, -2, 0);
}

int Dropdown::TextRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return TextRect(option).width();
}

void Dropdown::SetFitsLongestItem(bool fits)
{
    fitsLongestItem_ = fits;
    updateGeometry();
}

QSize Dropdown::minimumSizeHint() const
{
    // Not the combo box's own hint: that one counts the names whenever it is worked out again
    // (after a theme switch, which re-polishes every widget) but not when it was first worked
    // out before the list was filled, so a long name of the user's own would widen the form
    // after a switch alone. The names count only where the list fits its longest one.
    QSize hint = EmptyListHint();
    if (!fitsLongestItem_ || model() == nullptr)
        return hint;
    int longest = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
        longest = std::max(longest, fontMetrics().horizontalAdvance(model()->index(row, 0).data(Qt::DisplayRole).toString()));
    // What the frame, the padding and the arrow take beside the text, at any width.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int probe = std::max(width(), 1000);
    option.rect = QRect(0, 0, probe, std::max(height(), minimumHeight()));
    hint.setWidth(std::max(hint.width(), longest + probe - TextRect(option).width()));
    return hint;
}

QSize Dropdown::EmptyListHint() const
{
    // As the combo box sizes an empty list: room for seven letters beside the frame and arrow.
    const QFontMetrics metrics = fontMetrics();
    const QSize text(7 * metrics.horizontalAdvance(QLatin1Char('x')),
                     std::max(static_cast<int>(std::ceil(QFontMetricsF(font()).height())), 14) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

void Dropdown::hidePopup()
{
    QComboBox::hidePopup();
    // A list closed by a click elsewhere leaves the box at rest.
    PopupHover::Settle(this);
}

}  // namespace orbalt
