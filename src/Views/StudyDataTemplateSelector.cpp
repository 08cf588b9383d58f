#include "Views/StudyDataTemplateSelector.h"

#include "viewmodels/KindStudyViewModel.h"
#include "Views/GeneratorStudyViewBase.h"
#include "Views/StudyFormKinds.h"

namespace orbalt {

const StudyFormKind* StudyDataTemplateSelector::KindOf(const QString& name)
{
    if (const StudyFormKind* kind = StudyFormKinds::ByModelTypeName(name))
        return kind;
    const QByteArray stem = name.toLatin1();
    return StudyFormKinds::ByStem(std::string_view(stem.constData(), static_cast<std::size_t>(stem.size())));
}

bool StudyDataTemplateSelector::Register(const QString& stem, FormConstructor constructor)
{
    const StudyFormKind* kind = KindOf(stem);
    if (kind == nullptr || !constructor)
        return false;
    constructors_[kind->StemText()] = std::move(constructor);
    return true;
}

bool StudyDataTemplateSelector::HasForm(const QString& name) const
{
    const StudyFormKind* kind = KindOf(name);
    return kind != nullptr && constructors_.contains(kind->StemText());
}

GeneratorStudyViewBase* StudyDataTemplateSelector::Build(const QString& name, QWidget* parent) const
{
    const StudyFormKind* kind = KindOf(name);
    if (kind == nullptr)
        return nullptr;
    const auto found = constructors_.find(kind->StemText());
    return found != constructors_.end() ? found->second(parent) : nullptr;
}

QWidget* StudyDataTemplateSelector::BuildFor(StudyViewModel& study, QWidget* parent) const
{
    auto* kind = dynamic_cast<KindStudyViewModel*>(&study);
    GeneratorStudyViewBase* form = kind != nullptr ? Build(kind->TypeName(), parent) : nullptr;
    if (form != nullptr)
        form->SetDataContext(&study);
    return form;
}

}  // namespace orbalt
