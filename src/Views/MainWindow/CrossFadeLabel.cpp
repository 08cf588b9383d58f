/*
 * Shows one line of text with two stacked labels that swap roles at each new text. SetText fills
 * the hidden label, raises it and starts both fades together, so Current and Previous follow the
 * one index the methods share.
 */
#include "Views/MainWindow/CrossFadeLabel.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/Styles/OpacityFader.h"

namespace orbalt {

CrossFadeLabel::CrossFadeLabel(int fadeMilliseconds, QWidget* parent)
    : QWidget(parent), fadeMilliseconds_(fadeMilliseconds)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QLabel*& label : labels_) {
        label = new QLabel(this);
        // Both texts in one cell: the one fading out under the one fading in.
        layout->addWidget(label, 0, 0);
        OpacityFader::Of(label)->SetDuration(fadeMilliseconds_);
    }
    OpacityFader::Of(Previous())->SetOpacity(0.0);
}

QString CrossFadeLabel::Text() const
{
    return Current()->text();
}

void CrossFadeLabel::SetText(const QString& text)
{
    if (text == Text())
        return;
    // The swap comes first, so the new text goes into the faded-out label while the old one keeps
    // its words.
    current_ = 1 - current_;
    Current()->setText(text);
    Current()->raise();
    OpacityFader::Of(Previous())->FadeTo(0.0);
    OpacityFader::Of(Current())->FadeTo(1.0);
}

void CrossFadeLabel::SetAlignment(Qt::Alignment alignment)
{
    for (QLabel* label : labels_)
        label->setAlignment(alignment);
}

}  // namespace orbalt
