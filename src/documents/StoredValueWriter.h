#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <QUuid>

#include "base/Json/JsonWriter.h"
#include "base/LocalDateTime.h"
#include "documents/EnumJson.h"
#include "ephemeris/Body.h"
#include "ephemeris/Location.h"
#include "ephemeris/NatalRecord.h"
#include "models/GeneratorStudy.h"

namespace orbalt {

// Writes one stored member's value in the form its type has in the documents (the
// counterpart of StoredValueReader).
class StoredValueWriter {
public:
    explicit StoredValueWriter(JsonWriter& writer) : writer_(writer) {}

    void Write(const std::string& value) { writer_.String(value); }
    void Write(const std::optional<std::string>& value)
    {
        if (value)
            writer_.String(*value);
        else
            writer_.Null();
    }
    void Write(double value) { writer_.Number(value); }
    void Write(bool value) { writer_.Bool(value); }
    void Write(int value) { writer_.Int(value); }
    void Write(const LocalDateTime& value);
    void Write(Ticks value);
    void Write(const QUuid& value);
    void Write(const Location& value);
    void Write(const NatalRecord& value);
    // A natal study without a record (one read so) is written with null, and opens so again.
    void Write(const std::optional<NatalRecord>& value);
    void Write(const Body& value);
    void Write(const EventList& value);

    template <class E>
        requires std::is_enum_v<E>
    void Write(E value)
    {
        EnumJson::Write(writer_, value);
    }

    template <class T>
    void Write(const std::vector<T>& values)
    {
        WriteList(values, false);
    }
    void WriteList(const EventList& values, bool readAsNull)
    {
        if (readAsNull && values.empty())
            writer_.Null();
        else
            Write(values);
    }
    // A list read as null (StoredValueReader::ReadList) is written as null while it is empty.
    template <class T>
    void WriteList(const std::vector<T>& values, bool readAsNull)
    {
        WriteList(writer_, values, readAsNull, [this](const T& value) { Write(value); });
    }
    template <class T, class WriteItem>
    static void WriteList(JsonWriter& writer, const std::vector<T>& values, bool readAsNull, WriteItem writeItem)
    {
        if (readAsNull && values.empty()) {
            writer.Null();
            return;
        }
        writer.BeginArray();
        for (const T& value : values)
            writeItem(value);
        writer.EndArray();
    }

private:
    JsonWriter& writer_;
};

}  // namespace orbalt
