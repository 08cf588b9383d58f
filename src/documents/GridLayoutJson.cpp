#include "documents/GridLayoutJson.h"

#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/DocumentError.h"
#include "documents/StoredValueReader.h"
#include "documents/StoredValueWriter.h"

namespace orbalt {

namespace {

constexpr std::string_view GridLayoutDocumentName = "The grid layout file";

ColumnLayoutRecord ReadColumn(JsonReader& reader)
{
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("A column layout is needed here, not null.");
    ColumnLayoutRecord column;
    StoredValueReader values(reader);
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Identifier")
            values.Read(column.Identifier);
        else if (member == "DisplayIndex")
            values.Read(column.DisplayIndex);
        else if (member == "IsVisible")
            values.Read(column.IsVisible);
        else
            reader.SkipValue();
    }
    return column;
}

}  // namespace

void GridLayoutJson::Write(JsonWriter& writer, const GridLayoutRecord& layout)
{
    writer.BeginObject();
    writer.Key("ColumnLayouts");
    StoredValueWriter::WriteList(writer, layout.ColumnLayouts, layout.NullColumnLayouts,
                                 [&writer](const ColumnLayoutRecord& column) {
                                     writer.BeginObject();
                                     writer.Key("Identifier");
                                     StoredValueWriter(writer).Write(column.Identifier);
                                     writer.Key("DisplayIndex");
                                     writer.Int(column.DisplayIndex);
                                     writer.Key("IsVisible");
                                     writer.Bool(column.IsVisible);
                                     writer.EndObject();
                                 });
    writer.EndObject();
}

GridLayoutRecord GridLayoutJson::Read(JsonReader& reader)
{
    GridLayoutRecord layout;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "ColumnLayouts")
            layout.NullColumnLayouts =
                StoredValueReader::ReadList(reader, layout.ColumnLayouts, [&reader] { return ReadColumn(reader); });
        else
            reader.SkipValue();
    }
    return layout;
}

std::string GridLayoutJson::WriteDocument(const GridLayoutRecord& layout)
{
    JsonWriter writer;
    Write(writer, layout);
    return writer.TakeText();
}

std::optional<GridLayoutRecord> GridLayoutJson::ReadDocument(std::string_view text)
{
    try {
        JsonReader reader(text);
        std::optional<GridLayoutRecord> layout;
        if (!reader.TryReadNull())
            layout = Read(reader);
        reader.ReadEnd();
        return layout;
    } catch (const JsonError& error) {
        throw DocumentError::FromReading(GridLayoutDocumentName, error);
    }
}

}  // namespace orbalt
