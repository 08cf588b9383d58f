/*
 * Derives both the mask and the separator of MaskedCellEditor from one short date pattern, the
 * current one when none is given.
 */
#include "controls/DataGridDateBox.h"

#include "controls/Logic/DateFieldFormats.h"

namespace orbalt {

DataGridDateBox::DataGridDateBox(QWidget* parent) : DataGridDateBox(DateFieldFormats::CurrentShortDatePattern(), parent) {}

DataGridDateBox::DataGridDateBox(const QString& shortDatePattern, QWidget* parent)
    : MaskedCellEditor(DateFieldFormats::DateMask(shortDatePattern), DateFieldFormats::SeparatorOf(shortDatePattern), parent)
{
}

}  // namespace orbalt
