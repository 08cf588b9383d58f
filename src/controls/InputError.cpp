#include "controls/InputError.h"

#include "controls/InputErrorSignal.h"

#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace orbalt {

void InputError::Set(QWidget* box, const QString& reason)
{
    if (box == nullptr)
        return;
    const bool error = !reason.isEmpty();
    const QString old = box->toolTip();
    if (old != reason) {
        box->setToolTip(reason);
        // A reason that no longer holds does not stay on screen.
        if (QToolTip::isVisible() && !old.isEmpty() && QToolTip::text() == old)
            QToolTip::hideText();
    }
    if (box->property(PropertyName).toBool() == error) {
        if (old != reason)
            emit InputErrorSignal::Instance().Changed(box);
        return;
    }
    box->setProperty(PropertyName, error);
    // The sheet reads dynamic properties only when the widget is polished again.
    box->style()->unpolish(box);
    box->style()->polish(box);
    box->update();
    emit InputErrorSignal::Instance().Changed(box);
}

void InputError::Show(QWidget* box, const QString& reason)
{
    Set(box, reason);
    if (box != nullptr && !reason.isEmpty() && box->isVisible())
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), reason, box);
}

bool InputError::Has(const QWidget* box)
{
    return box != nullptr && box->property(PropertyName).toBool();
}

QString InputError::Reason(const QWidget* box)
{
    return Has(box) ? box->toolTip() : QString();
}

}  // namespace orbalt
