/*
 * Creates study forms from their descriptions and registers one factory per description with the
 * selector, under its stem.
 */
#include "Views/Forms/StudyForms.h"

#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/StudyDataTemplateSelector.h"

namespace orbalt {

StudyForm* StudyForms::Create(const StudyFormDescription& form, QWidget* parent)
{
    return new StudyForm(form, parent);
}

int StudyForms::Register(StudyDataTemplateSelector& selector)
{
    int registered = 0;
    // The factory keeps a reference to its description, which works because All() refers to a list
    // that lasts until the program ends.
    for (const StudyFormDescription& form : StudyFormDescriptions::All())
        if (selector.Register(form.Stem, [&form](QWidget* parent) -> GeneratorStudyViewBase* {
                return Create(form, parent);
            }))
            ++registered;
    return registered;
}

}  // namespace orbalt
