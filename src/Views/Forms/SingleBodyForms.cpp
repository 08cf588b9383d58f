#include "Views/Forms/SingleBodyForms.h"

namespace orbalt {

namespace {

using enum ColumnRole;

// The differences of one single-body kind from the stations form.
struct SingleBodyKind {
    const char* Stem;
    // The body's sign carries the direction letter (every kind but the stations).
    bool SignWithDirection;
    bool LatitudeShown;
    bool SpeedShown;
    bool HasPlaneRow;
    // Names that carry no automation id.
    bool BareEventTypeFilterAndGrid;
    enum class Extra { None, SunAndAngles, Elongation } ExtraColumns;
};

constexpr SingleBodyKind Kinds[] = {
    {"MundaneStations", false, false, false, true, false, SingleBodyKind::Extra::None},
    {"NodalTransits", true, false, false, true, false, SingleBodyKind::Extra::None},
    {"LatitudeExtrema", true, true, false, true, false, SingleBodyKind::Extra::None},
    {"SpeedExtrema", true, false, true, true, true, SingleBodyKind::Extra::None},
    // The solar-limit study is always equatorial: no plane to choose, and the grid shows the
    // declination it crosses.
    {"SolarLimitTransits", true, true, false, false, true, SingleBodyKind::Extra::None},
    {"HeliacalPhenomenon", true, true, false, true, false, SingleBodyKind::Extra::SunAndAngles},
    {"MaximumElongations", true, false, false, true, false, SingleBodyKind::Extra::Elongation},
};

std::vector<SettingRow> SettingRowsOf(const SingleBodyKind& kind)
{
    std::vector<SettingRow> rows = StandardSettingRows(kind.HasPlaneRow);
    rows.push_back({SettingKind::EventType, QStringLiteral("Event Type"), QStringLiteral("EventTypeDropdown")});
    return rows;
}

std::vector<StudyFormColumn> ColumnsOf(const SingleBodyKind& kind)
{
    using Column = StudyFormColumn;
    std::vector<Column> columns{
        Column::DateTime(),
        Column::EventTypeName(),
        Column::Metric(0, "Body", BodyName, true),
        Column::Metric(1, "Body Longitude", "Body Right Asc", Measure, false),
        Column::Metric(2, "Body Sign", kind.SignWithDirection ? Sign : SignNoDirection, true),
        Column::Metric(3, "Body Latitude", "Body Declination", Measure, kind.LatitudeShown),
        Column::Metric(4, "Body Distance", Measure, false),
        Column::Metric(5, "Body Speed", Measure, kind.SpeedShown),
    };
    int next = 6;
    switch (kind.ExtraColumns) {
    case SingleBodyKind::Extra::None:
        break;
    case SingleBodyKind::Extra::SunAndAngles:
        for (const char* point : {"Sun", "Ascendant", "Descendant"}) {
            const QString name = QString::fromLatin1(point);
            columns.push_back(Column::Metric(next++, name + " Longitude", name + " Right Asc", Measure, false));
            columns.push_back(Column::Metric(next++, name + " Sign", SignNoDirection, false));
        }
        break;
    case SingleBodyKind::Extra::Elongation:
        columns.push_back(Column::Metric(next++, "Elongation", Measure, true));
        columns.push_back(Column::Metric(next++, "Sun Longitude", "Sun Right Asc", Measure, false));
        columns.push_back(Column::Metric(next++, "Sun Sign", SignNoDirection, true));
        columns.push_back(Column::Metric(next++, "Sun Latitude", "Sun Declination", Measure, false));
        columns.push_back(Column::Metric(next++, "Sun Distance", Measure, false));
        columns.push_back(Column::Metric(next++, "Sun Speed", Measure, false));
        break;
    }
    columns.push_back(Column::Metric(next, "Event Interval", Measure, false));
    return columns;
}

StudyFormDescription Describe(const SingleBodyKind& kind)
{
    StudyFormDescription form;
    form.Stem = QString::fromLatin1(kind.Stem);
    form.SettingRows = SettingRowsOf(kind);
    form.Block.TopGap = 15;
    form.Block.Tabs.push_back(KindTab{
        QString(), QString(), 0,
        {KindPane{PaneKind::BodyList, QStringLiteral("Bodies"), QStringLiteral("BodiesSelectableBodiesListBox"),
                  BodyListRole::Single}},
        1});
    if (kind.BareEventTypeFilterAndGrid)
        form.WithoutAutomationId = {QStringLiteral("EventTypeDropdown"), QStringLiteral("EventFilterEditor"),
                                    QStringLiteral("EventsDataGrid")};
    form.Columns = ColumnsOf(kind);
    return form;
}

}  // namespace

std::vector<SettingRow> StandardSettingRows(bool withReferencePlane)
{
    std::vector<SettingRow> rows{
        {SettingKind::StudyName, QStringLiteral("Study Name"), QStringLiteral("StudyNameTextBox")},
        {SettingKind::Location, QStringLiteral("Location"), QStringLiteral("LocationDropdown")},
        {SettingKind::Zodiac, QStringLiteral("Zodiac"), QStringLiteral("ZodiacDropdown")},
        {SettingKind::CoordinateOrigin, QStringLiteral("Coord. Origin"), QStringLiteral("CoordinateOriginDropdown")},
    };
    if (withReferencePlane)
        rows.push_back({SettingKind::ReferencePlane, QStringLiteral("Ref. Plane"), QStringLiteral("ReferencePlaneDropdown")});
    rows.push_back({SettingKind::StartDate, QStringLiteral("Start Date"), QStringLiteral("StartDateBoxPicker")});
    rows.push_back({SettingKind::EndDate, QStringLiteral("End Date"), QStringLiteral("EndDateBoxPicker")});
    return rows;
}

std::vector<StudyFormDescription> SingleBodyForms()
{
    std::vector<StudyFormDescription> forms;
    for (const SingleBodyKind& kind : Kinds)
        forms.push_back(Describe(kind));
    return forms;
}

}  // namespace orbalt
