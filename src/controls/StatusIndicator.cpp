/*
 * Places a lamp and a caption side by side and passes status, text, size and visibility on to
 * them.
 */
#include "controls/StatusIndicator.h"

#include <QHBoxLayout>
#include <QLabel>

#include "controls/StatusLamp.h"

namespace orbalt {

StatusIndicator::StatusIndicator(QWidget* parent)
    : QWidget(parent), lamp_(new StatusLamp(this)), caption_(new QLabel(this))
{
    setObjectName(QStringLiteral("StatusIndicatorControl"));
    setFocusPolicy(Qt::NoFocus);
    caption_->setContentsMargins(7, 2, 2, 3);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lamp_, 0, Qt::AlignVCenter);
    layout->addWidget(caption_, 0, Qt::AlignVCenter);
    // Takes the spare width, so the caption stays next to the lamp however wide the indicator
    // gets.
    layout->addStretch(1);
    // Applies the default size, so the lamp has its fixed size before any caller sets one.
    SetSize(size_);
}

QWidget* StatusIndicator::Lamp() const
{
    return lamp_;
}

void StatusIndicator::SetStatus(std::optional<bool> status)
{
    status_ = status;
    lamp_->SetStatus(status);
}

QString StatusIndicator::Text() const
{
    return caption_->text();
}

void StatusIndicator::SetText(const QString& text)
{
    caption_->setText(text);
}

void StatusIndicator::SetSize(int size)
{
    size_ = size;
    lamp_->setFixedSize(size, size);
}

// Acts on the two children only: the indicator widget itself stays as it was, and visible_ holds
// the last request.
void StatusIndicator::SetVisible(bool visible)
{
    visible_ = visible;
    lamp_->setVisible(visible);
    caption_->setVisible(visible);
}

}  // namespace orbalt
