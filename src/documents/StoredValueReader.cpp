/*
 * Takes one value at a time off a shared JSON reader and puts it into a record's field, with
 * overload resolution on the field's type choosing the stored form. The reader must already stand
 * at the value, as it does after a member name or a step to the next array element, and each call
 * uses up that one value.
 */
#include "documents/StoredValueReader.h"

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonTimeSpan.h"
#include "documents/EventJson.h"
#include "documents/UuidJson.h"
#include "services/JsonConverters/BodyJsonConverter.h"
#include "services/JsonConverters/LocationJsonConverter.h"
#include "services/JsonConverters/NatalRecordJsonConverter.h"

namespace orbalt {

void StoredValueReader::Read(std::string& value) { value = reader_.ReadStringOrNull().value_or(std::string()); }
void StoredValueReader::Read(std::optional<std::string>& value) { value = reader_.ReadStringOrNull(); }
void StoredValueReader::Read(double& value) { value = reader_.ReadDouble(); }
void StoredValueReader::Read(bool& value) { value = reader_.ReadBool(); }
void StoredValueReader::Read(int& value) { value = reader_.ReadInt32(); }
void StoredValueReader::Read(LocalDateTime& value) { value = JsonDateTime::Read(reader_); }
void StoredValueReader::Read(Ticks& value) { value = JsonTimeSpan::Read(reader_); }
void StoredValueReader::Read(QUuid& value) { value = UuidJson::Read(reader_); }
void StoredValueReader::Read(Location& value)
{
    // The flag is tested first, so without permission the null is left in the reader for the
    // converter to deal with.
    if (absentPlaceAllowed_ && reader_.TryReadNull())
        value = Location::AbsentPlace();
    else
        value = LocationJsonConverter::Read(reader_);
}
void StoredValueReader::Read(NatalRecord& value) { value = NatalRecordJsonConverter::Read(reader_); }
void StoredValueReader::Read(std::optional<NatalRecord>& value)
{
    if (reader_.TryReadNull())
        value.reset();
    else
        value = NatalRecordJsonConverter::Read(reader_);
}

void StoredValueReader::Read(Body& value) { value = BodyJsonConverter::Read(reader_); }

void StoredValueReader::Read(EventList& value)
{
    // Gathered apart from the field, so a fault in the middle of the array leaves the field's old
    // events in place. A null list skips the block and stores the empty list.
    EventList events;
    if (!reader_.TryReadNull()) {
        reader_.BeginArray();
        // A null element is consumed by the test itself and the loop moves on: an array of event,
        // null, event gives two events.
        while (reader_.NextElement())
            if (!reader_.TryReadNull())
                events.push_back(EventJson::Read(reader_, metricCount_));
    }
    value = std::move(events);
}

}  // namespace orbalt
