/*
 * Hands MaskedCellEditor the fixed time mask and a default-constructed separator.
 */
#include "controls/DataGridTimeBox.h"

namespace orbalt {

DataGridTimeBox::DataGridTimeBox(QWidget* parent) : MaskedCellEditor(QString::fromLatin1(MaskedText::TimeMask), {}, parent) {}

}  // namespace orbalt
