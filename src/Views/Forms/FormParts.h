#pragma once

// How to use
// ----------
// The parts that the form families describe alike, made in one place:
//
//     std::vector<MetricColumn> columns;
//     FormParts::AppendBodyColumns(columns);          // a body's six columns: its name and sign shown
//     FormParts::AppendBodyColumns(columns, Shown);   // ... and its latitude (the declination of a parallel)
//     FormParts::AppendPairAngle(columns);            // a pair's cycle angle, phase and separation
//     KindPane inner = FormParts::BodyListPane("Inner Bodies", "InnerSelectableBodiesListBox", BodyListRole::Inner);

#include <vector>

#include "Views/Forms/StudyFormColumn.h"
#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

class FormParts {
public:
    FormParts() = delete;

    // A body's name, position, sign, latitude, distance and speed; only its name and sign
    // show at first, and its latitude where the kind is about declinations.
    static void AppendBodyColumns(std::vector<MetricColumn>& columns, bool latitudeShown = Hidden);
    // The angle of a pair of bodies: its cycle angle (hidden), phase and separation.
    static void AppendPairAngle(std::vector<MetricColumn>& columns);
    // A check-list of bodies, named (and with that automation id) as given.
    static KindPane BodyListPane(const char* header, const char* controlName, BodyListRole role);
};

}  // namespace orbalt
