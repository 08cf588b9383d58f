#pragma once

// How to use
// ----------
// Which form the main window's content area builds for a study: a table from study kind to
// form constructor, under the kind's template key ("HeliacalEventsDataTemplate"). The form
// families register their constructors once at start-up, one for every event-generating kind;
// a name that is no kind, or a kind with nothing registered, gives no form.
//
//     StudyDataTemplateSelector selector;
//     selector.Register(u"MundaneStations"_s, [](QWidget* parent) { return new StudyForm(parts, parent); });
//     if (GeneratorStudyViewBase* form = selector.Build(kindStudy->TypeName(), parent))
//         form->SetDataContext(study);
//     QWidget* shown = selector.BuildFor(*study, parent);   // the same in one step
//
// Kinds are named by their stem ("MundaneStations") when registered and looked up by the
// study model's type name ("MundaneStationsStudy") or the stem.

#include <functional>
#include <map>
#include <string>

#include <QString>

class QWidget;

namespace orbalt {

class GeneratorStudyViewBase;
class StudyViewModel;
struct StudyKind;

class StudyDataTemplateSelector {
public:
    using FormConstructor = std::function<GeneratorStudyViewBase*(QWidget* parent)>;

    // Registers (or replaces) a kind's form. False, and nothing registered, for a stem that
    // names no study kind.
    bool Register(const QString& stem, FormConstructor constructor);

    // The kind a name stands for: a stem or a study model's type name; null for neither.
    static const StudyKind* KindOf(const QString& name);
    bool HasForm(const QString& name) const;
    // A new form for the kind (the caller owns it, through `parent`); null when the kind has
    // no form registered.
    GeneratorStudyViewBase* Build(const QString& name, QWidget* parent = nullptr) const;
    // A new form for the study's kind showing the study; null for a kind without a form (and
    // for a study that is no generator kind).
    QWidget* BuildFor(StudyViewModel& study, QWidget* parent = nullptr) const;

private:
    // By the kind's template key ("HeliacalEventsDataTemplate").
    std::map<std::string, FormConstructor> constructors_;
};

}  // namespace orbalt
