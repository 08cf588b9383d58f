/*
 * Turns a constant table of single-body study kinds into form descriptions, one for each table
 * entry and in table order. An entry's flags decide which settings rows appear, which grid columns
 * start visible and which controls go without an automation id; the rest of the layout is common
 * to all kinds. Nothing is kept between calls, so each call builds its descriptions afresh.
 */
#include "Views/Forms/SingleBodyForms.h"

#include "events/factories/HeliacalPhenomenonEventFactory.h"
#include "events/factories/LatitudeExtremumEventFactory.h"
#include "events/factories/MaximumElongationEventFactory.h"
#include "events/factories/MundaneStationEventFactory.h"
#include "events/factories/NodalTransitEventFactory.h"
#include "events/factories/SolarLimitTransitEventFactory.h"
#include "events/factories/SpeedExtremumEventFactory.h"
#include "Views/Forms/FormParts.h"
#include "Views/Forms/SettingRowKinds.h"

namespace orbalt {

namespace {

using enum ColumnRole;

// The differences of one single-body kind from the stations form.
struct SingleBodyKind {
    const char* Stem;
    MetricList (*Metrics)(ReferencePlane);
    // The body's sign carries the direction letter (every kind but the stations).
    bool SignWithDirection;
    bool LatitudeShown;
    bool SpeedShown;
    // Passed to StandardRows: false leaves out the "Ref. Plane" row and keeps the other rows in
    // their order.
    bool HasPlaneRow;
    // Names that carry no automation id.
    bool BareEventTypeFilterAndGrid;
    // Picks the columns placed between the six common ones and the closing interval.
    enum class Extra { None, SunAndAngles, Elongation } ExtraColumns;
};

// Entries are filled by position and five of the fields are bools, so two swapped flags still
// compile. SpeedExtrema's true, false, true, true, true reads: direction in the sign, latitude
// hidden, speed shown, plane row present, ids left out.
constexpr SingleBodyKind Kinds[] = {
    {"MundaneStations", MetricsOf<MundaneStationEventFactory>, false, false, false, true, false,
     SingleBodyKind::Extra::None},
    {"NodalTransits", MetricsOf<NodalTransitEventFactory>, true, false, false, true, false, SingleBodyKind::Extra::None},
    {"LatitudeExtrema", MetricsOf<LatitudeExtremumEventFactory>, true, true, false, true, false,
     SingleBodyKind::Extra::None},
    {"SpeedExtrema", MetricsOf<SpeedExtremumEventFactory>, true, false, true, true, true, SingleBodyKind::Extra::None},
    // The solar-limit study is always equatorial: no plane to choose, and the grid shows the
    // declination it crosses.
    {"SolarLimitTransits", MetricsOf<SolarLimitTransitEventFactory>, true, true, false, false, true,
     SingleBodyKind::Extra::None},
    {"HeliacalPhenomenon", MetricsOf<HeliacalPhenomenonEventFactory>, true, true, false, true, false,
     SingleBodyKind::Extra::SunAndAngles},
    {"MaximumElongations", MetricsOf<MaximumElongationEventFactory>, true, false, false, true, false,
     SingleBodyKind::Extra::Elongation},
};

// Body, its longitude, sign, latitude, distance and speed; then the kind's extra metrics and
// the interval.
std::vector<MetricColumn> MetricColumnsOf(const SingleBodyKind& kind)
{
    // Several entries are alike but for their place, so the order carries the meaning: the fourth
    // is the latitude and the sixth the speed.
    std::vector<MetricColumn> columns{
        {BodyName, Shown},
        {Measure, Hidden},
        {kind.SignWithDirection ? Sign : SignNoDirection, Shown},
        {Measure, kind.LatitudeShown},
        {Measure, Hidden},
        {Measure, kind.SpeedShown},
    };
    switch (kind.ExtraColumns) {
    case SingleBodyKind::Extra::None:
        break;
    case SingleBodyKind::Extra::SunAndAngles:
        // The Sun, the ascendant and the descendant: longitude and sign each.
        for (int point = 0; point < 3; ++point) {
            // Three passes add six columns, which makes 13 with the six common ones and the
            // interval; a kind without extras has 7.
            columns.push_back({Measure, Hidden});
            columns.push_back({SignNoDirection, Hidden});
        }
        break;
    case SingleBodyKind::Extra::Elongation:
        columns.push_back({Measure, Shown});
        columns.push_back({Measure, Hidden});
        columns.push_back({SignNoDirection, Shown});
        columns.push_back({Measure, Hidden});
        columns.push_back({Measure, Hidden});
        columns.push_back({Measure, Hidden});
        break;
    }
    // Added after the switch so that the interval stays last whichever extras came before.
    columns.push_back({Measure, Hidden});
    return columns;
}

StudyFormDescription Describe(const SingleBodyKind& kind)
{
    StudyFormDescription form;
    form.Stem = QString::fromLatin1(kind.Stem);
    form.SettingRows = SettingRowKinds::StandardRows(kind.HasPlaneRow);
    form.SettingRows.push_back(SettingRowKinds::Row(SettingKind::EventType));
    form.Block.TopGap = 15;
    form.Block.Tabs.push_back(KindTab{
        QString(),
        QString(),
        {FormParts::BodyListPane("Bodies", "BodiesSelectableBodiesListBox", BodyListRole::Single)},
        1});
    // "EventTypeDropdown" has to match the control name that SettingRowKinds gives the event-type
    // row added above.
    if (kind.BareEventTypeFilterAndGrid)
        form.WithoutAutomationId = {QStringLiteral("EventTypeDropdown"), QStringLiteral("EventFilterEditor"),
                                    QStringLiteral("EventsDataGrid")};
    // The metrics function is stored, not called: no reference plane is chosen yet at this point.
    form.Grid = {kind.Metrics, WithEventTypeColumn, MetricColumnsOf(kind)};
    return form;
}

}  // namespace

std::vector<StudyFormDescription> SingleBodyForms()
{
    std::vector<StudyFormDescription> forms;
    for (const SingleBodyKind& kind : Kinds)
        forms.push_back(Describe(kind));
    return forms;
}

}  // namespace orbalt
