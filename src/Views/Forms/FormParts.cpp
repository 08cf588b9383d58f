/*
 * Appends fixed runs of metric columns to the caller's vector, after whatever it already holds,
 * and fills in body-list panes from Latin-1 names.
 */
#include "Views/Forms/FormParts.h"

namespace orbalt {

void FormParts::AppendBodyColumns(std::vector<MetricColumn>& columns, bool latitudeShown)
{
    using enum ColumnRole;
    // The order is name, position, sign, latitude, distance, speed, so latitudeShown reaches the
    // fourth column.
    columns.insert(columns.end(), {{BodyName, Shown},
                                   {Measure, Hidden},
                                   {Sign, Shown},
                                   {Measure, latitudeShown},
                                   {Measure, Hidden},
                                   {Measure, Hidden}});
}

void FormParts::AppendPairAngle(std::vector<MetricColumn>& columns)
{
    using enum ColumnRole;
    columns.insert(columns.end(), {{Measure, Hidden}, {Phase, Shown}, {Measure, Shown}});
}

KindPane FormParts::BodyListPane(const char* header, const char* controlName, BodyListRole role)
{
    return KindPane{PaneKind::BodyList, QString::fromLatin1(header), QString::fromLatin1(controlName), role};
}

}  // namespace orbalt
