#pragma once

// How to use
// ----------
// The descriptions of every study form built from data, by the kind's stem or model type name:
//
//     if (const StudyFormDescription* form = StudyFormDescriptions::ByModelTypeName(study->TypeName()))
//         ... build the form ...
//
// Every event-generating kind has its description (the timeline's form is a view of its own).

#include <span>

#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

class StudyFormDescriptions {
public:
    StudyFormDescriptions() = delete;

    static std::span<const StudyFormDescription> All();
    static const StudyFormDescription* ByStem(const QString& stem);
    static const StudyFormDescription* ByModelTypeName(const QString& typeName);
};

}  // namespace orbalt
