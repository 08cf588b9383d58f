/*
 * Gives the name of whichever model an entry holds, or a static empty text, which outlives the
 * call as the returned reference requires.
 */
#include "documents/StudyEntry.h"

namespace orbalt {

const std::string& StudyEntry::Name() const
{
    static const std::string none;
    return Study ? Study->Name() : Timeline ? Timeline->Name() : none;
}

}  // namespace orbalt
