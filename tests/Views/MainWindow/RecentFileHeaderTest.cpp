#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "Views/MainWindow/RecentFileHeader.h"

namespace orbalt {
namespace {

const QChar Ellipsis(0x2026);

QString Repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A path, and what its entry must keep of it in the width.
struct HeaderCase {
    const char* Name;
    QString Path;
    bool Whole;       // shown as it is
    QString Start;    // what the text starts with
    QString End;      // what it ends with: the file's name, or the end of a name too wide
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.Name; }

const QString DeepFolder =
    QStringLiteral("/home/margaret/Documents/Astrology/Research") + Repeated(QStringLiteral("/archive of studies"), 8);

const HeaderCase Headers[] = {
    {"ShortPathWhole", QStringLiteral("/home/ann/Moon.orbalt"), true, QStringLiteral("/home/ann/Moon.orbalt"),
     QStringLiteral("/home/ann/Moon.orbalt")},
    {"DeepFolderKeepsTheName", DeepFolder + QStringLiteral("/Mars ingresses 2025.orbalt"), false,
     QStringLiteral("/home/"), QStringLiteral("/Mars ingresses 2025.orbalt")},
    {"EmojiInTheName", DeepFolder + QStringLiteral("/\U0001F319 phases.orbalt"), false, QStringLiteral("/home/"),
     QStringLiteral("/\U0001F319 phases.orbalt")},
    {"NameTooWideKeepsItsEnd", QStringLiteral("/srv/") + QString(300, u'n') + QStringLiteral(".orbalt"), false,
     QStringLiteral("/srv/"), QStringLiteral("nnn.orbalt")},
    {"NoFolder", QString(300, u'm') + QStringLiteral(".orbalt"), false, QStringLiteral("mmm"),
     QStringLiteral("mmm.orbalt")},
    // A stored path of megabytes: only its ends are measured, which the entry shows as it shows
    // any path too wide (laid out whole, it held the window for minutes).
    {"HugeFolderKeepsTheName", QStringLiteral("/data/") + QString(16 << 20, u'f') + QStringLiteral("/Moon.orbalt"),
     false, QStringLiteral("/data/"), QStringLiteral("/Moon.orbalt")},
    {"HugeNameKeepsItsEnd", QStringLiteral("/srv/") + QString(16 << 20, u'n') + QStringLiteral(".orbalt"), false,
     QStringLiteral("/srv/"), QStringLiteral("nnn.orbalt")},
    {"HugeWithoutAFolder", QString(16 << 20, u'm') + QStringLiteral(".orbalt"), false, QStringLiteral("mmm"),
     QStringLiteral("mmm.orbalt")},
    {"HugeEmojiName", QStringLiteral("/m/") + Repeated(QStringLiteral("\U0001F319"), 1 << 20), false,
     QStringLiteral("/m/"), QStringLiteral("\U0001F319")},
};

class RecentFileHeaderTest : public testing::TestWithParam<HeaderCase> {
protected:
    static constexpr int Width = 400;
    static QFont MenuFont()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        return font;
    }

    QFontMetrics metrics{MenuFont()};
};

// A 209-character path made the submenu as wide as a small screen and cut the file's name off
// at its edge: the entry fits its width and keeps what tells it apart.
TEST_P(RecentFileHeaderTest, APathFitsItsWidthAndKeepsTheFilesName)
{
    const HeaderCase& c = GetParam();
    const QString shown = RecentFileHeader::Text(c.Path, metrics, Width);
    EXPECT_LE(metrics.horizontalAdvance(shown), Width) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(c.Start)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(c.End)) << shown.toStdString();
    EXPECT_EQ(shown == c.Path, c.Whole) << shown.toStdString();
    EXPECT_EQ(shown.contains(Ellipsis), !c.Whole) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, RecentFileHeaderTest, testing::ValuesIn(Headers),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
