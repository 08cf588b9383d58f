#include "controls/InputError.h"

#include "controls/InputErrorSignal.h"
#include "services/ShownText.h"

#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace orbalt {

namespace {

// The reason as given; the tooltip holds it in the form that wraps within the screen.
constexpr const char* ReasonProperty = "inputErrorReason";

}  // namespace

void InputError::Set(QWidget* box, const QString& reason)
{
    if (box == nullptr)
        return;
    const bool error = !reason.isEmpty();
    const QString old = box->property(ReasonProperty).toString();
    if (old != reason) {
        const QString oldTip = box->toolTip();
        box->setProperty(ReasonProperty, reason);
        box->setToolTip(ShownText::Breakable(reason));
        // A reason that no longer holds does not stay on screen.
        if (QToolTip::isVisible() && !oldTip.isEmpty() && QToolTip::text() == oldTip)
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
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), box->toolTip(), box);
}

bool InputError::Has(const QWidget* box)
{
    return box != nullptr && box->property(PropertyName).toBool();
}

QString InputError::Reason(const QWidget* box)
{
    return Has(box) ? box->property(ReasonProperty).toString() : QString();
}

}  // namespace orbalt
