/*
 * Puts one value at a time into a shared JSON writer, with the argument's type choosing the stored
 * form. Most types go straight to the converter that their reading counterpart uses, so a changed
 * form has to be changed there for both directions. A missing natal record has a form of its own,
 * null, whereas a missing event stops the writing.
 */
#include "documents/StoredValueWriter.h"

#include "base/Errors.h"
#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonTimeSpan.h"
#include "documents/EventJson.h"
#include "documents/UuidJson.h"
#include "services/JsonConverters/BodyJsonConverter.h"
#include "services/JsonConverters/LocationJsonConverter.h"
#include "services/JsonConverters/NatalRecordJsonConverter.h"

namespace orbalt {

void StoredValueWriter::Write(const LocalDateTime& value) { JsonDateTime::Write(writer_, value); }
void StoredValueWriter::Write(Ticks value) { JsonTimeSpan::Write(writer_, value); }
void StoredValueWriter::Write(const QUuid& value) { UuidJson::Write(writer_, value); }
void StoredValueWriter::Write(const Location& value) { LocationJsonConverter::Write(writer_, value); }
void StoredValueWriter::Write(const NatalRecord& value) { NatalRecordJsonConverter::Write(writer_, value); }
void StoredValueWriter::Write(const Body& value) { BodyJsonConverter::Write(writer_, value); }

void StoredValueWriter::Write(const std::optional<NatalRecord>& value)
{
    if (!value) {
        writer_.Null();
        return;
    }
    NatalRecordJsonConverter::Write(writer_, *value);
}

void StoredValueWriter::Write(const EventList& events)
{
    writer_.BeginArray();
    for (const auto& event : events) {
        // The reader passes over null elements, so writing null here would drop the event
        // unnoticed at the next reading; the save fails instead.
        if (!event)
            throw InvalidOperationError("A study's event list holds no event at one place.");
        EventJson::Write(writer_, *event);
    }
    writer_.EndArray();
}

}  // namespace orbalt
