/*
 * Builds a study form whose grid shows a single metric column, then checks how that column's role
 * sets its header, alignment, visibility and width limits. A table of cases feeds one fixture,
 * which turns a case into a form description, a form and a study bound to it; the tests then read
 * the live grid. A last test needs no form and checks a date-time metric on the columns computed
 * from a grid description.
 */
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QHeaderView>

#include "events/factories/HouseIngressEventFactory.h"
#include "events/factories/LunarEclipseEventFactory.h"
#include "events/factories/MundaneArcEventFactory.h"
#include "events/factories/RetrogradeCycleEventFactory.h"
#include "models/StudyKinds.h"
#include "viewmodels/StudyKindTable.h"
#include "Views/EventsDataGrid.h"
#include "Views/Forms/SettingRowKinds.h"
#include "Views/Forms/StudyForm.h"
#include "Views/ViewsTestServices.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// One column of a kind's grid in a role: its alignment and the limits of its width.
struct RoleCase {
    const char* Name;
    const char* Stem;
    MetricList (*Metrics)(ReferencePlane);
    // Zero-based index into the list that Metrics returns; the grid shows this metric one column
    // further right.
    int Metric;
    MetricColumn Column;
    const char* Header;
    bool AlignRight;
    int Min;
    // Empty when the column has no upper limit, as for EclipseType.
    std::optional<int> Max;
};

// The first four cases give just a role, so their limits come from the role itself; the two
// Measure cases carry their own limits in the column, such as 63 and 95.
const RoleCase Cases[] = {
    {"HouseNumber", "HouseIngresses", MetricsOf<HouseIngressEventFactory>, 8, {ColumnRole::HouseNumber, Shown},
     "Ingress House", true, 65, 75},
    {"RetrogradePeriod", "RetrogradeCycles", MetricsOf<RetrogradeCycleEventFactory>, 4,
     {ColumnRole::RetrogradePeriod, Shown}, "Pre-Shadow Period (days)", true, 85, 95},
    {"EclipseType", "LunarEclipses", MetricsOf<LunarEclipseEventFactory>, 0, {ColumnRole::EclipseType, Shown},
     "Eclipse Type", false, 60, std::nullopt},
    {"SarosSeries", "LunarEclipses", MetricsOf<LunarEclipseEventFactory>, 1, {ColumnRole::SarosSeries, Shown},
     "Saros Series", false, 60, 80},
    {"FixedFactor", "MundaneArcs", MetricsOf<MundaneArcEventFactory>, 7, {ColumnRole::Measure, Shown, 63, 95}, "Factor",
     true, 63, 95},
    {"FixedArcMultiple", "MundaneArcs", MetricsOf<MundaneArcEventFactory>, 8, {ColumnRole::Measure, Shown, 80, 150},
     "Arc Multiple", true, 80, 150},
};

std::string CaseName(const testing::TestParamInfo<RoleCase>& info) { return info.param.Name; }
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
void PrintTo(const RoleCase& role, std::ostream* out) { *out << role.Name; }

class ColumnRolesTest : public testing::TestWithParam<RoleCase> {
protected:
    void SetUp() override
    {
        EnsurePool();
        const RoleCase& role = GetParam();
        StudyFormDescription description;
        description.Stem = QString::fromLatin1(role.Stem);
        description.SettingRows = SettingRowKinds::StandardRows();
        // The description needs one entry per metric, so the count comes from the factory's own
        // list, for the same reference plane as the study below.
        const std::size_t count = role.Metrics(ReferencePlane::Ecliptic).size();
        std::vector<MetricColumn> columns(count, MetricColumn{ColumnRole::Measure, Hidden});
        columns[static_cast<std::size_t>(role.Metric)] = role.Column;
        description.Grid = {role.Metrics, WithoutEventTypeColumn, std::move(columns)};
        form = std::make_unique<StudyForm>(std::move(description));
        // The study's type name is the stem plus "Study", as in "MundaneArcsStudy", so the study
        // and the form are of the same kind.
        study = StudyKindTable::CreateViewModel(
            CreateStudy(QString::fromLatin1(role.Stem).toStdString() + "Study", "Study", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1)),
            recording.Bundle());
        form->resize(1400, 760);
        form->show();
        form->SetDataContext(study.get());
    }

    // Column 0 stands before the metrics, so metric 8 is grid column 9.
    int Column() const { return GetParam().Metric + 1; }

    // Members are destroyed in reverse order, so the services declared first outlive the form and
    // the study.
    ViewsTestServices views;
    RecordingServices recording;
    std::unique_ptr<StudyForm> form;
    std::unique_ptr<KindStudyViewModel> study;
};

TEST_P(ColumnRolesTest, TheColumnHasItsRolesAlignmentAndHeader)
{
    const EventsGridColumn& column = form->Grid()->Columns().at(static_cast<std::size_t>(Column()));
    // The identifier follows the metric's index, not the column's position in the grid.
    EXPECT_EQ(column.Identifier, StudyFormColumn::MetricIdentifier(GetParam().Metric));
    EXPECT_EQ(column.Header, GetParam().Header);
    // With AlignRight false, any alignment other than right passes.
    EXPECT_EQ(column.Alignment == CellAlignment::Right, GetParam().AlignRight);
    EXPECT_TRUE(column.Reorderable);
    EXPECT_TRUE(form->Grid()->IsColumnVisible(Column()));
}

// A drag of the column's edge stops at its limits.
TEST_P(ColumnRolesTest, TheColumnsWidthStaysWithinItsLimits)
{
    QHeaderView* header = form->Grid()->horizontalHeader();
    // The width before any drag must already lie within the limits.
    const int shown = header->sectionSize(Column());
    EXPECT_GE(shown, GetParam().Min);
    if (GetParam().Max) {
        EXPECT_LE(shown, *GetParam().Max);
    }
    // 10 is below every case's minimum and 400 above every maximum, so both drags must be clamped:
    // Factor stops at 63, then at 95. Without a maximum the column keeps the full 400.
    header->resizeSection(Column(), 10);
    EXPECT_EQ(header->sectionSize(Column()), GetParam().Min);
    header->resizeSection(Column(), 400);
    EXPECT_EQ(header->sectionSize(Column()), GetParam().Max.value_or(400));
}

INSTANTIATE_TEST_SUITE_P(Roles, ColumnRolesTest, testing::ValuesIn(Cases), CaseName);

// A date-time metric takes the time column's widths and, unlike the first column, moves.
TEST(ColumnRolesTableTest, ADateTimeMetricMovesLikeAnyOtherColumn)
{
    EventsGridDescription grid{MetricsOf<RetrogradeCycleEventFactory>, WithoutEventTypeColumn, {}};
    grid.MetricColumns.assign(MetricsOf<RetrogradeCycleEventFactory>(ReferencePlane::Ecliptic).size(),
                              MetricColumn{ColumnRole::Measure, Hidden});
    // Metric 5 becomes column 6 below, after the leading column that stays in place.
    grid.MetricColumns[5] = {ColumnRole::DateTime, Shown};
    const std::vector<StudyFormColumn> columns = grid.Columns();
    EXPECT_FALSE(columns[0].Reorderable);
    EXPECT_EQ(columns[6].Header, "Retrograde Station Date Time");
    EXPECT_EQ(columns[6].Width, GridColumnKind::DateTime);
    EXPECT_TRUE(columns[6].Reorderable);
    EXPECT_FALSE(columns[6].AlignRight);
}

}  // namespace
}  // namespace orbalt::test
