#pragma once

// How to use
// ----------
// Every study kind, the 42 event-generating kinds of StudyKinds and the timeline, known by its
// stem; every name that stands for a kind is made from the stem here and nowhere else:
//
//     const StudyKind* kind = StudyKind::ByStem("SignIngresses");
//     kind->ModelTypeName();      // "SignIngressesStudy": the model's class, a document's record member
//     kind->ViewModelTypeName();  // "SignIngressesStudyViewModel": a document's "$type"
//     kind->CommandName();        // "NewSignIngressesStudyCmd"
//     kind->TemplateKey();        // "SignIngressesDataTemplate" (the heliacal kind's: "HeliacalEventsDataTemplate")
//     kind->IconKey();            // "SignIngressesStudyGeometry"
//     kind->LayoutKey();          // "SignIngressesDataGridLayout"
//     const StudyKind& same = StudyKind::Of<SignIngressesStudy>();
//
// A new kind joins StudyKinds (models/StudyKinds.h); each layer keeps one table keyed by the
// kind (view model parts, new-study steps, form, menu entry, icon), and a test fails for a
// kind missing from any of them.

#include <span>
#include <string>
#include <string_view>

namespace orbalt {

struct StudyKind {
    std::string_view Stem;
    // The stem of the kind's form key where it is not the kind's own ("HeliacalEvents").
    std::string_view TemplateStem;
    bool IsTimeline = false;

    std::string ModelTypeName() const;
    std::string ViewModelTypeName() const;
    std::string CommandName() const;
    std::string TemplateKey() const;
    std::string IconKey() const;
    std::string LayoutKey() const;

    // The 42 event-generating kinds in the order of StudyKinds, then the timeline.
    static std::span<const StudyKind> All();
    // The event-generating kinds alone.
    static std::span<const StudyKind> GeneratorKinds();
    static const StudyKind& Timeline();
    // Null for a name of no kind.
    static const StudyKind* ByStem(std::string_view stem);
    static const StudyKind* ByModelTypeName(std::string_view typeName);
    static const StudyKind* ByViewModelTypeName(std::string_view typeName);
    // The names a stem makes, whether the stem is a kind's or not.
    static StudyKind Named(std::string_view stem) { return StudyKind{stem, {}, false}; }
    // The kind of a model class (one of StudyKinds, or TimelineStudy).
    template <class Model>
    static const StudyKind& Of()
    {
        return *ByModelTypeName(Model::TypeName);
    }
};

}  // namespace orbalt
