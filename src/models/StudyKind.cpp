/*
 * Builds one table of all study kinds on first use and answers lookups from it. Each kind is
 * reduced to a stem cut from its model's type name; the other names and keys are joined from that
 * stem on request, so they cannot drift apart.
 */
#include "models/StudyKind.h"

#include <vector>

#include "models/StudyKinds.h"
#include "models/TimelineStudy.h"

namespace orbalt {

namespace {

constexpr std::string_view ModelSuffix = "Study";

// The one form key that keeps another stem than its kind's.
struct TemplateStemException {
    std::string_view Stem;
    std::string_view TemplateStem;
};
constexpr TemplateStemException TemplateStemExceptions[] = {{"HeliacalPhenomenon", "HeliacalEvents"}};

// The name must end in "Study", which is not checked: "StelliumsStudy" has 14 letters, less 5
// leaves "Stelliums". The result points into the type name's own text.
constexpr std::string_view StemOf(std::string_view modelTypeName)
{
    return modelTypeName.substr(0, modelTypeName.size() - ModelSuffix.size());
}

StudyKind MakeKind(std::string_view modelTypeName, bool isTimeline)
{
    StudyKind kind{StemOf(modelTypeName), {}, isTimeline};
    for (const TemplateStemException& exception : TemplateStemExceptions)
        if (exception.Stem == kind.Stem)
            kind.TemplateStem = exception.TemplateStem;
    return kind;
}

const std::vector<StudyKind>& Kinds()
{
    // Built once and never changed, so pointers and spans into it stay valid.
    static const std::vector<StudyKind> kinds = [] {
        std::vector<StudyKind> all;
        // The type travels as an empty tag, so no study is constructed to read its name.
        StudyKinds::ForEach([&]<class Kind>(std::type_identity<Kind>) { all.push_back(MakeKind(Kind::TypeName, false)); });
        // The timeline must stay last: Timeline() takes the back of the table and GeneratorKinds()
        // the entries before it.
        all.push_back(MakeKind(TimelineStudy::TypeName, true));
        return all;
    }();
    return kinds;
}

std::string Join(std::string_view first, std::string_view second, std::string_view third = {})
{
    std::string text;
    text.reserve(first.size() + second.size() + third.size());
    text.append(first).append(second).append(third);
    return text;
}

// Compares the wanted text with the name each kind yields and returns the first match, or null
// when there is none.
template <class Name>
const StudyKind* Find(std::string_view wanted, Name name)
{
    for (const StudyKind& kind : Kinds())
        if (name(kind) == wanted)
            return &kind;
    return nullptr;
}

}  // namespace

std::string StudyKind::ModelTypeName() const { return Join(Stem, ModelSuffix); }
std::string StudyKind::ViewModelTypeName() const { return Join(Stem, "StudyViewModel"); }
std::string StudyKind::CommandName() const { return Join("New", Stem, "StudyCmd"); }
// An empty TemplateStem means the kind's own stem: "Stelliums" gives "StelliumsDataTemplate",
// while "HeliacalPhenomenon" gives "HeliacalEventsDataTemplate".
std::string StudyKind::TemplateKey() const { return Join(TemplateStem.empty() ? Stem : TemplateStem, "DataTemplate"); }
std::string StudyKind::IconKey() const { return Join(Stem, "StudyGeometry"); }
std::string StudyKind::LayoutKey() const { return Join(Stem, "DataGridLayout"); }

std::span<const StudyKind> StudyKind::All() { return Kinds(); }

// Count must equal the number of kinds ForEach visits, or a kind is lost or the timeline slips in.
std::span<const StudyKind> StudyKind::GeneratorKinds() { return All().first(StudyKinds::Count); }

const StudyKind& StudyKind::Timeline() { return Kinds().back(); }

const StudyKind* StudyKind::ByStem(std::string_view stem)
{
    return Find(stem, [](const StudyKind& kind) { return kind.Stem; });
}

const StudyKind* StudyKind::ByModelTypeName(std::string_view typeName)
{
    return Find(typeName, [](const StudyKind& kind) { return kind.ModelTypeName(); });
}

const StudyKind* StudyKind::ByViewModelTypeName(std::string_view typeName)
{
    return Find(typeName, [](const StudyKind& kind) { return kind.ViewModelTypeName(); });
}

}  // namespace orbalt
