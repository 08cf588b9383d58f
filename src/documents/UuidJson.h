#pragma once

#include <QUuid>

namespace orbalt {

class JsonReader;
class JsonWriter;

// A study's identity in the GUID form of the documents: lower-case 8-4-4-4-12 written,
// either case read, nothing else accepted.
class UuidJson {
public:
    static void Write(JsonWriter& writer, const QUuid& id);
    static QUuid Read(JsonReader& reader);
};

}  // namespace orbalt
