#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include "controls/InputError.h"
#include "controls/InputNeed.h"
#include "controls/RefusalLine.h"
#include "controls/Styles/ThemeColor.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

// Three boxes and the line of a view, and a box of another view beside it.
class RefusalLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        first = view.Add(new QLineEdit);
        second = view.Add(new QLineEdit);
        hidden = view.Add(new QLineEdit);
        hidden->hide();
        line = view.Add(new RefusalLine(&view));
        other = elsewhere.Add(new QLineEdit);
    }

    bool Shows() const { return line->isVisibleTo(&view); }

    test::WidgetTestWindow view;
    test::WidgetTestWindow elsewhere;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QLineEdit* hidden = nullptr;
    QLineEdit* other = nullptr;
    RefusalLine* line = nullptr;
};

// The line gives the reasons of every refusing box of its view, in the order the boxes were
// made, for as long as one refuses; a hidden box and a box of another view do not speak on it.
TEST_F(RefusalLineTest, EveryRefusingBoxOfTheViewSpeaks)
{
    EXPECT_FALSE(Shows());
    InputError::Set(other, QStringLiteral("elsewhere"));
    InputError::Set(hidden, QStringLiteral("hidden"));
    EXPECT_FALSE(Shows());

    InputError::Set(second, QStringLiteral("Second."));
    EXPECT_TRUE(Shows());
    EXPECT_EQ(line->text(), "Second.");
    InputError::Set(first, QStringLiteral("First."));
    EXPECT_EQ(line->text(), "First. Second.");
    InputError::Set(first, QStringLiteral("First, another reason."));
    EXPECT_EQ(line->text(), "First, another reason. Second.");
    EXPECT_EQ(line->toolTip(), line->text());

    InputError::Clear(first);
    EXPECT_EQ(line->text(), "Second.");
    InputError::Clear(second);
    EXPECT_FALSE(Shows());
    EXPECT_TRUE(line->text().isEmpty());
}

// A view ranks its boxes its own way; once detached, the line no longer follows them.
TEST_F(RefusalLineTest, AViewsOwnChoiceSpeaksUntilDetached)
{
    auto* ranked = view.Add(new RefusalLine(&view, [this] {
        return InputError::Has(second) ? std::vector<const QWidget*>{second} : std::vector<const QWidget*>{};
    }));
    InputError::Set(first, QStringLiteral("first"));
    EXPECT_FALSE(ranked->isVisibleTo(&view));
    InputError::Set(second, QStringLiteral("second"));
    EXPECT_EQ(ranked->text(), "second");
    ranked->Detach();
    InputError::Set(second, QStringLiteral("second, changed"));
    EXPECT_EQ(ranked->text(), "second");
}

// What the boxes of a view are marked with, and what the line then says: every box named by
// its place, the refusals before the needs, boxes of one reason sharing it.
struct Mark {
    int Box;
    bool Refused;
    const char* Reason;
};

struct ReasonsCase {
    const char* Name;
    std::vector<Mark> Marks;
    const char* Refused;
    const char* Needed;
};

const ReasonsCase ReasonsCases[] = {
    {"OneNeed", {{0, false, "Tick a body."}}, "", "Inner: Tick a body."},
    {"TwoNeedsOfOneReason", {{0, false, "Tick a body."}, {1, false, "Tick a body."}}, "", "Inner and Outer: Tick a body."},
    {"ThreeNeedsOfOneReason",
     {{0, false, "Tick a body."}, {1, false, "Tick a body."}, {2, false, "Tick a body."}},
     "",
     "Inner, Outer and Natal: Tick a body."},
    {"NeedsOfTwoReasons",
     {{0, false, "Tick a body."}, {1, false, "Tick a body."}, {3, false, "Add an aspect."}},
     "",
     "Inner and Outer: Tick a body. Aspects: Add an aspect."},
    {"ARefusalBeforeANeedMadeBeforeIt",
     {{0, false, "Tick a body."}, {3, true, "0 is no aspect."}},
     "Aspects: 0 is no aspect.",
     "Inner: Tick a body."},
    {"ARefusalWinsOverTheNeedOfItsBox", {{0, false, "Tick a body."}, {0, true, "-1 is no body."}}, "Inner: -1 is no body.", ""},
    {"PlacesOfOneTabNameItOnce",
     {{4, false, "Tick a body."}, {5, false, "Tick a body."}, {6, false, "Tick a body."}, {0, false, "Tick a body."}},
     "",
     "Inner; Middle and Outer (Bodies tab); Natal (Natal tab): Tick a body."},
    {"PlacesOfOneNameOnTwoTabs",
     {{5, false, "Tick a body."}, {1, false, "Tick a body."}},
     "",
     "Outer and Outer (Bodies tab): Tick a body."},
    {"TwoRefusals",
     {{1, true, "The stored value 99 is none."}, {2, true, "The stored value -1 is none."}},
     "Outer: The stored value 99 is none. Natal: The stored value -1 is none.",
     ""},
};

void PrintTo(const ReasonsCase& reasons, std::ostream* out) { *out << reasons.Name; }

class RefusalLineReasons : public testing::TestWithParam<ReasonsCase> {};

