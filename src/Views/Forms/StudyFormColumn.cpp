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
};

const RoleLook& LookOf(ColumnRole role)
{
    for (const RoleLook& look : RoleLooks)
        if (look.Role == role)
            return look;
    return RoleLooks[0];
}

}  // namespace

StudyFormColumn StudyFormColumn::Make(QString identifier, QString header, QString equatorialHeader, ColumnRole role,
                                      bool visible)
{
    const RoleLook& look = LookOf(role);
    StudyFormColumn column;
    column.Identifier = std::move(identifier);
    column.Header = std::move(header);
    column.EquatorialHeader = std::move(equatorialHeader);
    column.AlignRight = look.AlignRight;
    column.Width = look.Width;
    column.Visible = visible;
    column.Reorderable = role != ColumnRole::DateTime;
    return column;
}

StudyFormColumn StudyFormColumn::DateTime()
{
    return Make(QStringLiteral("DateTime"), QStringLiteral("Date Time"), QString(), ColumnRole::DateTime, true);
}

StudyFormColumn StudyFormColumn::EventTypeName()
{
    return Make(QStringLiteral("EventTypeName"), QStringLiteral("Event Type"), QString(), ColumnRole::EventType, true);
}

}  // namespace orbalt
