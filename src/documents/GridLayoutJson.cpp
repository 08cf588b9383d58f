#include "documents/GridLayoutJson.h"

#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/DocumentError.h"

namespace orbalt {

namespace {

constexpr std::string_view GridLayoutDocumentName = "The grid layout file";

ColumnLayoutRecord ReadColumn(JsonReader& reader)
{
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("A column layout is needed here, not null.");
    ColumnLayoutRecord column;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Identifier")
            column.Identifier = reader.ReadStringOrNull();
        else if (member == "DisplayIndex")
            column.DisplayIndex = reader.ReadInt32();
        else if (member == "IsVisible")
            column.IsVisible = reader.ReadBool();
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
    writer.BeginArray();
    for (const ColumnLayoutRecord& column : layout.ColumnLayouts) {
        writer.BeginObject();
        writer.Key("Identifier");
        if (column.Identifier)
            writer.String(*column.Identifier);
        else
            writer.Null();
        writer.Key("DisplayIndex");
        writer.Int(column.DisplayIndex);
        writer.Key("IsVisible");
        writer.Bool(column.IsVisible);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

GridLayoutRecord GridLayoutJson::Read(JsonReader& reader)
{
    GridLayoutRecord layout;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "ColumnLayouts") {
            layout.ColumnLayouts.clear();
            if (reader.TryReadNull())
                continue;
            reader.BeginArray();
            while (reader.NextElement())
                layout.ColumnLayouts.push_back(ReadColumn(reader));
        } else {
            reader.SkipValue();
        }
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
