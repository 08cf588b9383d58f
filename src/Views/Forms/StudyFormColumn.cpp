/*
 * Turns an events grid description into the columns a study form shows. Columns() puts the time
 * first, then the event type if asked for, then one column per metric. It calls the metric
 * function once for each plane and joins both lists with the kind's table by position, so all
 * three must keep the same order. Each column is made by Make, which looks up alignment and width
 * kind by role.
 */
#include "Views/Forms/StudyFormColumn.h"

namespace orbalt {

namespace {

struct RoleLook {
    ColumnRole Role;
    GridColumnKind Width;
    bool AlignRight;
};

constexpr RoleLook RoleLooks[] = {
    {ColumnRole::DateTime, GridColumnKind::DateTime, false},
    {ColumnRole::EventType, GridColumnKind::EventType, false},
    {ColumnRole::BodyName, GridColumnKind::BodyName, false},
    {ColumnRole::Measure, GridColumnKind::BodyMetric, true},
    {ColumnRole::Sign, GridColumnKind::BodySign, false},
    {ColumnRole::SignNoDirection, GridColumnKind::BodySignNoDirection, false},
    {ColumnRole::Phase, GridColumnKind::Phase, false},
    {ColumnRole::WideText, GridColumnKind::EventType, false},
    {ColumnRole::HouseNumber, GridColumnKind::HouseNumber, true},
    {ColumnRole::RetrogradePeriod, GridColumnKind::RetrogradePeriod, true},
    {ColumnRole::EclipseType, GridColumnKind::EclipseType, false},
    {ColumnRole::SarosSeries, GridColumnKind::SarosNbr, false},
};

// Searches the table from the top; a role without an entry gets the first one, so it would look
// like a left-aligned date column.
const RoleLook& LookOf(ColumnRole role)
{
    for (const RoleLook& look : RoleLooks)
        if (look.Role == role)
            return look;
    return RoleLooks[0];
}

const QString TimeIdentifier = QStringLiteral("DateTime");

}  // namespace

StudyFormColumn StudyFormColumn::Make(QString identifier, QString header, QString equatorialHeader, ColumnRole role,
                                      bool visible)
{
    const RoleLook& look = LookOf(role);
    StudyFormColumn column;
    // Compared before the next line moves the identifier away; afterwards the parameter no longer
    // holds a dependable value.
    column.Reorderable = identifier != TimeIdentifier;
    column.Identifier = std::move(identifier);
    column.Header = std::move(header);
    column.EquatorialHeader = std::move(equatorialHeader);
    column.AlignRight = look.AlignRight;
    column.Width = look.Width;
    column.Visible = visible;
    return column;
}

StudyFormColumn StudyFormColumn::DateTime()
{
    return Make(TimeIdentifier, QStringLiteral("Date Time"), QString(), ColumnRole::DateTime, true);
}

StudyFormColumn StudyFormColumn::EventTypeName()
{
    return Make(QStringLiteral("EventTypeName"), QStringLiteral("Event Type"), QString(), ColumnRole::EventType, true);
}

std::vector<StudyFormColumn> EventsGridDescription::Columns() const
{
    std::vector<StudyFormColumn> columns{StudyFormColumn::DateTime()};
    if (EventTypeColumn)
        columns.push_back(StudyFormColumn::EventTypeName());
    // Without a metric function the grid has just the fixed columns.
    if (Metrics == nullptr)
        return columns;
    const MetricList ecliptic = Metrics(ReferencePlane::Ecliptic);
    const MetricList equatorial = Metrics(ReferencePlane::Equatorial);
    for (std::size_t index = 0; index < ecliptic.size(); ++index) {
        // A metric the table leaves out shows as a hidden number.
        const MetricColumn described = index < MetricColumns.size() ? MetricColumns[index]
                                                                    : MetricColumn{ColumnRole::Measure, Hidden};
        const QString header = QString::fromStdString(ecliptic[index].Header);
        // A metric missing from the equatorial list gets an empty header, which HeaderOn reads as
        // the ecliptic header serving both planes. Equal headers are cleared below for the same
        // result.
        QString onEquator = index < equatorial.size() ? QString::fromStdString(equatorial[index].Header) : QString();
        if (onEquator == header)
            onEquator.clear();
        // The identifier comes from the position: the third metric is "EventMetrics[2]". Inserting
        // a metric ahead of it makes that name, in saved layouts too, mean another column.
        StudyFormColumn column = StudyFormColumn::Make(StudyFormColumn::MetricIdentifier(static_cast<int>(index)), header,
                                                       onEquator, described.Role, described.Visible);
        // Make leaves both limits at 0, so a table entry without pixel limits keeps those of its
        // width kind.
        column.MinWidth = described.MinWidth;
        column.MaxWidth = described.MaxWidth;
        columns.push_back(std::move(column));
    }
    return columns;
}

}  // namespace orbalt
