#include "documents/UuidJson.h"

#include <algorithm>

#include <QByteArray>

#include "base/Json/JsonGuid.h"

namespace orbalt {

void UuidJson::Write(JsonWriter& writer, const QUuid& id)
{
    QByteArray bytes = id.toRfc4122();
    JsonGuid::Bytes raw{};
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), raw.size(), raw.begin());
    JsonGuid::Write(writer, raw);
}

QUuid UuidJson::Read(JsonReader& reader)
{
    JsonGuid::Bytes raw = JsonGuid::Read(reader);
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(raw.data()), static_cast<qsizetype>(raw.size())));
}

}  // namespace orbalt
