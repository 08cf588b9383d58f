/*
 * Sets and reads a box's need through one constant BoxMark, so the setter and both readers work on
 * the same mark.
 */
#include "controls/InputNeed.h"

#include "controls/BoxMark.h"

namespace orbalt {

namespace {

constexpr BoxMark NeedMark(InputNeed::PropertyName, "inputNeed");

}  // namespace

void InputNeed::Set(QWidget* box, const QString& need)
{
    NeedMark.Set(box, need);
}

bool InputNeed::Has(const QWidget* box)
{
    return NeedMark.Has(box);
}

QString InputNeed::Need(const QWidget* box)
{
    return NeedMark.Words(box);
}

}  // namespace orbalt
