#include "controls/InputError.h"

#include <QToolTip>
#include <QWidget>

#include "controls/BoxMark.h"
#include "services/ShownText.h"

namespace orbalt {

namespace {

// The reason as given; the tooltip holds it in the form that wraps within the screen.
constexpr BoxMark ErrorMark(InputError::PropertyName, "inputErrorReason");

}  // namespace

void InputError::Set(QWidget* box, const QString& reason)
{
    if (box == nullptr)
        return;
    if (ErrorMark.LastWords(box) != reason) {
        const QString oldTip = box->toolTip();
        box->setToolTip(ShownText::Breakable(reason));
        // A reason that no longer holds does not stay on screen.
        if (QToolTip::isVisible() && !oldTip.isEmpty() && QToolTip::text() == oldTip)
            QToolTip::hideText();
    }
    ErrorMark.Set(box, reason);
}

void InputError::Show(QWidget* box, const QString& reason)
{
    Set(box, reason);
    if (box != nullptr && !reason.isEmpty() && box->isVisible())
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), box->toolTip(), box);
}

bool InputError::Has(const QWidget* box)
{
    return ErrorMark.Has(box);
}

QString InputError::Reason(const QWidget* box)
{
    return ErrorMark.Words(box);
}

}  // namespace orbalt
