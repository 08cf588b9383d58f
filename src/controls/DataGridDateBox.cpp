#include "controls/DataGridDateBox.h"

#include "controls/Logic/DateFormats.h"

namespace orbalt {

DataGridDateBox::DataGridDateBox(QWidget* parent) : DataGridDateBox(DateFormats::CurrentShortDatePattern(), parent) {}

DataGridDateBox::DataGridDateBox(const QString& shortDatePattern, QWidget* parent)
    : MaskedCellEditor(DateFormats::DateMask(shortDatePattern), DateFormats::SeparatorOf(shortDatePattern), parent)
{
}

}  // namespace orbalt
