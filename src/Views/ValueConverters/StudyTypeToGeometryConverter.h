#pragma once

// How to use
// ----------
// The icon of a study's kind, for the studies list and the drag image of a study:
//
//     QPainterPath outline = StudyTypeToGeometryConverter::Convert(kind);   // kind: a StudyKind
//     QIcon icon = StudyTypeToGeometryConverter::Icon(kind);               // follows the theme
//
// No kind (no study, or a study of no known kind) gives the empty outline, which paints
// nothing. A kind whose icon is missing from the icon library also gives the empty outline
// and a warning in the log (once per key): a missing icon is a fault of the resources, not a
// reason to stop showing the study.

#include <QIcon>
#include <QPainterPath>

namespace orbalt {

struct StudyKind;

class StudyTypeToGeometryConverter {
public:
    StudyTypeToGeometryConverter() = delete;

    static const QPainterPath& Convert(const StudyKind* kind);
    static QIcon Icon(const StudyKind* kind);
};

}  // namespace orbalt
