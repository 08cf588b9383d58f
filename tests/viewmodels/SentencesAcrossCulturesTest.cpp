#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLocale>

#include "TestSupport.h"
#include "documents/WorkspaceDocumentJson.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "models/StudyKinds.h"
#include "services/Localization/SystemCulture.h"
#include "time_zone_lookup/ITimeZoneLookup.h"
#include "viewmodels/EventTexts.h"
#include "viewmodels/EventsTableModel.h"
#include "viewmodels/Services/EventsCsv.h"

// A row's sentence reads in the culture of whoever opens the workspace, as its values do: a
// study run under German and opened under English says "10.034 days" and "Apr 11, 2024", not
// "10,034 days" (ten thousand days to an English reader) and "11 Apr. 2024". Each kind below
// writes numbers or moments into its sentences; each is run under every culture, and what a
// reader sees of a workspace made under another culture is what they would see had they run
// the study themselves: in the grid, in Copy › Event Descriptions and in the timeline's CSV.
namespace orbalt {
namespace {

using test::Local;

class UtcZone : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override { return "Etc/UTC"; }
};

Culture CultureOf(const char* name) { return SystemCulture::FromLocale(QLocale(QString::fromLatin1(name))); }

// The process's culture for a while: a study's search runs on the pool's threads, which
// follow the process, not a thread's scope.
class ProcessCulture {
public:
    explicit ProcessCulture(const Culture& culture) : previous_(Culture::Current()) { Culture::SetCurrent(culture); }
    ~ProcessCulture() { Culture::SetCurrent(previous_); }
    ProcessCulture(const ProcessCulture&) = delete;
    ProcessCulture& operator=(const ProcessCulture&) = delete;

private:
    Culture previous_;
};

constexpr int Sun = 0, Moon = 1, Mercury = 2, Jupiter = 5, Uranus = 7;

std::vector<Body> Bodies(const GeneratorStudy& study, std::initializer_list<int> numbers)
{
    std::vector<Body> bodies;
    for (int number : numbers)
        bodies.push_back(study.EphemerisBodies()->BodiesByNbr().at(number));
    return bodies;
}

template <class Kind>
std::function<void(EventGeneratorStudy&)> Set(std::function<void(Kind&)> setup)
{
    return [setup](EventGeneratorStudy& study) { setup(dynamic_cast<Kind&>(study)); };
}

struct SentenceKindCase {
    std::string Name;
    std::string Kind;
    LocalDateTime Start, End;
    std::function<void(EventGeneratorStudy&)> Setup;
    ReferencePlane Plane = ReferencePlane::Ecliptic;
};

void PrintTo(const SentenceKindCase& c, std::ostream* os) { *os << c.Name; }

const SentenceKindCase Kinds[] = {
    // Periods in days and the moments of the cycle.
    {"RetrogradeCycles", "RetrogradeCyclesStudy", Local(2024, 3, 1), Local(2024, 6, 1),
     Set<RetrogradeCyclesStudy>([](auto& s) { s.Bodies = Bodies(s, {Mercury}); })},
    {"InferiorPlanetaryCycles", "InferiorPlanetaryCyclesStudy", Local(2024, 3, 25), Local(2024, 8, 10),
     Set<InferiorPlanetaryCyclesStudy>([](auto& s) { s.Bodies = Bodies(s, {Mercury}); })},
    {"SuperiorPlanetaryCycles", "SuperiorPlanetaryCyclesStudy", Local(2024, 10, 1), Local(2025, 11, 20),
     Set<SuperiorPlanetaryCyclesStudy>([](auto& s) { s.Bodies = Bodies(s, {Jupiter}); })},
    // Negative numbers: Mercury's southern latitudes, Jupiter's retrograde speed.
    {"LatitudeExtrema", "LatitudeExtremaStudy", Local(2024, 1, 1), Local(2024, 7, 1),
     Set<LatitudeExtremaStudy>([](auto& s) { s.Bodies = Bodies(s, {Mercury}); })},
    {"SpeedExtrema", "SpeedExtremaStudy", Local(2024, 11, 15), Local(2025, 1, 1),
     Set<SpeedExtremaStudy>([](auto& s) { s.Bodies = Bodies(s, {Jupiter}); })},
    {"MaximumElongations", "MaximumElongationsStudy", Local(2024, 3, 1), Local(2024, 4, 15),
     Set<MaximumElongationsStudy>([](auto& s) { s.Bodies = Bodies(s, {Mercury}); })},
    // An angle, and a declination.
    {"MundaneAspects", "MundaneAspectsStudy", Local(2024, 4, 1), Local(2024, 5, 1),
     Set<MundaneAspectsStudy>([](auto& s) {
         s.InnerBodies = Bodies(s, {Jupiter});
         s.OuterBodies = Bodies(s, {Uranus});
         s.Aspects = {0.0};
     })},
    {"MundaneParallels", "MundaneParallelsStudy", Local(2024, 4, 7), Local(2024, 4, 10),
     Set<MundaneParallelsStudy>([](auto& s) {
         s.InnerBodies = Bodies(s, {Moon});
         s.OuterBodies = Bodies(s, {Sun});
     }),
     ReferencePlane::Equatorial},
};

// The cultures a workspace travels between: English, German and the C locale.
const char* const Cultures[] = {"en_US", "de_DE", "C"};

class SentencesAcrossCulturesTest : public testing::TestWithParam<SentenceKindCase> {
protected:
    // The workspace the study leaves when run under the culture.
    static std::string SavedUnder(const SentenceKindCase& c, const char* culture)
    {
        test::EnsurePool();
        ProcessCulture scope(CultureOf(culture));
        auto study = CreateStudy(c.Kind, c.Name, test::Greenwich(), ZodiacSystem::Tropical,
                                 CoordinateOrigin::Geocentric, c.Plane, c.Start, c.End);
        c.Setup(*study);
        study->GenerateEvents([](int) {}, {});
        WorkspaceDocumentWriter writer("Sentences", DefaultSettingsModel::BuiltIn(UtcZone()));
        writer.AddStudy(*study, nullptr);
        return writer.Finish();
    }

