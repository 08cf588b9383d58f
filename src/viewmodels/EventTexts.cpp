/*
 * Builds the clipboard strings of events; Localization formats the dates, and its std::string
 * results become QString here.
 */
#include "viewmodels/EventTexts.h"

#include "base/Localization.h"

namespace orbalt {

QString EventTexts::ShortDate(const Event& event, bool withTime, const Culture& culture)
{
    return QString::fromStdString(withTime ? Localization::ShortDateTimeText(event.DateTime(), culture)
                                           : Localization::ShortDateText(event.DateTime(), culture));
}

QString EventTexts::Descriptions(const EventList& events, const Culture& culture)
{
    QString text;
    for (const auto& event : events) {
        // A null entry adds no line, so the text may have fewer lines than the list has entries;
        // an empty list gives an empty string.
        if (!event)
            continue;
        text += QString::fromStdString(Localization::FullDateTimeText(event->DateTime(), culture));
        text += QStringLiteral(" - ");
        text += QString::fromStdString(event->EventDescription(culture));
        text += QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace orbalt
