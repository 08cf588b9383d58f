#include "Views/ValueConverters/StudyTypeToGeometryConverter.h"

#include "controls/Styles/IconLibrary.h"
#include "Views/StudyFormKinds.h"

namespace orbalt {

const QPainterPath& StudyTypeToGeometryConverter::Convert(const StudyFormKind* kind)
{
    static const QPainterPath none;
    if (kind == nullptr)
        return none;
    // The library answers an unknown key with the empty outline and logs it.
    return IconLibrary::Path(kind->IconKey);
}

QIcon StudyTypeToGeometryConverter::Icon(const StudyFormKind* kind)
{
    if (kind == nullptr || Convert(kind).isEmpty())
        return {};
    return IconLibrary::Icon(kind->IconKey, ThemeColor::TextFillColorPrimary);
}

}  // namespace orbalt
