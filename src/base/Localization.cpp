#include "base/Localization.h"

#include "base/Culture.h"

namespace orbalt {

std::string Localization::LongDateTimeFormatFor(const std::string& shortDatePattern)
{
    char first = shortDatePattern.empty() ? '\0' : shortDatePattern.front();
    if (first == 'y' || first == 'Y')
        return "yyyy MMM dd HH:mm:ss";
    if (first == 'd' || first == 'D')
        return "dd MMM yyyy HH:mm:ss";
    return "MMM dd, yyyy HH:mm:ss";
}

const std::string& Localization::LongDateTimeFormat()
{
    static const std::string pattern = LongDateTimeFormatFor(Culture::Current().ShortDatePattern);
    return pattern;
}

}  // namespace orbalt
