/*
 * Keeps a body copy, its converted name and its tick.
 */
#include "controls/Logic/SelectableBody.h"

namespace orbalt {

SelectableBody::SelectableBody(const orbalt::Body& body, QObject* parent)
    : QObject(parent), name_(QString::fromStdString(body.Name())), body_(body)
{
}

void SelectableBody::SetIsSelected(bool selected)
{
    if (isSelected_ == selected)
        return;
    // Stored before the signal, so slots reading IsSelected() see the new value.
    isSelected_ = selected;
    emit IsSelectedChanged(selected);
}

}  // namespace orbalt
