#include "Views/Forms/StudyForms.h"

#include <memory>
#include <utility>

#include "ViewModels/KindStudyViewModel.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/StudyDataTemplateSelector.h"
#include "Views/StudyForm.h"

namespace orbalt {

std::vector<EventsGridColumn> StudyForms::GridColumns(const StudyFormDescription& form)
{
    std::vector<EventsGridColumn> columns;
    columns.reserve(form.Columns.size());
    for (const StudyFormColumn& column : form.Columns)
        columns.push_back(EventsGridColumn{column.Identifier, column.Header, column.EquatorialHeader,
                                           column.AlignRight ? CellAlignment::Right : CellAlignment::Left,
                                           column.Width, column.Visible, column.Reorderable});
    return columns;
}

StudyForm* StudyForms::Create(const StudyFormDescription& form, QWidget* parent)
{
    auto description = std::make_shared<const StudyFormDescription>(form);
    StudyFormParts parts;
    parts.Stem = form.Stem;
    parts.Columns = GridColumns(form);
    parts.ShowReferencePlane = form.HasSetting(SettingKind::ReferencePlane);
    parts.LayoutButtonTopRight = form.LayoutButtonTopRight;
    auto* view = new StudyForm(std::move(parts), parent);

    std::vector<std::pair<SettingRow, QWidget*>> inputs;
    for (const SettingRow& row : form.SettingRows)
        if (QWidget* input = KindFormParts::CreateSettingInput(row, view)) {
            view->AddSettingRow(row.Label, input);
            inputs.emplace_back(row, input);
        }
    QWidget* block = KindFormParts::CreateKindBlock(form, view);
    view->SetKindBlock(block, form.Block.TopGap);
    for (const QString& name : form.WithoutAutomationId)
        for (QWidget* named : view->findChildren<QWidget*>(name))
            named->setAccessibleName(QString());

    view->AddBinder([description, inputs, block](GeneratorStudyViewModel& study, FormBindings& bindings) {
        auto* kind = qobject_cast<KindStudyViewModel*>(&study);
        if (kind == nullptr)
            return;
        FormConnections made;
        for (const auto& [row, input] : inputs)
            KindFormParts::BindSettingInput(row, input, *kind, made);
        KindFormParts::BindKindBlock(*description, block, *kind, made);
        for (QMetaObject::Connection& connection : made)
            bindings.Add(std::move(connection));
    });
    return view;
}

int StudyForms::Register(StudyDataTemplateSelector& selector)
{
    int registered = 0;
    for (const StudyFormDescription& form : StudyFormDescriptions::All())
        if (selector.Register(form.Stem, [&form](QWidget* parent) -> GeneratorStudyViewBase* {
                return Create(form, parent);
            }))
            ++registered;
    return registered;
}

}  // namespace orbalt
