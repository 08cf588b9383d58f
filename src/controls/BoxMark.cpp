/*
 * Keeps a box's mark and words in two dynamic properties of the widget itself, so a BoxMark holds
 * only the property names.
 */
#include "controls/BoxMark.h"

#include <QStyle>
#include <QWidget>

#include "controls/InputErrorSignal.h"

namespace orbalt {

void BoxMark::Set(QWidget* box, const QString& words) const
{
    if (box == nullptr)
        return;
    const bool marked = !words.isEmpty();
    // New words on a box already marked skip the repolish below but are still announced.
    const bool wordsChanged = LastWords(box) != words;
    const bool markChanged = box->property(flagProperty_).toBool() != marked;
    if (!wordsChanged && !markChanged)
        return;
    if (wordsChanged)
        box->setProperty(wordsProperty_, words);
    if (markChanged) {
        box->setProperty(flagProperty_, marked);
        // The sheet reads dynamic properties only when the widget is polished again.
        box->style()->unpolish(box);
        box->style()->polish(box);
        box->update();
    }
    // Sent after both properties are stored, so a directly connected listener that asks Has or
    // Words gets the new state.
    emit InputErrorSignal::Instance().Changed(box);
}

bool BoxMark::Has(const QWidget* box) const
{
    return box != nullptr && box->property(flagProperty_).toBool();
}

QString BoxMark::Words(const QWidget* box) const
{
    return Has(box) ? LastWords(box) : QString();
}

QString BoxMark::LastWords(const QWidget* box) const
{
    return box == nullptr ? QString() : box->property(wordsProperty_).toString();
}

}  // namespace orbalt
