#pragma once

#include "controls/MaskedCellEditor.h"

namespace orbalt {

// The editor of a time-of-day cell: the mask "00:00:00".
class DataGridTimeBox : public MaskedCellEditor {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataGridTimeBox)

public:
    explicit DataGridTimeBox(QWidget* parent = nullptr);
};

}  // namespace orbalt
