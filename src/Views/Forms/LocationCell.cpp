/*
 * Lays the place drop-down and the presets menu side by side in one grid row without gaps, and
 * gives each a fixed object name that is also its accessible name.
 */
#include "Views/Forms/LocationCell.h"

#include <QGridLayout>

#include "controls/Dropdown.h"
#include "controls/PresetsFlyoutMenu.h"

namespace orbalt {

LocationCell::LocationCell(QWidget* parent)
    : QWidget(parent), locations_(new Dropdown(this)), presets_(new PresetsFlyoutMenu(this))
{
    for (auto [widget, name] : {std::pair<QWidget*, const char*>{locations_, "LocationDropdown"},
                                {presets_, "EphemerisPresetsFlyoutMenu"}}) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setAccessibleName(QString::fromLatin1(name));
    }
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(0);
    // Column 0 alone stretches, so extra width goes to the drop-down and the menu stays at the
    // right edge.
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(1, PresetsColumnWidth);
    layout->addWidget(locations_, 0, 0);
    layout->addWidget(presets_, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace orbalt
