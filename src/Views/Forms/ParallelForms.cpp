/*
 * Builds the descriptions of three parallels forms from one table of flags. Each row passes
 * through one builder, which starts from the standard setting rows and two body lists and lets the
 * flags add an orb row, a separation column or a third body. The grid columns are worked out from
 * the same flags, so lists and columns stay in step.
 */
#include "Views/Forms/ParallelForms.h"

#include "events/factories/BalancedParallelEventFactory.h"
#include "events/factories/MidpointParallelEventFactory.h"
#include "events/factories/MundaneParallelEventFactory.h"
#include "Views/Forms/FormParts.h"
#include "Views/Forms/SettingRowKinds.h"

namespace orbalt {

namespace {

// One parallels kind: whether it has an orb, a separation between its two bodies and a
// transiting body at their midpoint.
struct ParallelFormKind {
    const char* Stem;
    MetricList (*Metrics)(ReferencePlane);
    // Adds a setting row only; the grid does not change with it.
    bool HasOrb;
    // Adds a grid column only; the settings do not change with it.
    bool HasSeparation;
    // Changes both sides: a second tab with the transiting bodies, and their columns and the
    // midpoint's in the grid.
    bool HasMidpoint;
};

// The flags stand in the order orb, separation, midpoint; swapped ones would still compile.
constexpr ParallelFormKind ParallelKinds[] = {
    {"MundaneParallels", MetricsOf<MundaneParallelEventFactory>, false, false, false},
    {"BalancedParallels", MetricsOf<BalancedParallelEventFactory>, true, true, false},
    {"MidpointParallels", MetricsOf<MidpointParallelEventFactory>, true, false, true},
};

// Mundane parallels get body, body, measure; balanced ones body, measure, body, measure; midpoint
// ones body, body, body, measure, sign, measure.
std::vector<MetricColumn> ParallelMetricColumns(const ParallelFormKind& kind)
{
    using enum ColumnRole;
    std::vector<MetricColumn> columns;
    FormParts::AppendBodyColumns(columns, Shown);
    if (kind.HasSeparation)
        columns.push_back({Measure, Shown});
    FormParts::AppendBodyColumns(columns, Shown);
    if (kind.HasMidpoint) {
        // The transiting body's latitude says nothing of the parallel; the midpoint has a
        // position and a sign only.
        FormParts::AppendBodyColumns(columns, Hidden);
        columns.insert(columns.end(), {{Measure, Hidden}, {Sign, Shown}});
    }
    columns.push_back({Measure, Hidden});
    return columns;
}

StudyFormDescription DescribeParallelKind(const ParallelFormKind& kind)
{
    StudyFormDescription form;
    form.Stem = QString::fromLatin1(kind.Stem);
    // This assignment replaces the whole list, so the kind's own rows are pushed after it.
    form.SettingRows = SettingRowKinds::StandardRows();
    form.SettingRows.push_back(SettingRowKinds::Row(SettingKind::EventType));
    if (kind.HasOrb)
        form.SettingRows.push_back(SettingRowKinds::Row(SettingKind::Orb));
    // Header and name stay empty while this is the only tab; they are filled in below once a
    // second one stands beside it.
    KindTab innerOuter{QString(),
                       QString(),
                       {FormParts::BodyListPane("Inner Bodies", "InnerSelectableBodiesListBox", BodyListRole::Inner),
                        FormParts::BodyListPane("Outer Bodies", "OuterSelectableBodiesListBox", BodyListRole::Outer)},
                       2};
    if (kind.HasMidpoint) {
        // Three lists do not fit side by side: the transiting bodies have a tab of their own.
        innerOuter.Header = QStringLiteral("Inner & Outer Bodies");
        innerOuter.ControlName = QStringLiteral("InnerOuterBodiesTabItem");
        KindTab transiting{QStringLiteral("Transiting Bodies"),
                           QStringLiteral("TransitingBodiesTabItem"),
                           {FormParts::BodyListPane("Transiting Bodies", "TransitingSelectableBodiesListBox",
                                               BodyListRole::Transiting)},
                           1};
        form.Block = KindBlock{5, true, {std::move(innerOuter), std::move(transiting)}};
    } else {
        form.Block = KindBlock{15, false, {std::move(innerOuter)}};
    }
    form.Grid = {kind.Metrics, WithEventTypeColumn, ParallelMetricColumns(kind)};
    return form;
}

}  // namespace

std::vector<StudyFormDescription> ParallelForms()
{
    std::vector<StudyFormDescription> forms;
    for (const ParallelFormKind& kind : ParallelKinds)
        forms.push_back(DescribeParallelKind(kind));
    return forms;
}

}  // namespace orbalt
