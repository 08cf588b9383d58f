#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

// The text of a shared list file ("Locations.json", "NatalRecords.json"): one compact JSON
// array of records, in list order, each in the stored form its Converter reads and writes.
template <typename Record, typename Converter>
class SharedListJson {
public:
    // A value that is not finite cannot be stored: a JsonError, before anything is written.
    static std::string Write(const std::vector<Record>& records)
    {
        // The shared lists are one line without blanks, as the other programs of the family write them.
        JsonWriter writer(JsonWriter::Layout::Compact);
        writer.BeginArray();
        for (const auto& record : records)
            Converter::WriteListElement(writer, record);
        writer.EndArray();
        return writer.TakeText();
    }

    // The stored text of one record, as it stands in the list.
    static std::string WriteOne(const Record& record)
    {
        JsonWriter writer(JsonWriter::Layout::Compact);
        Converter::WriteListElement(writer, record);
        return writer.TakeText();
    }

    // The list's text from its records' texts (WriteOne), as Write writes it.
    static std::string Join(const std::vector<std::string>& elements)
    {
        std::size_t size = 2;
        for (const auto& element : elements)
            size += element.size() + 1;
        std::string text;
        text.reserve(size);
        text += '[';
        for (std::size_t index = 0; index < elements.size(); ++index) {
            if (index > 0)
                text += ',';
            text += elements[index];
        }
        text += ']';
        return text;
    }

    // None for a document that is the literal null. A null element is no record; anything
    // else the Converter does not take is a JsonError.
    static std::optional<std::vector<Record>> Read(std::string_view text)
    {
        JsonReader reader(text);
        if (reader.TryReadNull()) {
            reader.ReadEnd();
            return std::nullopt;
        }
        std::vector<Record> records;
        reader.BeginArray();
        while (reader.NextElement()) {
            if (!reader.TryReadNull())
                records.push_back(Converter::Read(reader));
        }
        reader.ReadEnd();
        return records;
    }
};

}  // namespace orbalt
