/*
 * Joins the forms of the separate families into one list and finds entries in it by stem or model
 * type name. Both lookups scan from the front, return the first match and give null when nothing
 * fits.
 */
#include "Views/Forms/StudyFormDescriptions.h"

#include "Views/Forms/AspectPhaseForms.h"
#include "Views/Forms/DegreeCycleForms.h"
#include "Views/Forms/EclipseForms.h"
#include "Views/Forms/NatalTransitForms.h"
#include "Views/Forms/ParallelForms.h"
#include "Views/Forms/PatternForms.h"
#include "Views/Forms/SingleBodyForms.h"

namespace orbalt {

namespace {

std::vector<StudyFormDescription> BuildAll()
{
    std::vector<StudyFormDescription> forms = SingleBodyForms();
    for (auto family : {AspectPhaseForms, DegreeCycleForms, PatternForms, EclipseForms, ParallelForms, NatalTransitForms})
        for (StudyFormDescription& form : family())
            forms.push_back(std::move(form));
    return forms;
}

}  // namespace

std::span<const StudyFormDescription> StudyFormDescriptions::All()
{
    // Built on the first call and kept until the program ends without changing, so spans and
    // pointers into it stay valid between calls.
    static const std::vector<StudyFormDescription> forms = BuildAll();
    return forms;
}

const StudyFormDescription* StudyFormDescriptions::ByStem(const QString& stem)
{
    for (const StudyFormDescription& form : All())
        if (form.Stem == stem)
            return &form;
    return nullptr;
}

const StudyFormDescription* StudyFormDescriptions::ByModelTypeName(const QString& typeName)
{
    // The type name is made from each stem during the scan: "NodalTransits" answers to
    // "NodalTransitsStudy".
    for (const StudyFormDescription& form : All())
        if (form.ModelTypeName() == typeName)
            return &form;
    return nullptr;
}

}  // namespace orbalt
