#include "Views/Forms/EclipseForms.h"

#include "events/factories/LunarEclipseActivationEventFactory.h"
#include "events/factories/LunarEclipseEventFactory.h"
#include "events/factories/LunarEclipseHotspotEventFactory.h"
#include "events/factories/SolarEclipseActivationEventFactory.h"
#include "events/factories/SolarEclipseEventFactory.h"
#include "events/factories/SolarEclipseHotspotEventFactory.h"
#include "Views/Forms/FormParts.h"
#include "Views/Forms/SettingRowKinds.h"

namespace orbalt {

namespace {

enum class EclipseFamily { Plain, Hotspots, Activations };

// One eclipse kind: its family, which eclipses it lists, and the names its form gives its
// controls (the solar and lunar twins name some of theirs differently).
struct EclipseFormKind {
    const char* Stem;
    EclipseFamily Family;
    PaneKind Types;
    MetricList (*Metrics)(ReferencePlane);
    // Empty where the stem gives the name or the control keeps its own.
    const char* RootName;
    const char* TypeListName;
    const char* AspectsTabName;
    const char* AspectsListName;
    const char* NatalListName;
    // The solar hotspots and activations forms leave some of their controls without an
    // automation id; the lunar twins give every named control one.
    bool SomeWithoutAutomationId;
};

constexpr EclipseFormKind EclipseKinds[] = {
    {"SolarEclipses", EclipseFamily::Plain, PaneKind::SolarEclipseTypes, MetricsOf<SolarEclipseEventFactory>, "", "",
     "", "", "", false},
    {"LunarEclipses", EclipseFamily::Plain, PaneKind::LunarEclipseTypes, MetricsOf<LunarEclipseEventFactory>, "", "",
     "", "", "", false},
    {"SolarEclipseHotspots", EclipseFamily::Hotspots, PaneKind::SolarEclipseTypes,
     MetricsOf<SolarEclipseHotspotEventFactory>, "", "EclipseTypesSelectableListBox", "", "", "", true},
    {"LunarEclipseHotspots", EclipseFamily::Hotspots, PaneKind::LunarEclipseTypes,
     MetricsOf<LunarEclipseHotspotEventFactory>, "", "EclipseTypesSelectableListBox", "", "", "", false},
    {"SolarEclipseActivations", EclipseFamily::Activations, PaneKind::SolarEclipseTypes,
     MetricsOf<SolarEclipseActivationEventFactory>, "SolarActivationsStudyViewControl",
     "EclipseTypesSelectableSolarEclipseTypesListBox", "AspectsNatalBodiesTabItem", "TransitingAspectsNumericDataGrid",
     "NatalBodiesSelectableBodiesListBox", true},
    {"LunarEclipseActivations", EclipseFamily::Activations, PaneKind::LunarEclipseTypes,
     MetricsOf<LunarEclipseActivationEventFactory>, "", "EclipseTypesSelectableBodiesListBox",
     "AspectsAndNatalBodiesTabItem", "AspectsNumericDataGrid", "NatalSelectableBodiesListBox", false},
};

QString EclipseText(const char* text) { return QString::fromLatin1(text); }

KindPane EclipseTypesPane(const EclipseFormKind& kind)
{
    return KindPane{kind.Types, QStringLiteral("Eclipse Types"), EclipseText(kind.TypeListName)};
}

// The eclipse's type, Saros series and member number, its position and sign, its latitude.
// The plain and activation kinds give the type a minimum width only and the Saros numbers
// their narrow left-aligned cells; the hotspot kinds size the type as a body's name and the
// Saros numbers as right-aligned measures.
std::vector<MetricColumn> EclipsePointColumns(EclipseFamily family)
{
    using enum ColumnRole;
    const bool hotspots = family == EclipseFamily::Hotspots;
    const ColumnRole saros = hotspots ? Measure : SarosSeries;
    return {{hotspots ? BodyName : EclipseType, Shown},
            {saros, Shown},
            {saros, Shown},
            {Measure, Hidden},
            {SignNoDirection, Shown},
            {Measure, Hidden}};
}

std::vector<MetricColumn> EclipseMetricColumns(EclipseFamily family)
{
    using enum ColumnRole;
    std::vector<MetricColumn> columns = EclipsePointColumns(family);
    switch (family) {
    case EclipseFamily::Plain:
        break;
    case EclipseFamily::Hotspots:
        // The hotspot's longitude and sign.
        columns.insert(columns.end(), {{Measure, Hidden}, {SignNoDirection, Shown}});
        break;
    case EclipseFamily::Activations:
        // Cycle angle, phase and separation; the natal body's name, position, sign, latitude,
        // distance and speed.
        columns.insert(columns.end(), {{Measure, Hidden},
                                       {Phase, Shown},
                                       {Measure, Shown},
                                       {BodyName, Shown},
                                       {Measure, Hidden},
                                       {Sign, Shown},
                                       {Measure, Hidden},
                                       {Measure, Hidden},
                                       {Measure, Hidden}});
        break;
    }
    columns.push_back({Measure, Hidden});
    return columns;
}

// The plain variant: the eclipse types alone under the settings, as wide as the panel.
void DescribePlain(const EclipseFormKind& kind, StudyFormDescription& form)
{
    form.SettingRows = SettingRowKinds::StandardRows();
    form.Block = KindBlock{15, false, {KindTab{QString(), QString(), {EclipseTypesPane(kind)}, 1}}};
}

// The transit orb under the settings; the eclipse types and the hotspot degrees side by side.
void DescribeHotspots(const EclipseFormKind& kind, StudyFormDescription& form)
{
    form.SettingRows = SettingRowKinds::StandardRows();
    form.SettingRows.push_back(SettingRowKinds::Row(SettingKind::TransitOrb));
    const KindPane hotspots{PaneKind::DegreeList, QStringLiteral("Hotspot Degrees"),
                            QStringLiteral("HotspotsNumericDataGrid"), BodyListRole::Single,
                            DegreeListRole::HotspotDegrees};
    form.Block = KindBlock{15, false, {KindTab{QString(), QString(), {EclipseTypesPane(kind), hotspots}, 2}}};
    if (kind.SomeWithoutAutomationId)
        form.WithoutAutomationId = {QStringLiteral("TransitOrbNumericTextBox"), EclipseText(kind.TypeListName),
                                    QStringLiteral("EventFilterEditor"), QStringLiteral("EventsDataGrid")};
}

// "Study Name" above the "Ephemeris" and "Natal Data" tabs; the eclipse types on one tab of
// the lists' tab control, the aspects and the natal bodies on the other.
void DescribeActivations(const EclipseFormKind& kind, StudyFormDescription& form)
{
    form.RootControlName = EclipseText(kind.RootName);
    form.SettingRows = {SettingRowKinds::Row(SettingKind::StudyName)};
    form.SettingTabs = {
        {QStringLiteral("Ephemeris"), QStringLiteral("EphemerisSettingsTabItem"), SettingRowKinds::EphemerisRows()},
        {QStringLiteral("Natal Data"), QStringLiteral("NatalDataTabItem"),
         {SettingRowKinds::Row(SettingKind::NatalRecord), SettingRowKinds::Row(SettingKind::NatalDate),
          SettingRowKinds::Row(SettingKind::NatalTime), SettingRowKinds::Row(SettingKind::TransitOrb)}},
    };
    const KindPane aspects{PaneKind::DegreeList, QStringLiteral("Transiting Aspects"), EclipseText(kind.AspectsListName),
                           BodyListRole::Single, DegreeListRole::Aspects};
    const KindPane natalBodies = FormParts::BodyListPane("Natal Bodies", kind.NatalListName, BodyListRole::Natal);
    form.Block = KindBlock{
        5, true,
        {KindTab{QStringLiteral("Eclipse Types"), QStringLiteral("EclipseTypesTabItem"), {EclipseTypesPane(kind)}, 1},
         KindTab{QStringLiteral("Aspects & Natal Bodies"), EclipseText(kind.AspectsTabName), {aspects, natalBodies}, 2}}};
    if (kind.SomeWithoutAutomationId)
        form.WithoutAutomationId = {QStringLiteral("EphemerisSettingsTabItem"),
                                    QStringLiteral("NatalDataTabItem"),
                                    QStringLiteral("NatalDateBoxPicker"),
                                    QStringLiteral("NatalTimeBoxPicker"),
                                    QStringLiteral("TransitOrbNumericTextBox"),
                                    QStringLiteral("EclipseTypesTabItem"),
                                    EclipseText(kind.TypeListName),
                                    EclipseText(kind.AspectsTabName),
                                    QStringLiteral("EventFilterEditor"),
                                    QStringLiteral("EventsDataGrid")};
}

StudyFormDescription DescribeEclipseKind(const EclipseFormKind& kind)
{
    StudyFormDescription form;
    form.Stem = EclipseText(kind.Stem);
    switch (kind.Family) {
    case EclipseFamily::Plain:
        DescribePlain(kind, form);
        break;
    case EclipseFamily::Hotspots:
        DescribeHotspots(kind, form);
        break;
    case EclipseFamily::Activations:
        DescribeActivations(kind, form);
        break;
    }
    // No event-type column: the eclipse's own type is the first metric.
    form.Grid = {kind.Metrics, WithoutEventTypeColumn, EclipseMetricColumns(kind.Family)};
    return form;
}

}  // namespace

std::vector<StudyFormDescription> EclipseForms()
{
    std::vector<StudyFormDescription> forms;
    for (const EclipseFormKind& kind : EclipseKinds)
        forms.push_back(DescribeEclipseKind(kind));
    return forms;
}

}  // namespace orbalt
