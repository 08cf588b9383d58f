#include "controls/InputNeed.h"

#include <QStyle>
#include <QWidget>

#include "controls/InputErrorSignal.h"

namespace orbalt {

namespace {

constexpr const char* NeedProperty = "inputNeed";

}  // namespace

void InputNeed::Set(QWidget* box, const QString& need)
{
    if (box == nullptr)
        return;
    const bool needed = !need.isEmpty();
    const QString old = box->property(NeedProperty).toString();
    if (old == need && box->property(PropertyName).toBool() == needed)
        return;
    box->setProperty(NeedProperty, need);
    if (box->property(PropertyName).toBool() != needed) {
        box->setProperty(PropertyName, needed);
        // The sheet reads dynamic properties only when the widget is polished again.
        box->style()->unpolish(box);
        box->style()->polish(box);
        box->update();
    }
    emit InputErrorSignal::Instance().Changed(box);
}

bool InputNeed::Has(const QWidget* box)
{
    return box != nullptr && box->property(PropertyName).toBool();
}

QString InputNeed::Need(const QWidget* box)
{
    return Has(box) ? box->property(NeedProperty).toString() : QString();
}

}  // namespace orbalt
