#include "controls/RefusalLine.h"

#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/InputErrorSignal.h"
#include "controls/Styles/StyleClass.h"

namespace orbalt {

RefusalLine::RefusalLine(QWidget* scope, Choice refused) : scope_(scope), refused_(std::move(refused))
{
    setObjectName(QStringLiteral("RefusalText"));
    StyleClass::Set(this, QStringLiteral("refusalText"));
    setWordWrap(true);
    // As wide as the view gives it: a long reason wraps instead of widening the view.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hide();
    if (!refused_)
        refused_ = [this] { return FirstRefusedWithin(scope_); };
    connect(&InputErrorSignal::Instance(), &InputErrorSignal::Changed, this, [this](QWidget* box) {
        if (scope_ != nullptr && EditHandOver::IsWithin(box, scope_))
            Refresh();
    });
}

void RefusalLine::Refresh()
{
    const QWidget* refused = refused_ ? refused_() : nullptr;
    const QString reason = refused != nullptr ? InputError::Reason(refused) : QString();
    setText(reason);
    setToolTip(reason);
    setVisible(!reason.isEmpty());
}

void RefusalLine::Detach()
{
    refused_ = {};
    scope_ = nullptr;
}

void RefusalLine::KeepRoomWhenHidden()
{
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

const QWidget* RefusalLine::FirstRefusedWithin(const QWidget* scope)
{
    if (scope == nullptr)
        return nullptr;
    for (const QWidget* box : scope->findChildren<QWidget*>())
        if (InputError::Has(box) && box->isVisibleTo(scope))
            return box;
    return nullptr;
}

}  // namespace orbalt
