#include <string>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "Views/Forms/MainWindowFormFixture.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt::test {
namespace {

// The narrowest angle lists, beside a body list in half a tab of the form in the main window
// at its minimum size: their long title must show whole while the list shows its scrollbar.
const char* const NarrowLists[] = {"TransitingAspects", "SolarEclipseActivations", "LunarEclipseActivations"};

class AngleListHeaderTest : public MainWindowFormFixture,
                            public testing::TestWithParam<std::tuple<const char*, ThemeVariant>> {
protected:
    void SetUp() override { StartApp(); }
    void TearDown() override
    {
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        StopApp();
    }
};

TEST_P(AngleListHeaderTest, TheTitleShowsWholeBesideTheScrollbarAtTheMinimumWindowSize)
{
    const auto& [stem, theme] = GetParam();
    ThemeManager::Instance().Apply(theme);
    window_->resize(MainWindow::MinimumWidth, MainWindow::MinimumHeight);
    StudyForm* form = Create(QString::fromLatin1(stem) + QStringLiteral("MenuItem"));
    ASSERT_NE(form, nullptr);
    auto* list = form->findChild<NumericDataGrid*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Header(), QStringLiteral("Transiting Aspects"));
    std::vector<double> angles;
    for (int angle = 10; angle <= 120; angle += 10)
        angles.push_back(angle);
    TypeAngles(list, angles);
    // The tab that holds the list, shown.
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->widget(tab)->isAncestorOf(list))
                tabs->setCurrentIndex(tab);
    QApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(list->Grid()->verticalScrollBar()->isVisible()) << "too few values for the scrollbar";

    // The room the style leaves the title inside its padding, against the title's width.
    const QHeaderView* title = list->Grid()->horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(title);
    option.rect = QRect(0, 0, title->sectionSize(0), title->height());
    option.section = 0;
    option.text = list->Header();
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    const QRect label = title->style()->subElementRect(QStyle::SE_HeaderLabel, &option, title);
    EXPECT_GE(label.width(), title->fontMetrics().horizontalAdvance(list->Header()))
        << "the title is cut in a section " << title->sectionSize(0) << " wide";
}

std::string HeaderName(const testing::TestParamInfo<std::tuple<const char*, ThemeVariant>>& info)
{
    return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) == ThemeVariant::Dark ? "_Dark" : "_Light");
}

INSTANTIATE_TEST_SUITE_P(NarrowAngleLists, AngleListHeaderTest,
                         testing::Combine(testing::ValuesIn(NarrowLists),
                                          testing::Values(ThemeVariant::Light, ThemeVariant::Dark)),
                         HeaderName);

}  // namespace
}  // namespace orbalt::test
