#pragma once

#include <QString>

namespace orbalt {

class JsonReader;
class JsonWriter;

// QString to and from the JSON documents, which are UTF-8: a null QString is JSON null, any
// other text a JSON string (an empty text the empty string).
class JsonText {
public:
    JsonText() = delete;

    static void WriteString(JsonWriter& writer, const QString& text);
    // JSON null gives a null QString; any other kind of value is a JsonError.
    static QString ReadString(JsonReader& reader);
};

}  // namespace orbalt
