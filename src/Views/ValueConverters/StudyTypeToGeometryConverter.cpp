#include "Views/ValueConverters/StudyTypeToGeometryConverter.h"

#include "controls/Styles/IconLibrary.h"
#include "models/StudyKind.h"

namespace orbalt {

const QPainterPath& StudyTypeToGeometryConverter::Convert(const StudyKind* kind)
{
    static const QPainterPath none;
    if (kind == nullptr)
        return none;
    // The library answers an unknown key with the empty outline and logs it.
    return IconLibrary::Path(kind->IconKey());
}

QIcon StudyTypeToGeometryConverter::Icon(const StudyKind* kind)
{
    if (kind == nullptr || Convert(kind).isEmpty())
        return {};
    return IconLibrary::Icon(kind->IconKey(), ThemeColor::TextFillColorPrimary);
}

}  // namespace orbalt
