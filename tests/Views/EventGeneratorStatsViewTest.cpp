#include <gtest/gtest.h>

#include <QLabel>

#include "Views/EventGeneratorStatsView.h"

namespace orbalt {
namespace {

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
    view.SetIsRunComplete(true);
    EXPECT_FALSE(view.Figures()->isHidden());
    EXPECT_EQ(TextsOf(*view.Figures()).join(u'|').toStdString(),
              "Event Count:||Avg Interval:||days|Min Interval:||days|Max Interval:||days");
    view.SetEventCount(QStringLiteral("12.345"));
    view.SetAvgEventInterval(QStringLiteral("29,531"));
    view.SetMinEventInterval(QStringLiteral("29.272"));
    view.SetMaxEventInterval(QStringLiteral("29.833"));
    EXPECT_EQ(TextsOf(*view.Figures()).join(u'|').toStdString(),
              "Event Count:|12.345|Avg Interval:|29,531|days|Min Interval:|29.272|days|Max Interval:|29.833|days");
    view.SetIsRunComplete(false);
    EXPECT_TRUE(view.Figures()->isHidden());
}

}  // namespace
}  // namespace orbalt
