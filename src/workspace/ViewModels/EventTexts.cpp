/*
 * Turns events into plain text; the patterns are asked of Localization at every call, none is kept
 * here.
 */
#include "workspace/ViewModels/EventTexts.h"

#include "base/DateTimeFormat.h"
#include "base/Localization.h"

namespace orbalt {

QString EventTexts::ShortDate(const Event& event, bool withTime)
{
    const std::string& pattern = withTime ? Localization::ShortDateTimeFormat() : Localization::ShortDateFormat();
    return QString::fromStdString(DateTimeFormat::Format(event.DateTime(), pattern));
}

QString EventTexts::Descriptions(const EventList& events)
{
    QString text;
    for (const auto& event : events) {
        // A null entry is skipped with its line end: three entries, one of them null, give two
        // lines, and an empty list gives an empty text.
        if (!event)
            continue;
        text += QString::fromStdString(DateTimeFormat::Format(event->DateTime(), Localization::LongDateTimeFormat()));
        text += QStringLiteral(" - ");
        text += QString::fromStdString(event->EventDescription());
        text += QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace orbalt
