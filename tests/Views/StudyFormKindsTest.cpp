/*
 * Checks that the table of study form kinds is complete and free of duplicates, that its lookups
 * agree with it, and that the geometry converter copes with a null kind or an unknown icon.
 */
#include <gtest/gtest.h>

#include <set>

#include <QLoggingCategory>

#include "controls/Styles/IconLibrary.h"
#include "Views/StudyFormKinds.h"
#include "Views/ValueConverters/StudyTypeToGeometryConverter.h"

namespace orbalt {
namespace {

TEST(StudyFormKinds, FortyThreeKindsEachWithItsKeysAndIcon)
{
    // Sets drop duplicates, so reaching 43 in each, the same as the table's size, proves that no
    // two kinds share a stem or template key.
    std::set<std::string_view> stems;
    std::set<std::string_view> keys;
    for (const StudyFormKind& kind : StudyFormKinds::All()) {
        stems.insert(kind.Stem);
        keys.insert(kind.TemplateKey);
        EXPECT_TRUE(IconLibrary::Contains(kind.IconKey)) << kind.IconKey;
        EXPECT_FALSE(StudyTypeToGeometryConverter::Convert(&kind).isEmpty()) << kind.IconKey;
    }
    EXPECT_EQ(StudyFormKinds::All().size(), 43u);
    EXPECT_EQ(stems.size(), 43u);
    EXPECT_EQ(keys.size(), 43u);
    // The template key cannot be derived from the stem: HeliacalPhenomenon uses
    // HeliacalEventsDataTemplate.
    EXPECT_EQ(StudyFormKinds::ByStem("HeliacalPhenomenon")->TemplateKey, "HeliacalEventsDataTemplate");
    EXPECT_EQ(StudyFormKinds::ByStem("HeliacalPhenomenon")->IconKey, "HeliacalPhenomenonStudyGeometry");
    EXPECT_EQ(StudyFormKinds::Timeline().TemplateKey, "TimelineDataTemplate");
    EXPECT_EQ(StudyFormKinds::ByModelTypeName(QStringLiteral("SignIngressesStudy"))->LayoutKey().toStdString(),
              "SignIngressesDataGridLayout");
    EXPECT_EQ(StudyFormKinds::ByViewModelName("YodsStudyViewModel")->Stem, "Yods");
    EXPECT_EQ(StudyFormKinds::ByStem("NoSuchKind"), nullptr);
}

TEST(StudyTypeToGeometryConverter, NoKindOrAMissingIconPaintsEmptyAndTheMissingOneIsLogged)
{
    EXPECT_TRUE(StudyTypeToGeometryConverter::Convert(nullptr).isEmpty());
    EXPECT_TRUE(StudyTypeToGeometryConverter::Icon(nullptr).isNull());
    // Static because the handler must be a plain function pointer, so its lambda cannot capture.
    // Clearing it drops messages left by an earlier repeat of the test.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg)
                warnings << message;
        });
    const StudyFormKind broken{"Broken", "BrokenStudyViewModel", "BrokenDataTemplate", "BrokenStudyGeometry"};
    EXPECT_TRUE(StudyTypeToGeometryConverter::Convert(&broken).isEmpty());
    EXPECT_TRUE(StudyTypeToGeometryConverter::Icon(&broken).isNull());
    // The handler is process-wide, so the previous one goes back before the ASSERT, which could
    // leave the test early.
    qInstallMessageHandler(previous);
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("BrokenStudyGeometry"))) << warnings.front().toStdString();
}

}  // namespace
}  // namespace orbalt
