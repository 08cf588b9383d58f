#include "Views/Forms/AspectPhaseForms.h"

#include "Views/Forms/SingleBodyForms.h"

namespace orbalt {

namespace {

using enum ColumnRole;
using Column = StudyFormColumn;

// The six columns of one body of an aspect pair, from metric `first`: name, position, sign,
// latitude, distance, speed.
void AppendBodyColumns(std::vector<Column>& columns, int first, const QString& prefix)
{
    columns.push_back(Column::Metric(first, prefix, BodyName, true));
    columns.push_back(Column::Metric(first + 1, prefix + " Longitude", prefix + " Right Asc", Measure, false));
    columns.push_back(Column::Metric(first + 2, prefix + " Sign", Sign, true));
    columns.push_back(Column::Metric(first + 3, prefix + " Latitude", prefix + " Declination", Measure, false));
    columns.push_back(Column::Metric(first + 4, prefix + " Distance", Measure, false));
    columns.push_back(Column::Metric(first + 5, prefix + " Speed", Measure, false));
}

// Inner body, the pair's cycle angle, phase and separation, outer body: metrics 0 to 14.
std::vector<Column> AspectPairColumns()
{
    std::vector<Column> columns{Column::DateTime()};
    AppendBodyColumns(columns, 0, QStringLiteral("Inner Body"));
    columns.push_back(Column::Metric(6, "Cycle Angle", Measure, false));
    columns.push_back(Column::Metric(7, "Phase", Phase, true));
    columns.push_back(Column::Metric(8, "Separation", Measure, true));
    AppendBodyColumns(columns, 9, QStringLiteral("Outer Body"));
    return columns;
}

KindTab BodiesTab()
{
    return KindTab{QStringLiteral("Inner & Outer Bodies"),
                   QStringLiteral("InnerOuterBodiesTabItem"),
                   0,
                   {KindPane{PaneKind::BodyList, QStringLiteral("Inner Bodies"), QStringLiteral("InnerSelectableBodiesListBox"),
                             BodyListRole::Inner},
                    KindPane{PaneKind::BodyList, QStringLiteral("Outer Bodies"), QStringLiteral("OuterSelectableBodiesListBox"),
                             BodyListRole::Outer}},
                   2};
}

KindPane AspectsPane()
{
    return KindPane{PaneKind::DegreeList, QStringLiteral("Aspects"), QStringLiteral("AspectsNumericDataGrid"),
                    BodyListRole::Single, DegreeListRole::Aspects};
}

StudyFormDescription MundaneAspects()
{
    StudyFormDescription form;
    form.Stem = QStringLiteral("MundaneAspects");
    form.SettingRows = StandardSettingRows();
    form.Block = KindBlock{5, true, {BodiesTab(), KindTab{QStringLiteral("Aspects"), QStringLiteral("AspectsTabItem"), 15, {AspectsPane()}, 2}}};
    form.Columns = AspectPairColumns();
    form.Columns.push_back(Column::Metric(15, "Event Interval", Measure, false));
    return form;
}

StudyFormDescription AspectHotspots()
{
    StudyFormDescription form;
    form.Stem = QStringLiteral("AspectHotspots");
    form.SettingRows = StandardSettingRows();
    form.SettingRows.push_back({SettingKind::TransitOrb, QStringLiteral("Transit Orb"), QStringLiteral("TransitOrbNumericTextBox")});
    const KindPane hotspots{PaneKind::DegreeList, QStringLiteral("Hotspot Degrees"), QStringLiteral("HotspotsNumericDataGrid"),
                            BodyListRole::Single, DegreeListRole::HotspotDegrees};
    form.Block = KindBlock{
        5, true,
        {BodiesTab(), KindTab{QStringLiteral("Aspects & Hotspots"), QStringLiteral("AspectsHotspotsTabItem"), 15,
                              {AspectsPane(), hotspots}, 2}}};
    form.LayoutButtonTopRight = true;
    form.Columns = AspectPairColumns();
    form.Columns.push_back(Column::Metric(15, "Hotspot Longitude", "Hotspot Right Asc", Measure, false));
    form.Columns.push_back(Column::Metric(16, "Hotspot Sign", Sign, true));
    form.Columns.push_back(Column::Metric(17, "Event Interval", Measure, false));
    return form;
}

StudyFormDescription LunarPhases()
{
    StudyFormDescription form;
    form.Stem = QStringLiteral("LunarPhases");
    form.SettingRows = StandardSettingRows();
    form.Block = KindBlock{
        15, false,
        {KindTab{QString(), QString(), 0,
                 {KindPane{PaneKind::TypeSelections, QStringLiteral("Moon Phase Types"), QStringLiteral("SelectableMoonPhasesListBox")}},
                 1}}};
    // No event-type column: every row is a phase, named in "Phase"; the phase and the Moon's
    // type and name keep only a minimum width and grow to their text.
    std::vector<Column>& columns = form.Columns;
    columns.push_back(Column::DateTime());
    columns.push_back(Column::Metric(0, "Moon Longitude", "Moon Right Asc", Measure, false));
    columns.push_back(Column::Metric(1, "Moon Sign", SignNoDirection, true));
    columns.push_back(Column::Metric(2, "Moon Latitude", "Moon Declination", Measure, false));
    columns.push_back(Column::Metric(3, "Moon Distance", Measure, false));
    columns.push_back(Column::Metric(4, "Moon Speed", Measure, false));
    columns.push_back(Column::Metric(5, "Cycle Angle", Measure, false));
    columns.push_back(Column::Metric(6, "Phase", WideText, true));
    columns.push_back(Column::Metric(7, "Separation", Measure, true));
    columns.push_back(Column::Metric(8, "Sun Longitude", "Sun Right Asc", Measure, false));
    columns.push_back(Column::Metric(9, "Sun Sign", SignNoDirection, true));
    columns.push_back(Column::Metric(10, "Sun Latitude", "Sun Declination", Measure, false));
    columns.push_back(Column::Metric(11, "Sun Distance", Measure, false));
    columns.push_back(Column::Metric(12, "Sun Speed", Measure, false));
    columns.push_back(Column::Metric(13, "Illum %", Measure, true));
    columns.push_back(Column::Metric(14, "Apparent Diameter", Measure, true));
    columns.push_back(Column::Metric(15, "Apparent Magnitude", Measure, true));
    columns.push_back(Column::Metric(16, "Moon Type", WideText, true));
    columns.push_back(Column::Metric(17, "Moon Name", WideText, true));
    columns.push_back(Column::Metric(18, "Event Interval", Measure, false));
    return form;
}

}  // namespace

std::vector<StudyFormDescription> AspectPhaseForms()
{
    return {MundaneAspects(), AspectHotspots(), LunarPhases()};
}

}  // namespace orbalt
