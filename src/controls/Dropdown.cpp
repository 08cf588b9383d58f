#include "controls/Dropdown.h"

#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QPainterPath>
#include <QStylePainter>

#include "controls/ControlGlyphs.h"
#include "controls/Styles/ThemeManager.h"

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
    // The sheet's drop-down rule hides the combo box's own arrow (a styled drop-down shows
    // only an image arrow): draw the chevron here, as the searchable drop-down shows it.
    PaintArrow(painter, style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this));
}

void Dropdown::PaintArrow(QPainter& painter, const QRect& area) const
{
    if (area.isEmpty())
        return;
    const QPainterPath chevron = ControlGlyphs::Chevron(ControlGlyphs::Direction::Down);
    const QRectF bounds = chevron.boundingRect();
    const double scale = ArrowWidth / bounds.width();
    const QPointF centre = QRectF(area).center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre.x() - bounds.width() * scale / 2.0, centre.y() - bounds.height() * scale / 2.0);
    painter.scale(scale, scale);
    painter.fillPath(chevron, ThemeManager::CurrentColor(isEnabled() ? ThemeColor::TextFillColorPrimary
                                                                      : ThemeColor::TextFillColorDisabled));
    painter.restore();
}

}  // namespace orbalt