TEST_P(RefusalLineReasons, NameEveryBoxRefusalsFirst)
{
    test::WidgetTestWindow view;
    std::vector<QLineEdit*> boxes;
    for (const char* place : {"Inner", "Outer", "Natal", "Aspects", "Middle (Bodies tab)", "Outer (Bodies tab)",
                              "Natal (Natal tab)"}) {
        boxes.push_back(view.Add(new QLineEdit));
        RefusalLine::SetPlace(boxes.back(), QString::fromLatin1(place));
    }
    auto* line = view.Add(new RefusalLine(&view));
    for (const Mark& mark : GetParam().Marks) {
        if (mark.Refused)
            InputError::Set(boxes[static_cast<std::size_t>(mark.Box)], QString::fromLatin1(mark.Reason));
        else
            InputNeed::Set(boxes[static_cast<std::size_t>(mark.Box)], QString::fromLatin1(mark.Reason));
    }
    const QString refused = QString::fromLatin1(GetParam().Refused);
    const QString needed = QString::fromLatin1(GetParam().Needed);
    EXPECT_EQ(line->RefusedText(), refused);
    EXPECT_EQ(line->NeededText(), needed);
    EXPECT_EQ(line->text(), refused.isEmpty() || needed.isEmpty() ? refused + needed : refused + u' ' + needed);
    EXPECT_TRUE(line->isVisibleTo(&view));

    for (QLineEdit* box : boxes) {
        InputError::Clear(box);
        InputNeed::Clear(box);
    }
    EXPECT_FALSE(line->isVisibleTo(&view));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusalLineReasons, testing::ValuesIn(ReasonsCases),
                         [](const testing::TestParamInfo<ReasonsCase>& info) { return std::string(info.param.Name); });

// The pixels of the line drawn in about the colour (each channel within 40 of it).
int PixelsNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= 40 && std::abs(pixel.green() - colour.green()) <= 40 &&
                std::abs(pixel.blue() - colour.blue()) <= 40)
                ++count;
        }
    return count;
}

class RefusalLineColours : public testing::TestWithParam<ThemeVariant> {
protected:
    void SetUp() override { ThemeManager::Instance().Apply(GetParam()); }
    void TearDown() override { ThemeManager::Instance().Apply(ThemeVariant::Light); }
};

// In both themes a need is drawn in the reasons' ordinary colour and never in the error
// colour, so that a form that only needs something does not look refused; a refusal beside
// it keeps the error colour.
TEST_P(RefusalLineColours, ANeedIsNotDrawnAsAnError)
{
    test::WidgetTestWindow view;
    view.resize(700, 120);
    auto* refused = view.Add(new QLineEdit);
    auto* needed = view.Add(new QLineEdit);
    auto* line = view.Add(new RefusalLine(&view));
    ASSERT_TRUE(view.Show());
    const QColor error = ThemeColorValue(ThemeColor::SystemControlErrorTextForegroundBrush, GetParam());
    const QColor ordinary = ThemeColorValue(ThemeColor::TextFillColorSecondary, GetParam());
    EXPECT_EQ(line->NeededColor(), ordinary);

    InputNeed::Set(needed, QStringLiteral("Tick at least one body."));
    QApplication::processEvents();
    const QImage needOnly = line->grab().toImage();
    EXPECT_EQ(PixelsNear(needOnly, error), 0);
    EXPECT_GT(PixelsNear(needOnly, ordinary), 0);

    InputError::Set(refused, QStringLiteral("The orb must be a number above 0."));
    QApplication::processEvents();
    const QImage both = line->grab().toImage();
    EXPECT_GT(PixelsNear(both, error), 0);
    EXPECT_GT(PixelsNear(both, ordinary), 0);
}

INSTANTIATE_TEST_SUITE_P(Themes, RefusalLineColours, testing::Values(ThemeVariant::Light, ThemeVariant::Dark),
                         [](const testing::TestParamInfo<ThemeVariant>& info) {
                             return std::string(info.param == ThemeVariant::Light ? "Light" : "Dark");
                         });

// The line keeps the room of its lines whether it shows a reason or not, and whatever the
// reason's length: the box under it never moves. The whole reason stays its text and tooltip.
TEST_F(RefusalLineTest, TheLineKeepsItsRoomShownOrHidden)
{
    auto* below = view.Add(new QLineEdit);
    ASSERT_TRUE(view.Show());
    QApplication::processEvents();
    const int height = line->height();
    const int belowTop = below->y();
    EXPECT_GE(height, RefusalLine::DefaultLines * line->fontMetrics().lineSpacing());

    const QString longReason = QStringLiteral("\"31.02.2024x\" is not a date. Type it as dd.MM.yyyy, for example "
                                              "15.03.2024 or 15032024, and the box takes it when you leave it.");
    for (const QString& reason : {QStringLiteral("short"), longReason}) {
        InputError::Set(first, reason);
        QApplication::processEvents();
        EXPECT_TRUE(Shows()) << reason.toStdString();
        EXPECT_EQ(line->text(), reason);
        EXPECT_EQ(line->toolTip(), reason);
        EXPECT_EQ(line->height(), height) << reason.toStdString();
        EXPECT_EQ(below->y(), belowTop) << reason.toStdString();
    }
    InputError::Clear(first);
    QApplication::processEvents();
    EXPECT_FALSE(Shows());
    EXPECT_EQ(below->y(), belowTop);

    line->SetLines(3);
    QApplication::processEvents();
    EXPECT_EQ(line->height(), height + line->fontMetrics().lineSpacing());
}

}  // namespace
}  // namespace orbalt
