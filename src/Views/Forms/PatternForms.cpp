#include "Views/Forms/PatternForms.h"

#include "events/factories/GrandTrineActivationEventFactory.h"
#include "events/factories/GrandTrineEventFactory.h"
#include "events/factories/StelliumActivationEventFactory.h"
#include "events/factories/StelliumEventFactory.h"
#include "events/factories/TSquareActivationEventFactory.h"
#include "events/factories/TSquareEventFactory.h"
#include "events/factories/YodActivationEventFactory.h"
#include "events/factories/YodEventFactory.h"
#include "Views/Forms/FormParts.h"
#include "Views/Forms/SettingRowKinds.h"

namespace orbalt {

namespace {

// What sets one figure kind apart from the others of its family.
struct PatternKind {
    const char* Stem;
    MetricList (*Metrics)(ReferencePlane);
    // The activations of a natal chart: tabbed settings and a fourth list, of natal bodies.
    bool Activation;
    // The orb box, the two tabs, the filter editor and the grid carry no automation id.
    bool BareOrbTabsFilterAndGrid;
};

constexpr PatternKind PatternKinds[] = {
    {"GrandTrines", MetricsOf<GrandTrineEventFactory>, false, false},
    {"Stelliums", MetricsOf<StelliumEventFactory>, false, true},
    {"TSquares", MetricsOf<TSquareEventFactory>, false, true},
    {"Yods", MetricsOf<YodEventFactory>, false, true},
    {"GrandTrineActivations", MetricsOf<GrandTrineActivationEventFactory>, true, false},
    {"StelliumActivations", MetricsOf<StelliumActivationEventFactory>, true, false},
    {"TSquareActivations", MetricsOf<TSquareActivationEventFactory>, true, false},
    {"YodActivations", MetricsOf<YodActivationEventFactory>, true, false},
};

// Each body of the figure followed by its separation from the next (the third's from the
// first), the natal body of an activation, then the interval.
std::vector<MetricColumn> PatternColumns(bool activation)
{
    using enum ColumnRole;
    std::vector<MetricColumn> columns;
    for (int body = 0; body < 3; ++body) {
        FormParts::AppendBodyColumns(columns);
        columns.push_back({Measure, Shown});
    }
    if (activation)
        FormParts::AppendBodyColumns(columns);
    columns.push_back({Measure, Hidden});
    return columns;
}

// "Study Name" to "End Date", then the aspect orb; the lists of the figure's bodies on two tabs.
void DescribeFigures(StudyFormDescription& form)
{
    form.SettingRows = SettingRowKinds::StandardRows();
    form.SettingRows.push_back(
        SettingRowKinds::Row(SettingKind::AspectOrb, QStringLiteral("PatternOrbNumericTextBox")));
    form.Block = KindBlock{
        5,
        true,
        {KindTab{QStringLiteral("Inner & Middle Bodies"),
                 QStringLiteral("InnerAndMiddleBodiesTabItem"),
                 {FormParts::BodyListPane("Inner Bodies", "InnerSelectableBodiesListBox", BodyListRole::Inner),
                  FormParts::BodyListPane("Middle Bodies", "MiddleSelectableBodiesListBox", BodyListRole::Middle)},
                 2},
         // The outer list fills its tab alone.
         KindTab{QStringLiteral("Outer Bodies"),
                 QStringLiteral("OuterBodiesTabItem"),
                 {FormParts::BodyListPane("Outer Bodies", "OuterSelectableBodiesListBox", BodyListRole::Outer)},
                 1}}};
}

// "Study Name" above the "Ephemeris" tab (with the aspect orb) and the "Natal Data" tab (with
// the transit orb); the three lists of the figure and the natal list on two tabs.
void DescribeActivations(StudyFormDescription& form)
{
    form.SettingRows = {SettingRowKinds::Row(SettingKind::StudyName)};
    std::vector<SettingRow> ephemeris = SettingRowKinds::EphemerisRows();
    ephemeris.push_back(SettingRowKinds::Row(SettingKind::AspectOrb));
    form.SettingTabs = {
        {QStringLiteral("Ephemeris"), QStringLiteral("EphemerisSettingsTabItem"), std::move(ephemeris)},
        {QStringLiteral("Natal Data"),
         QStringLiteral("NatalDataTabItem"),
         {SettingRowKinds::Row(SettingKind::NatalRecord), SettingRowKinds::Row(SettingKind::NatalDate),
          SettingRowKinds::Row(SettingKind::NatalTime), SettingRowKinds::Row(SettingKind::TransitOrb)}},
    };
    form.Block = KindBlock{
        5,
        true,
        {KindTab{QStringLiteral("Inner & Middle Bodies"),
                 QStringLiteral("BodiesTabItem"),
                 {FormParts::BodyListPane("Inner Bodies", "InnerBodiesSelectableBodiesListBox", BodyListRole::Inner),
                  FormParts::BodyListPane("Middle Bodies", "MiddleBodiesSelectableBodiesListBox", BodyListRole::Middle)},
                 2},
         KindTab{QStringLiteral("Outer & Natal Bodies"),
                 QStringLiteral("OuterNatalBodiesTabItem"),
                 {FormParts::BodyListPane("Outer Bodies", "OuterBodiesSelectableBodiesListBox", BodyListRole::Outer),
                  FormParts::BodyListPane("Natal Bodies", "NatalBodiesSelectableBodiesListBox", BodyListRole::Natal)},
                 2}}};
}

StudyFormDescription DescribePattern(const PatternKind& kind)
{
    StudyFormDescription form;
    form.Stem = QString::fromLatin1(kind.Stem);
    if (kind.Activation)
        DescribeActivations(form);
    else
        DescribeFigures(form);
    if (kind.BareOrbTabsFilterAndGrid)
        form.WithoutAutomationId = {QStringLiteral("PatternOrbNumericTextBox"), QStringLiteral("InnerAndMiddleBodiesTabItem"),
                                    QStringLiteral("OuterBodiesTabItem"), QStringLiteral("EventFilterEditor"),
                                    QStringLiteral("EventsDataGrid")};
    form.Grid = {kind.Metrics, WithoutEventTypeColumn, PatternColumns(kind.Activation)};
    return form;
}

}  // namespace

std::vector<StudyFormDescription> PatternForms()
{
    std::vector<StudyFormDescription> forms;
    for (const PatternKind& kind : PatternKinds)
        forms.push_back(DescribePattern(kind));
    return forms;
}

}  // namespace orbalt
