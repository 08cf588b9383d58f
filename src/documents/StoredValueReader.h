#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <QUuid>

#include "base/Json/JsonReader.h"
#include "base/LocalDateTime.h"
#include "documents/EnumJson.h"
#include "ephemeris/Body.h"
#include "ephemeris/Location.h"
#include "ephemeris/NatalRecord.h"
#include "models/GeneratorStudy.h"

namespace orbalt {

// Reads one stored member's value into the field that a record's VisitMembers hands over,
// choosing the stored form by the field's type. The rules of every record in one place:
// - text: a string, or null read as the empty text, except for the texts a record keeps as
//   possibly null (a study's name and filter), which keep the null;
// - numbers, flags, date-times, time spans, GUIDs: their forms, null refused;
// - enumerations: any integer, also one that names no member (kept as read);
// - lists: arrays; null reads as an empty list (the records hold no "no list"): ReadList says
//   it was null, and whoever holds the list remembers it (a study's lists, see RecordJson; a
//   grid layout's columns), so that StoredValueWriter::WriteList writes null again while the
//   list is still empty. Every nullable list of the documents goes through this one rule;
// - a place or a natal record: an object; null is refused, except where the reader is told
//   that a place may be absent (a study's place: null reads as Location::AbsentPlace, which
//   opens the study, fails its run and is written back as null) and for a natal study's own
//   record: null (or no member) opens the study without one, not ready to run until a record
//   is picked;
// - events: each an object (a null element is no event and is passed over).
class StoredValueReader {
public:
    explicit StoredValueReader(JsonReader& reader, std::size_t metricCount = 0)
        : reader_(reader), metricCount_(metricCount)
    {
    }

    // A null place reads as absent instead of failing the read.
    void AllowAbsentPlace() { absentPlaceAllowed_ = true; }

    void Read(std::string& value);
    void Read(std::optional<std::string>& value);
    void Read(double& value);
    void Read(bool& value);
    void Read(int& value);
    void Read(LocalDateTime& value);
    void Read(Ticks& value);
    void Read(QUuid& value);
    void Read(Location& value);
    void Read(NatalRecord& value);
    void Read(std::optional<NatalRecord>& value);
    void Read(Body& value);
    void Read(EventList& value);

    template <class E>
        requires std::is_enum_v<E>
    void Read(E& value)
    {
        value = EnumJson::Read<E>(reader_);
    }

    template <class T>
    void Read(std::vector<T>& value)
    {
        ReadList(value);
    }
    // The events of a study: their own reader (a null element is passed over).
    bool ReadList(EventList& value)
    {
        const bool isNull = reader_.PeekKind() == JsonValueKind::Null;
        Read(value);
        return isNull;
    }
    // Reads a list of stored values; true when it was null (it is then empty).
    template <class T>
    bool ReadList(std::vector<T>& value)
    {
        return ReadList(reader_, value, [this] {
            T item{};
            Read(item);
            return item;
        });
    }
    // Reads a list whose elements `readItem` reads (and gives); true when it was null, which
    // reads as the empty list.
    template <class T, class ReadItem>
    static bool ReadList(JsonReader& reader, std::vector<T>& value, ReadItem readItem)
    {
        if (reader.TryReadNull()) {
            value.clear();
            return true;
        }
        std::vector<T> items;
        reader.BeginArray();
        while (reader.NextElement())
            items.push_back(readItem());
        value = std::move(items);
        return false;
    }

private:
    JsonReader& reader_;
    std::size_t metricCount_;
    bool absentPlaceAllowed_ = false;
};

}  // namespace orbalt
