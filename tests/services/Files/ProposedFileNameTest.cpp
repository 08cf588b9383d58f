/*
 * Checks how a study's name becomes the file name offered when it is exported. A table of names
 * covers what is dropped, what is kept and what stands in when nothing is left; a separate test
 * covers the cut of a very long name.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "services/Files/ProposedFileName.h"

namespace orbalt {
namespace {

// StudyName goes in without an extension being added; Expected is the whole proposal, extension
// included.
struct ProposalCase {
    const char* Name;
    QString StudyName;
    QString Expected;
};

void PrintTo(const ProposalCase& c, std::ostream* os) { *os << c.Name; }

class ProposedFileNameTest : public testing::TestWithParam<ProposalCase> {};

TEST_P(ProposedFileNameTest, LeavesOutWhatHasNoPlaceInAFileNameAndEndsInTheExtension)
{
    const ProposalCase& c = GetParam();
    // Compared as UTF-8 strings, which GoogleTest prints as text when they differ.
    EXPECT_EQ(ProposedFileName::For(c.StudyName, QStringLiteral(".csv")).toStdString(), c.Expected.toStdString());
}

const QChar Nul(0);

// For ".hidden.CSV" the extension goes first, whatever its case, then the leading dot, which
// leaves "hidden" and gives "hidden.csv". A dot at the end stays, so "Mars 2.5." gives two dots in
// a row. The literal "\x7f" "d" is in two parts because a hex escape would take the d as one more
// digit.
const ProposalCase Proposals[] = {
    {"Plain", QStringLiteral("Mars Ingresses"), QStringLiteral("Mars Ingresses.csv")},
    {"ControlCharacters",
     QStringLiteral("study ctl\a\x1b nul") + Nul + QStringLiteral(" end"), QStringLiteral("study ctl nul end.csv")},
    {"TabsBreaksAndDelete", QStringLiteral("a\tb\r\nc\x7f" "d\u0085e\u2028f\u2029g"), QStringLiteral("abcdefg.csv")},
    {"Slash", QStringLiteral("Sun/Moon 2025"), QStringLiteral("SunMoon 2025.csv")},
    {"BlanksAtTheEnds", QStringLiteral("  \aMars\a  "), QStringLiteral("Mars.csv")},
    {"ADotInTheName", QStringLiteral("Saturn 2.5"), QStringLiteral("Saturn 2.5.csv")},
    {"ExtensionNotTwice", QStringLiteral("Export.CSV"), QStringLiteral("Export.csv")},
    {"OtherScripts", QStringLiteral("\u6708\u306e\u76f8 \u05e9\u05dc\u05d5\u05dd"),
     QStringLiteral("\u6708\u306e\u76f8 \u05e9\u05dc\u05d5\u05dd.csv")},
    {"DotsInsideAndAtTheEnd", QStringLiteral("Mars 2.5."), QStringLiteral("Mars 2.5..csv")},
    // A file whose name starts with a dot is hidden, and "." and ".." are folders.
    {"LeadingDot", QStringLiteral(".hidden"), QStringLiteral("hidden.csv")},
    {"DotsAndBlanksAtTheStart", QStringLiteral(" . .. Mars"), QStringLiteral("Mars.csv")},
    {"OnlyTheExtension", QStringLiteral(".csv"), QStringLiteral("Study.csv")},
    {"HiddenWithTheExtension", QStringLiteral(".hidden.CSV"), QStringLiteral("hidden.csv")},
    // A name that leaves nothing proposes a name still: an empty one left the picker's Save
    // button grey.
    {"OnlyASlash", QStringLiteral("/"), QStringLiteral("Study.csv")},
    {"DotDot", QStringLiteral(".."), QStringLiteral("Study.csv")},
    {"OneDot", QStringLiteral("."), QStringLiteral("Study.csv")},
    {"NothingLeft", QStringLiteral("\a\x1b/"), QStringLiteral("Study.csv")},
    {"OnlyBlanks", QStringLiteral(" \u3000 "), QStringLiteral("Study.csv")},
    {"Empty", QString(), QStringLiteral("Study.csv")},
};

// Each case name ends up in a test name, so a new row needs a unique one without blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Names, ProposedFileNameTest, testing::ValuesIn(Proposals),
                         [](const testing::TestParamInfo<ProposalCase>& info) { return std::string(info.param.Name); });

// A name of any length proposes a file name a file system takes, cut between characters.
TEST(ProposedFileName, ALongNameIsCutToWhatAFileNameHolds)
{
    // The moon takes four bytes in UTF-8 and two QChars in a QString, so a cut at any byte or any
    // QChar could split it.
    const QString emoji = QStringLiteral("\U0001F319");
    QString name;
    for (int i = 0; i < 5000; ++i)
        name += emoji;
    const QString proposed = ProposedFileName::For(name, QStringLiteral(".csv"));
    EXPECT_LE(proposed.toUtf8().size(), ProposedFileName::MaxBytes);
    // Within four bytes of the limit, no further moon would have fitted: the name is cut no
    // shorter than needed. With a limit of 102, for example, 24 moons and ".csv" make 100 bytes,
    // and 100 is more than 98.
    EXPECT_GT(proposed.toUtf8().size(), ProposedFileName::MaxBytes - 4);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral(".csv")));
    EXPECT_TRUE(proposed.chopped(4).startsWith(emoji + emoji));
    // Without the four QChars of ".csv" only whole moons may be left, two QChars each; an odd
    // count would mean half a pair at the cut.
    EXPECT_EQ(proposed.chopped(4).size() % 2, 0) << "no pair of the moon's surrogates is split";
}

}  // namespace
}  // namespace orbalt
