#pragma once

// How to use
// ----------
// The 43 study kinds a study form can show (the 42 event-generating kinds and the timeline),
// in one table: the kind's stem ("SignIngresses"), its view model's name, the key under which
// the main window finds its form ("SignIngressesDataTemplate"; the heliacal kind's is
// "HeliacalEventsDataTemplate") and the key of its icon ("SignIngressesStudyGeometry").
//
//     const StudyFormKind* kind = StudyFormKinds::ByStem("LunarPhases");
//     const StudyFormKind* same = StudyFormKinds::ByModelTypeName("LunarPhasesStudy");

#include <span>
#include <string_view>

#include <QString>

namespace orbalt {

struct StudyFormKind {
    std::string_view Stem;
    std::string_view ViewModelName;
    std::string_view TemplateKey;
    std::string_view IconKey;
    bool IsTimeline = false;

    QString StemText() const { return QString::fromLatin1(Stem.data(), static_cast<qsizetype>(Stem.size())); }
    // The study model's type name ("LunarPhasesStudy"), by which a study is known.
    QString ModelTypeName() const { return StemText() + QStringLiteral("Study"); }
    // The kind's grid-layout key ("LunarPhasesDataGridLayout").
    QString LayoutKey() const { return StemText() + QStringLiteral("DataGridLayout"); }
};

class StudyFormKinds {
public:
    StudyFormKinds() = delete;

    // Every kind, in the order the main window's selector tests them.
    static std::span<const StudyFormKind> All();

    static const StudyFormKind* ByStem(std::string_view stem);
    static const StudyFormKind* ByModelTypeName(const QString& typeName);
    static const StudyFormKind* ByViewModelName(std::string_view name);
    static const StudyFormKind& Timeline();
};

}  // namespace orbalt
