#pragma once

// How to use
// ----------
// Which form the main window's content area builds for a study: a table from study kind to
// form constructor. The form families register their constructors once at start-up; a kind
// that has none yet (or a name that is no kind) gives no form, and the content area shows its
// placeholder.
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

#include <QString>

class QWidget;

namespace orbalt {

class GeneratorStudyViewBase;
class StudyViewModel;
struct StudyFormKind;

class StudyDataTemplateSelector {
public:
    using FormConstructor = std::function<GeneratorStudyViewBase*(QWidget* parent)>;

    // Registers (or replaces) a kind's form. False, and nothing registered, for a stem that
    // names no study kind.
    bool Register(const QString& stem, FormConstructor constructor);

    // The kind a name stands for: a stem or a study model's type name; null for neither.
    static const StudyFormKind* KindOf(const QString& name);
    bool HasForm(const QString& name) const;
    // A new form for the kind (the caller owns it, through `parent`); null when the kind has
    // no form registered.
    GeneratorStudyViewBase* Build(const QString& name, QWidget* parent = nullptr) const;
    // A new form for the study's kind showing the study; null for a kind without a form (and
    // for a study that is no generator kind).
    QWidget* BuildFor(StudyViewModel& study, QWidget* parent = nullptr) const;

private:
    std::map<QString, FormConstructor> constructors_;
};

}  // namespace orbalt
