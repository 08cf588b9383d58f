/*
 * Moves text between QString and the UTF-8 of the JSON reader and writer, keeping null and empty
 * apart in both directions.
 */
#include "services/JsonConverters/JsonText.h"

#include <string>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

void JsonText::WriteString(JsonWriter& writer, const QString& text)
{
    if (text.isNull()) {
        writer.Null();
        return;
    }
    // The byte array needs a name: the view passed to String only points into it.
    QByteArray utf8 = text.toUtf8();
    writer.String(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString JsonText::ReadString(JsonReader& reader)
{
    if (reader.TryReadNull())
        return QString();
    std::string_view text = reader.ReadStringView();
    // An empty JSON string is an empty text, never a missing one.
    return text.empty() ? QString(QLatin1String("")) : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orbalt
