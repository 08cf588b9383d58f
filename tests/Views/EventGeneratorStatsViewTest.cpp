#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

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

// The figures of a run never widen the strip, and so never the form around it: a strip too
// narrow for them all shows those that fit whole, left to right, and leaves the rest out (its
// tooltip gives them all), never cutting a number short. The strip keeps its height whether
// the figures show or not.
TEST(EventGeneratorStatsView, FiguresNeverWidenTheStrip)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new EventGeneratorStatsView;
    layout->addWidget(view);
    window.resize(300, 60);
    window.show();
    QCoreApplication::processEvents();
    const int minimumWidth = view->minimumSizeHint().width();
    const int height = view->height();

    view->SetEventCount(QStringLiteral("1,234,567"));
    view->SetAvgEventInterval(QStringLiteral("12345.678"));
    view->SetMinEventInterval(QStringLiteral("0.125"));
    view->SetMaxEventInterval(QStringLiteral("98765.432"));
    view->SetIsRunComplete(true);
    for (int turn = 0; turn < 6; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(view->minimumSizeHint().width(), minimumWidth);
    EXPECT_EQ(view->height(), height);
    QWidget* figures = view->Figures();
    const auto shown = [figures](const QString& text) {
        for (const QLabel* label : figures->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->text() == text)
                return label->isVisibleTo(figures);
        return false;
    };
    for (const QLabel* label : figures->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(figures)) {
            EXPECT_LE(label->geometry().right(), figures->width() - 1) << label->text().toStdString();
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    EXPECT_TRUE(shown(QStringLiteral("1,234,567")));
    EXPECT_FALSE(shown(QStringLiteral("98765.432")));
    EXPECT_FALSE(shown(QStringLiteral("Max Interval:")));
    EXPECT_TRUE(figures->toolTip().contains(QStringLiteral("Max Interval: 98765.432 days"))) << figures->toolTip().toStdString();

    // Wide enough, the strip shows every figure.
    window.resize(1000, 60);
    for (int turn = 0; turn < 6; ++turn)
        QCoreApplication::processEvents();
    for (const char* text : {"1,234,567", "12345.678", "0.125", "98765.432", "Max Interval:"})
        EXPECT_TRUE(shown(QString::fromLatin1(text))) << text;
    EXPECT_TRUE(figures->toolTip().isEmpty());
    EXPECT_EQ(view->height(), height);
}

}  // namespace
}  // namespace orbalt