    // The same workspace as the version before the sentences' form wrote it: the sentences
    // only as the culture that ran the search read them.
    static std::string AsWrittenBefore(const std::string& saved)
    {
        static const std::regex sentence(R"(,\s*"EventSentence"\s*:\s*"(?:[^"\\]|\\.)*")");
        return std::regex_replace(saved, sentence, "");
    }

    // What a reader of the culture sees of the workspace's sentences: the grid's cells, the
    // copied descriptions and the timeline's CSV.
    struct Seen {
        std::vector<std::string> Cells;
        std::string Copied;
        std::string Csv;
    };

    static Seen OpenedUnder(const std::string& saved, const char* name, std::size_t studyIndex = 0)
    {
        const Culture culture = CultureOf(name);
        CultureScope scope(culture);
        const WorkspaceDocument document = WorkspaceDocumentJson::Read(saved);
        const EventList& events = document.Studies.at(studyIndex).Study->Events();
        Seen seen;
        for (const auto& event : events)
            seen.Cells.push_back(EventsTableModel::CellText(*event, QStringLiteral("EventDescription")).toStdString());
        seen.Copied = EventTexts::Descriptions(events, culture).toStdString();
        seen.Csv = EventsCsv::Timeline(events);
        return seen;
    }
};

TEST_P(SentencesAcrossCulturesTest, AReaderSeesTheSentencesAsIfTheyHadRunTheStudy)
{
    const SentenceKindCase& c = GetParam();
    std::map<std::string, std::string> saved;
    for (const char* culture : Cultures)
        saved[culture] = SavedUnder(c, culture);

    for (const char* reader : Cultures) {
        const Seen own = OpenedUnder(saved[reader], reader);
        ASSERT_FALSE(own.Cells.empty()) << c.Name << " found nothing under " << reader;
        for (const char* maker : Cultures) {
            if (maker == reader)
                continue;
            const Seen seen = OpenedUnder(saved[maker], reader);
            const std::string where = std::string(c.Name) + " made under " + maker + ", read under " + reader;
            EXPECT_EQ(seen.Cells, own.Cells) << where;
            EXPECT_EQ(seen.Copied, own.Copied) << where;
            EXPECT_EQ(seen.Csv, own.Csv) << where;
        }
    }
    // The kind's sentences do differ between English and German, or the case would show nothing.
    EXPECT_NE(OpenedUnder(saved["en_US"], "en_US").Cells, OpenedUnder(saved["en_US"], "de_DE").Cells) << c.Name;
}

// Mercury's inferior cycle of 2024, run under German: it stationed retrograde on 1 April
// 22:14 UT and passed between the Earth and the Sun on 11 April, ten days later; an English
// reader sees those ten days and that date in English, a German reader in German.
TEST_F(SentencesAcrossCulturesTest, TheInferiorCycleOf2024ReadsInEachReadersForm)
{
    const SentenceKindCase& inferior = Kinds[1];
    const std::string saved = SavedUnder(inferior, "de_DE");
    const std::vector<std::string> english = OpenedUnder(saved, "en_US").Cells;
    const std::vector<std::string> german = OpenedUnder(saved, "de_DE").Cells;
    ASSERT_EQ(english.size(), 1u);
    ASSERT_EQ(german.size(), 1u);
    EXPECT_NE(english[0].find(" → 10.03"), std::string::npos) << english[0];
    EXPECT_NE(english[0].find(" days → inferior solar conjunction "), std::string::npos) << english[0];
    EXPECT_NE(english[0].find(" on Apr 11, 2024 "), std::string::npos) << english[0];
    EXPECT_EQ(english[0].find(','), english[0].find(", 2024")) << english[0];
    EXPECT_NE(german[0].find(" → 10,03"), std::string::npos) << german[0];
    EXPECT_NE(german[0].find(" on 11 Apr. 2024 "), std::string::npos) << german[0];
}

// A workspace written by the version before keeps showing the sentences it stored, in the
// culture that ran them, and writes them back as they are; beside them, the sentences of a
// study saved since read in the reader's culture.
TEST_F(SentencesAcrossCulturesTest, AnEarlierWorkspaceShowsItsStoredSentences)
{
    const SentenceKindCase& cycles = Kinds[0];
    const SentenceKindCase& latitudes = Kinds[3];
    const std::string before = AsWrittenBefore(SavedUnder(cycles, "de_DE"));
    ASSERT_EQ(before.find("EventSentence"), std::string::npos);
    const std::vector<std::string> stored = OpenedUnder(SavedUnder(cycles, "de_DE"), "de_DE").Cells;

    // The earlier study and a study saved now, in one workspace.
    std::string mixed;
    {
        CultureScope english(CultureOf("en_US"));
        WorkspaceDocument document = WorkspaceDocumentJson::Read(before);
        WorkspaceDocument now = WorkspaceDocumentJson::Read(SavedUnder(latitudes, "de_DE"));
        document.Studies.push_back(std::move(now.Studies.at(0)));
        mixed = WorkspaceDocumentJson::Write(document);
    }
    for (const char* reader : Cultures) {
        EXPECT_EQ(OpenedUnder(before, reader).Cells, stored) << reader;
        EXPECT_EQ(OpenedUnder(mixed, reader, 0).Cells, stored) << reader;
        EXPECT_EQ(OpenedUnder(mixed, reader, 1).Cells, OpenedUnder(SavedUnder(latitudes, reader), reader).Cells)
            << reader;
    }
    // Written again under another culture, the earlier sentences are still the stored texts.
    CultureScope english(CultureOf("en_US"));
    EXPECT_EQ(WorkspaceDocumentJson::Write(WorkspaceDocumentJson::Read(before)), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SentencesAcrossCulturesTest, testing::ValuesIn(Kinds),
                         [](const testing::TestParamInfo<SentenceKindCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
