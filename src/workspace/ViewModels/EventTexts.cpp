#include "workspace/ViewModels/EventTexts.h"

#include "base/Culture.h"
#include "base/DateTimeFormat.h"
#include "base/Localization.h"

namespace orbalt {

QString EventTexts::ShortDate(const Event& event, bool withTime)
{
    const std::string& shortDate = Culture::Current().ShortDatePattern;
    const char first = shortDate.empty() ? 'M' : shortDate.front();
    std::string pattern = first == 'y' ? "yyyy/MM/dd" : first == 'd' ? "dd/MM/yyyy" : "MM/dd/yyyy";
    if (withTime)
        pattern += " HH:mm:ss";
    return QString::fromStdString(DateTimeFormat::Format(event.DateTime(), pattern));
}

QString EventTexts::Descriptions(const EventList& events)
{
    QString text;
    for (const auto& event : events) {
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
