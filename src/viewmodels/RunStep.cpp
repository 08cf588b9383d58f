/*
 * Rewords a run step for a locked study by setting it into a longer sentence.
 */
#include "viewmodels/RunStep.h"

namespace orbalt {

QString RunStep::Worded(const QString& step, bool locked)
{
    // An empty step must leave here, since front() and rest[0] need a character.
    if (!locked || step.isEmpty())
        return step;
    const bool sentence = step.front().isUpper();
    QString rest = step;
    rest[0] = rest[0].toLower();
    return (sentence ? QStringLiteral("Unlock the study, which deletes its events, then %1")
                     : QStringLiteral("unlock the study, which deletes its events, then %1"))
        .arg(rest);
}

}  // namespace orbalt
