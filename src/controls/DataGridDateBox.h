#pragma once

#include "controls/MaskedCellEditor.h"

namespace orbalt {

// The editor of a date cell: the mask of the culture's date family ("00/00/0000", or
// "0000/00/00" where dates begin with the year) with the culture's date separator.
class DataGridDateBox : public MaskedCellEditor {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataGridDateBox)

public:
    explicit DataGridDateBox(QWidget* parent = nullptr);
    // The same for a given short date pattern ("yyyy-MM-dd").
    DataGridDateBox(const QString& shortDatePattern, QWidget* parent);
};

}  // namespace orbalt
