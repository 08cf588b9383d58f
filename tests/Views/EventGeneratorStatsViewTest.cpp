/*
 * Checks the strip that shows the figures of a generator run: when it appears, which texts it
 * holds and how it lays them out. The first test reads the labels of a view without a window. The
 * others put the view into a shown window, let the event loop settle the layout, and then measure
 * the labels at widths and in number formats that differ by case.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QLocale>

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "Views/EventGeneratorStatsView.h"

namespace orbalt {
namespace {

// Takes direct children only and keeps their child order, so the joined text checks the sequence
// of names, values and units as well as their wording.
QStringList TextsOf(const QWidget& figures)
{
    QStringList texts;
    for (const QLabel* label : figures.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts << label->text();
    return texts;
}

TEST(EventGeneratorStatsView, ShowsTheFiguresOnlyAfterARunAndAsTheyArrive)
{
    EventGeneratorStatsView view;
    EXPECT_TRUE(view.Figures()->isHidden());
    // Completing the run before any figure is set shows the names and units with empty values
    // between them, seen as "||" in the joined text.
    view.SetIsRunComplete(true);
    EXPECT_FALSE(view.Figures()->isHidden());
    EXPECT_EQ(TextsOf(*view.Figures()).join(u'|').toStdString(),
              "Event Count:||Avg Interval:||days|Min Interval:||days|Max Interval:||days");
    // The figures arrive as finished texts. The mixed separators, "12.345" beside "29,531", show
    // that the view passes them on without formatting them again.
    view.SetEventCount(QStringLiteral("12.345"));
    view.SetAvgEventInterval(QStringLiteral("29,531"));
    view.SetMinEventInterval(QStringLiteral("29.272"));
    view.SetMaxEventInterval(QStringLiteral("29.833"));
    EXPECT_EQ(TextsOf(*view.Figures()).join(u'|').toStdString(),
              "Event Count:|12.345|Avg Interval:|29,531|days|Min Interval:|29.272|days|Max Interval:|29.833|days");
    view.SetIsRunComplete(false);
    EXPECT_TRUE(view.Figures()->isHidden());
}

// A strip as wide as a form may make it, in a culture: every figure of a run shows whole, none
// over another and none past the strip's end; the strip never widens the form, and the end of
// the run changes its height not at all.
struct StripCase {
    const char* Name;
    const char* Locale;
    int Width;
};

const StripCase StripCases[] = {
    {"Narrow_en_US", "en_US", 300},   {"Narrow_ja_JP", "ja_JP", 300},   {"Middle_de_DE", "de_DE", 480},
    {"Middle_fr_FR", "fr_FR", 480},   {"Form1200_en_US", "en_US", 620}, {"Form1200_de_DE", "de_DE", 620},
    {"Wide_fr_FR", "fr_FR", 1000},    {"Wide_ja_JP", "ja_JP", 1000},
};

void PrintTo(const StripCase& strip, std::ostream* out) { *out << strip.Name; }

class EventGeneratorStatsStrip : public testing::TestWithParam<StripCase> {};

TEST_P(EventGeneratorStatsStrip, EveryFigureShowsWholeAndTheRunMovesNothing)
{
    const QLocale culture(QString::fromLatin1(GetParam().Locale));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Adding the view to the layout makes the window its parent, which deletes it; the test must
    // not.
    auto* view = new EventGeneratorStatsView;
    layout->addWidget(view);
    window.resize(GetParam().Width, 80);
    window.show();
    // Layout work is posted to the event loop, and handling one event can post another, so several
    // turns run before anything is measured.
    for (int turn = 0; turn < 6; ++turn)
        QCoreApplication::processEvents();
    // Width and height are taken while the strip has no figures yet, as the measure for the same
    // strip after the run.
    const int minimumWidth = view->minimumSizeHint().width();
    const int height = view->height();

    // The four values differ, so each can be found by its text alone. Group and decimal signs
    // follow the locale: 12345.678 is "12,345.678" in en_US and "12.345,678" in de_DE.
    const QStringList values{culture.toString(123456), culture.toString(12345.678, 'f', 3), culture.toString(0.125, 'f', 3),
                             culture.toString(98765.432, 'f', 3)};
    view->SetEventCount(values[0]);
    view->SetAvgEventInterval(values[1]);
    view->SetMinEventInterval(values[2]);
    view->SetMaxEventInterval(values[3]);
    view->SetIsRunComplete(true);
    for (int turn = 0; turn < 6; ++turn)
        QCoreApplication::processEvents();

    EXPECT_EQ(view->minimumSizeHint().width(), minimumWidth);
    EXPECT_EQ(view->height(), height) << "the end of the run moved what lies beside the strip";
    QWidget* figures = view->Figures();
    const QList<QLabel*> labels = figures->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (const QString& value : values) {
        const auto shown = std::find_if(labels.begin(), labels.end(), [&](const QLabel* label) {
            return label->text() == value && label->isVisibleTo(figures);
        });
        EXPECT_NE(shown, labels.end()) << value.toStdString() << " is not shown";
    }
    for (const QLabel* label : labels) {
        EXPECT_TRUE(label->isVisibleTo(figures)) << label->text().toStdString();
        // QRect::right() is left + width - 1, so the last column of pixels a label may cover is
        // the strip's width less one; bottom() works the same way.
        EXPECT_LE(label->geometry().right(), figures->width() - 1) << label->text().toStdString();
        EXPECT_LE(label->geometry().bottom(), figures->height() - 1) << label->text().toStdString();
        // A label narrower than its size hint would cut its text, even if it overlapped nothing.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        for (const QLabel* other : labels) {
            // A label's rectangle intersects itself, so it is left out of the comparison.
            if (other != label) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                    << label->text().toStdString() << " over " << other->text().toStdString();
            }
        }
    }
    // The names the strip shortens are whole in its tooltip.
    if (view->ShortNames()) {
        EXPECT_TRUE(figures->toolTip().contains(QStringLiteral("Max Interval: ") + values[3]))
            << figures->toolTip().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EventGeneratorStatsStrip, testing::ValuesIn(StripCases),
                         [](const testing::TestParamInfo<StripCase>& info) { return std::string(info.param.Name); });

// Wide enough, the strip shows every figure on one line under its full name.
TEST(EventGeneratorStatsView, AWideStripShowsTheFullNamesOnOneLine)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new EventGeneratorStatsView;
    layout->addWidget(view);
    window.resize(1000, 60);
    window.show();
    view->SetEventCount(QStringLiteral("1,234"));
    view->SetIsRunComplete(true);
    for (int turn = 0; turn < 6; ++turn)
        QCoreApplication::processEvents();
    // 1000 pixels must be enough for the unshortened names on a single line, and then the tooltip
    // has nothing to add and stays empty.
    EXPECT_FALSE(view->ShortNames());
    EXPECT_EQ(view->Lines(), 1);
    EXPECT_TRUE(view->Figures()->toolTip().isEmpty());
    QStringList names;
    for (const QLabel* label : view->Figures()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        names << label->text();
    EXPECT_TRUE(names.contains(QStringLiteral("Max Interval:")));
}

}  // namespace
}  // namespace orbalt
