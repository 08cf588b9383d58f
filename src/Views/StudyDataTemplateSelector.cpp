/*
 * Resolves a name to a study kind and builds the form registered for it. Registering and looking
 * up both go through KindOf and the kind's TemplateKey(), so a form registered by stem is also
 * found by the model's type name.
 */
#include "Views/StudyDataTemplateSelector.h"

#include "viewmodels/KindStudyViewModel.h"
#include "Views/GeneratorStudyViewBase.h"
#include "models/StudyKind.h"

namespace orbalt {

const StudyKind* StudyDataTemplateSelector::KindOf(const QString& name)
{
    const std::string text = name.toStdString();
    if (const StudyKind* kind = StudyKind::ByModelTypeName(text))
        return kind;
    return StudyKind::ByStem(text);
}

bool StudyDataTemplateSelector::Register(const QString& stem, FormConstructor constructor)
{
    const StudyKind* kind = KindOf(stem);
    if (kind == nullptr || !constructor)
        return false;
    // An entry already under this key is overwritten, so the last registration of a kind wins.
    constructors_[kind->TemplateKey()] = std::move(constructor);
    return true;
}

bool StudyDataTemplateSelector::HasForm(const QString& name) const
{
    const StudyKind* kind = KindOf(name);
    return kind != nullptr && constructors_.contains(kind->TemplateKey());
}

GeneratorStudyViewBase* StudyDataTemplateSelector::Build(const QString& name, QWidget* parent) const
{
    const StudyKind* kind = KindOf(name);
    if (kind == nullptr)
        return nullptr;
    const auto found = constructors_.find(kind->TemplateKey());
    return found != constructors_.end() ? found->second(parent) : nullptr;
}

QWidget* StudyDataTemplateSelector::BuildFor(StudyViewModel& study, QWidget* parent) const
{
    // Only a KindStudyViewModel has the type name Build needs; for other studies the result is
    // null.
    auto* kind = dynamic_cast<KindStudyViewModel*>(&study);
    GeneratorStudyViewBase* form = kind != nullptr ? Build(kind->TypeName(), parent) : nullptr;
    if (form != nullptr)
        form->SetDataContext(&study);
    return form;
}

}  // namespace orbalt
