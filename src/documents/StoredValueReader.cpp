#include "documents/StoredValueReader.h"

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonTimeSpan.h"
#include "documents/EventJson.h"
#include "documents/UuidJson.h"
#include "services/JsonConverters/BodyJsonConverter.h"
#include "services/JsonConverters/LocationJsonConverter.h"
#include "services/JsonConverters/NatalRecordJsonConverter.h"

namespace orbalt {

void StoredValueReader::RefuseNullList()
{
    if (reader_.PeekKind() == JsonValueKind::Null)
        reader_.Fail("A list is needed here, not null.");
}

void StoredValueReader::Read(std::string& value) { value = reader_.ReadStringOrNull().value_or(std::string()); }
void StoredValueReader::Read(double& value) { value = reader_.ReadDouble(); }
void StoredValueReader::Read(bool& value) { value = reader_.ReadBool(); }
void StoredValueReader::Read(int& value) { value = reader_.ReadInt32(); }
void StoredValueReader::Read(LocalDateTime& value) { value = JsonDateTime::Read(reader_); }
void StoredValueReader::Read(Ticks& value) { value = JsonTimeSpan::Read(reader_); }
void StoredValueReader::Read(QUuid& value) { value = UuidJson::Read(reader_); }
void StoredValueReader::Read(Location& value) { value = LocationJsonConverter::Read(reader_); }
void StoredValueReader::Read(NatalRecord& value) { value = NatalRecordJsonConverter::Read(reader_); }
void StoredValueReader::Read(std::optional<NatalRecord>& value) { value = NatalRecordJsonConverter::Read(reader_); }
void StoredValueReader::Read(Body& value) { value = BodyJsonConverter::Read(reader_); }

void StoredValueReader::Read(EventList& value)
{
    RefuseNullList();
    EventList events;
    reader_.BeginArray();
    while (reader_.NextElement())
        events.push_back(EventJson::Read(reader_, metricCount_));
    value = std::move(events);
}

}  // namespace orbalt
