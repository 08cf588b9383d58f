/*
 * Describes three study forms as data: the setting rows, the block of lists under them and the
 * grid's metric columns. Each function fills one description, and the two aspect kinds share the
 * bodies tab, the aspects pane and the leading pair columns. A column entry carries no metric
 * number, so its place in the list is what ties it to a metric of the event factory named beside
 * it. Adding, dropping or moving an entry therefore shifts every column after it.
 */
#include "Views/Forms/AspectPhaseForms.h"

#include "events/factories/AspectHotspotEventFactory.h"
#include "events/factories/LunarPhaseEventFactory.h"
#include "events/factories/MundaneAspectEventFactory.h"
#include "Views/Forms/FormParts.h"
#include "Views/Forms/SettingRowKinds.h"

namespace orbalt {

namespace {

using enum ColumnRole;

// Inner body, the pair's cycle angle, phase and separation, outer body: metrics 0 to 14.
std::vector<MetricColumn> AspectPairColumns()
{
    // The calls must stay in this order: six columns for the inner body, three for the pair and
    // six for the outer body make 15, so whatever a form appends starts at metric 15.
    std::vector<MetricColumn> columns;
    FormParts::AppendBodyColumns(columns);
    FormParts::AppendPairAngle(columns);
    FormParts::AppendBodyColumns(columns);
    return columns;
}

// Used by both aspect forms, so a change to its headers, control names or roles shows in each of
// them.
KindTab BodiesTab()
{
    return KindTab{QStringLiteral("Inner & Outer Bodies"),
                   QStringLiteral("InnerOuterBodiesTabItem"),
                   {FormParts::BodyListPane("Inner Bodies", "InnerSelectableBodiesListBox", BodyListRole::Inner),
                    FormParts::BodyListPane("Outer Bodies", "OuterSelectableBodiesListBox", BodyListRole::Outer)},
                   2};
}

KindPane AspectsPane()
{
    // The pane is filled by position, so a body list role has to be given to reach the degree list
    // role after it, though this pane lists degrees and not bodies.
    return KindPane{PaneKind::DegreeList, QStringLiteral("Aspects"), QStringLiteral("AspectsNumericDataGrid"),
                    BodyListRole::Single, DegreeListRole::Aspects};
}

StudyFormDescription MundaneAspects()
{
    StudyFormDescription form;
    form.Stem = QStringLiteral("MundaneAspects");
    form.SettingRows = SettingRowKinds::StandardRows();
    // The closing 2 of a tab is not its number of panes: the aspects tab has one pane and still
    // gives 2.
    form.Block = KindBlock{5, true, {BodiesTab(), KindTab{QStringLiteral("Aspects"), QStringLiteral("AspectsTabItem"), {AspectsPane()}, 2}}};
    std::vector<MetricColumn> columns = AspectPairColumns();
    // Follows the 15 pair columns as metric 15, the last of 16, and starts hidden.
    columns.push_back({Measure, Hidden});
    form.Grid = {MetricsOf<MundaneAspectEventFactory>, WithoutEventTypeColumn, std::move(columns)};
    return form;
}

StudyFormDescription AspectHotspots()
{
    StudyFormDescription form;
    form.Stem = QStringLiteral("AspectHotspots");
    form.SettingRows = SettingRowKinds::StandardRows();
    // Added to this form's own rows after the standard ones, so the orb comes last and the other
    // forms here do not get it.
    form.SettingRows.push_back(SettingRowKinds::Row(SettingKind::TransitOrb));
    const KindPane hotspots{PaneKind::DegreeList, QStringLiteral("Hotspot Degrees"), QStringLiteral("HotspotsNumericDataGrid"),
                            BodyListRole::Single, DegreeListRole::HotspotDegrees};
    form.Block = KindBlock{
        5, true,
        {BodiesTab(), KindTab{QStringLiteral("Aspects & Hotspots"), QStringLiteral("AspectsHotspotsTabItem"),
                              {AspectsPane(), hotspots}, 2}}};
    // The hotspot's longitude and sign, then the interval.
    std::vector<MetricColumn> columns = AspectPairColumns();
    // These become metrics 15, 16 and 17, for 18 columns in all. Only the hotspot's sign is shown
    // at first.
    columns.insert(columns.end(), {{Measure, Hidden}, {Sign, Shown}, {Measure, Hidden}});
    form.Grid = {MetricsOf<AspectHotspotEventFactory>, WithoutEventTypeColumn, std::move(columns)};
    return form;
}

// The grid is written out in full because the pair columns do not fit: the Moon and the Sun are
// fixed and need no name column. That gives five columns for the Moon, three for the pair, five
// for the Sun and six for the phase's own details, 19 in all, with the interval at metric 18.
StudyFormDescription LunarPhases()
{
    StudyFormDescription form;
    form.Stem = QStringLiteral("LunarPhases");
    form.SettingRows = SettingRowKinds::StandardRows();
    form.Block = KindBlock{
        15, false,
        {KindTab{QString(), QString(), {KindPane{PaneKind::MoonPhases, QStringLiteral("Moon Phase Types"),
                                                  QStringLiteral("SelectableMoonPhasesListBox")}},
                 1}}};
    // No event-type column: every row is a phase, named in "Phase"; the phase and the Moon's
    // type and name keep only a minimum width and grow to their text.
    form.Grid = {MetricsOf<LunarPhaseEventFactory>,
                 WithoutEventTypeColumn,
                 {
                     {Measure, Hidden},          // Moon longitude
                     {SignNoDirection, Shown},   // Moon sign
                     {Measure, Hidden},          // latitude
                     {Measure, Hidden},          // distance
                     {Measure, Hidden},          // speed
                     {Measure, Hidden},          // cycle angle
                     {WideText, Shown},          // phase
                     {Measure, Shown},           // separation
                     {Measure, Hidden},          // Sun longitude
                     {SignNoDirection, Shown},   // Sun sign
                     {Measure, Hidden},          // latitude
                     {Measure, Hidden},          // distance
                     {Measure, Hidden},          // speed
                     {Measure, Shown},           // illumination
                     {Measure, Shown},           // apparent diameter
                     {Measure, Shown},           // apparent magnitude
                     {WideText, Shown},          // Moon type
                     {WideText, Shown},          // Moon name
                     {Measure, Hidden},          // interval
                 }};
    return form;
}

}  // namespace

// Builds the descriptions anew on each call and returns them by value, so a caller may change its
// copy without touching another's.
std::vector<StudyFormDescription> AspectPhaseForms()
{
    return {MundaneAspects(), AspectHotspots(), LunarPhases()};
}

}  // namespace orbalt
