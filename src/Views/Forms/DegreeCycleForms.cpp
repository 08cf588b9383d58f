#include "Views/Forms/DegreeCycleForms.h"

#include "events/factories/HotspotTransitEventFactory.h"
#include "events/factories/InferiorPlanetaryCycleEventFactory.h"
#include "events/factories/MundaneArcEventFactory.h"
#include "events/factories/RetrogradeCycleEventFactory.h"
#include "events/factories/SignIngressEventFactory.h"
#include "events/factories/StationHotspotEventFactory.h"
#include "events/factories/SuperiorPlanetaryCycleEventFactory.h"
#include "Views/Forms/FormParts.h"
#include "Views/Forms/SettingRowKinds.h"

namespace orbalt {

namespace {

KindPane SingleBodiesPane()
{
    return FormParts::BodyListPane("Bodies", "BodiesSelectableBodiesListBox", BodyListRole::Single);
}

// The body list alone, filling the space under the settings.
KindBlock SingleBodiesBlock()
{
    return KindBlock{15, false, {KindTab{QString(), QString(), {SingleBodiesPane()}, 1}}};
}

// The body list and an angle list sharing the width, 15 px apart.
KindBlock BodiesAndAnglesBlock(DegreeListRole role, const char* header, const char* controlName)
{
    const KindPane angles{PaneKind::DegreeList, QString::fromLatin1(header), QString::fromLatin1(controlName),
                          BodyListRole::Single, role};
    return KindBlock{15, false, {KindTab{QString(), QString(), {SingleBodiesPane(), angles}, 2}}};
}

// Body, its longitude, sign, latitude, distance and speed: the body's sign shown with or
// without its direction letter, and the longitude shown where the kind says.
std::vector<MetricColumn> SingleBodyColumns(ColumnRole signRole, bool longitudeShown = Hidden)
{
    using enum ColumnRole;
    return {{BodyName, Shown}, {Measure, longitudeShown}, {signRole, Shown},
            {Measure, Hidden}, {Measure, Hidden},         {Measure, Hidden}};
}

StudyFormDescription SignIngressesForm()
{
    using enum ColumnRole;
    StudyFormDescription form;
    form.Stem = QStringLiteral("SignIngresses");
    form.SettingRows = SettingRowKinds::StandardRows();
    form.Block = SingleBodiesBlock();
    // The sign entered carries the direction letter; the body's own sign does not.
    std::vector<MetricColumn> columns = SingleBodyColumns(SignNoDirection);
    columns.insert(columns.end(), {{Measure, Hidden}, {Sign, Shown}, {Measure, Hidden}});
    form.Grid = {MetricsOf<SignIngressEventFactory>, WithoutEventTypeColumn, std::move(columns)};
    return form;
}

StudyFormDescription HotspotTransitsForm()
{
    using enum ColumnRole;
    StudyFormDescription form;
    form.Stem = QStringLiteral("HotspotTransits");
    form.SettingRows = SettingRowKinds::StandardRows();
    form.Block = BodiesAndAnglesBlock(DegreeListRole::HotspotDegrees, "Hotspot Degrees", "HotspotsNumericDataGrid");
    // The hotspot's longitude and sign, then the interval.
    std::vector<MetricColumn> columns = SingleBodyColumns(Sign);
    columns.insert(columns.end(), {{Measure, Hidden}, {Sign, Shown}, {Measure, Hidden}});
    form.Grid = {MetricsOf<HotspotTransitEventFactory>, WithoutEventTypeColumn, std::move(columns)};
    return form;
}

StudyFormDescription StationHotspotsForm()
{
    using enum ColumnRole;
    StudyFormDescription form;
    form.Stem = QStringLiteral("StationHotspots");
    form.SettingRows = SettingRowKinds::StandardRows();
    form.SettingRows.push_back(SettingRowKinds::Row(SettingKind::TransitOrb));
    form.SettingRows.push_back(SettingRowKinds::Row(SettingKind::EventType));
    form.Block = BodiesAndAnglesBlock(DegreeListRole::HotspotDegrees, "Hotspot Degrees", "HotspotsNumericDataGrid");
    form.WithoutAutomationId = {QStringLiteral("TransitOrbNumericTextBox"), QStringLiteral("EventTypeDropdown"),
                                QStringLiteral("EventFilterEditor"), QStringLiteral("EventsDataGrid")};
    // The hotspot's longitude and sign, the separation from it, then the interval.
    std::vector<MetricColumn> columns = SingleBodyColumns(Sign);
    columns.insert(columns.end(), {{Measure, Hidden}, {Sign, Shown}, {Measure, Hidden}, {Measure, Hidden}});
    form.Grid = {MetricsOf<StationHotspotEventFactory>, WithEventTypeColumn, std::move(columns)};
    return form;
}

StudyFormDescription MundaneArcsForm()
{
    using enum ColumnRole;
    StudyFormDescription form;
    form.Stem = QStringLiteral("MundaneArcs");
    // The travel is counted from the start time of the start date.
    form.SettingRows = {SettingRowKinds::Row(SettingKind::StudyName),      SettingRowKinds::Row(SettingKind::Location),
                        SettingRowKinds::Row(SettingKind::Zodiac),         SettingRowKinds::Row(SettingKind::CoordinateOrigin),
                        SettingRowKinds::Row(SettingKind::ReferencePlane), SettingRowKinds::Row(SettingKind::StartDate),
                        SettingRowKinds::Row(SettingKind::StartTime),      SettingRowKinds::Row(SettingKind::EndDate)};
    form.Block = BodiesAndAnglesBlock(DegreeListRole::Arcs, "Arcs", "ArcsNumericDataGrid");
    // The arc, its factor and the multiple reached; factor and multiple have widths of their own.
    std::vector<MetricColumn> columns = SingleBodyColumns(Sign, Shown);
    columns.insert(columns.end(),
                   {{Measure, Shown}, {Measure, Shown, 63, 95}, {Measure, Shown, 80, 150}, {Measure, Hidden}});
    form.Grid = {MetricsOf<MundaneArcEventFactory>, WithoutEventTypeColumn, std::move(columns)};
    return form;
}

// One phase of a retrograde cycle: its longitude, sign and latitude.
void AppendCyclePlace(std::vector<MetricColumn>& columns, ColumnRole signRole, bool signShown)
{
    using enum ColumnRole;
    columns.insert(columns.end(), {{Measure, Hidden}, {signRole, signShown}, {Measure, Hidden}});
}

StudyFormDescription RetrogradeCyclesForm()
{
    using enum ColumnRole;
    StudyFormDescription form;
    form.Stem = QStringLiteral("RetrogradeCycles");
    form.SettingRows = SettingRowKinds::StandardRows();
    form.Block = SingleBodiesBlock();
    form.WithoutAutomationId = {QStringLiteral("EventFilterEditor"), QStringLiteral("EventsDataGrid")};
    // The row's own time is the entry into the shadow; the stations and the exit from the
    // shadow have their times, places and the periods between them.
    std::vector<MetricColumn> columns{{BodyName, Shown}};
    AppendCyclePlace(columns, SignNoDirection, Hidden);
    columns.insert(columns.end(), {{RetrogradePeriod, Shown}, {DateTime, Shown}});
    AppendCyclePlace(columns, SignNoDirection, Shown);
    columns.insert(columns.end(), {{RetrogradePeriod, Shown}, {DateTime, Shown}});
    AppendCyclePlace(columns, SignNoDirection, Shown);
    columns.insert(columns.end(), {{RetrogradePeriod, Shown}, {DateTime, Shown}});
    AppendCyclePlace(columns, Sign, Hidden);
    columns.push_back({Measure, Hidden});
    form.Grid = {MetricsOf<RetrogradeCycleEventFactory>, WithoutEventTypeColumn, std::move(columns)};
    return form;
}

// A planetary cycle: the retrograde station (the row's own time), the first meeting with the
// Sun, the direct station and the second meeting, each with its place and sign and the
// periods before and after each meeting. The stations' signs carry no direction letter.
std::vector<MetricColumn> PlanetaryCycleColumns()
{
    using enum ColumnRole;
    return {
        {BodyName, Shown},
        {Measure, Hidden},          // retrograde station
        {SignNoDirection, Shown},
        {RetrogradePeriod, Shown},  // before the first meeting
        {DateTime, Shown},          // first meeting
        {Measure, Hidden},
        {Sign, Shown},
        {RetrogradePeriod, Shown},  // after it
        {DateTime, Shown},          // direct station
        {Measure, Hidden},
        {SignNoDirection, Shown},
        {RetrogradePeriod, Shown},  // before the second meeting
        {DateTime, Shown},          // second meeting
        {Measure, Hidden},
        {Sign, Shown},
        {RetrogradePeriod, Shown},  // after it
        {Measure, Hidden},          // interval
    };
}

StudyFormDescription InferiorPlanetaryCyclesForm()
{
    StudyFormDescription form;
    form.Stem = QStringLiteral("InferiorPlanetaryCycles");
    form.SettingRows = SettingRowKinds::StandardRows();
    form.Block = SingleBodiesBlock();
    form.Grid = {MetricsOf<InferiorPlanetaryCycleEventFactory>, WithoutEventTypeColumn, PlanetaryCycleColumns()};
    return form;
}

StudyFormDescription SuperiorPlanetaryCyclesForm()
{
    StudyFormDescription form;
    form.Stem = QStringLiteral("SuperiorPlanetaryCycles");
    form.SettingRows = SettingRowKinds::StandardRows();
    form.Block = SingleBodiesBlock();
    form.WithoutAutomationId = {QStringLiteral("EventFilterEditor"), QStringLiteral("EventsDataGrid")};
    form.Grid = {MetricsOf<SuperiorPlanetaryCycleEventFactory>, WithoutEventTypeColumn, PlanetaryCycleColumns()};
    return form;
}

}  // namespace

std::vector<StudyFormDescription> DegreeCycleForms()
{
    return {SignIngressesForm(),    HotspotTransitsForm(),         StationHotspotsForm(),
            MundaneArcsForm(),      RetrogradeCyclesForm(),        InferiorPlanetaryCyclesForm(),
            SuperiorPlanetaryCyclesForm()};
}

}  // namespace orbalt
