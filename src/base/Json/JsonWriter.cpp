/*
 * Builds JSON text front to back in one buffer and checks the order of calls as it goes. Each
 * value call passes through BeforeValue, which settles commas, line breaks and whether a value may
 * stand here; Key does that work for object members. A stack of frames remembers, for each open
 * container, its kind and whether it has items. With a sink set, the buffer is handed over between
 * tokens once it is large enough, and the caller must call Flush at the end for the rest.
 */
#include "base/Json/JsonWriter.h"

#include <array>

#include "base/Errors.h"
#include "base/Json/JsonError.h"
#include "base/Json/JsonNumber.h"
#include "base/Json/Utf8.h"

namespace orbalt {

namespace {

// Which bytes of a UTF-8 string leave its plain run: 0 copies as is, 1 has a short escape or
// a \u escape of its own, 2 starts a multi-byte character.
constexpr std::array<unsigned char, 256> EscapeClass = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c] = 1;
    for (unsigned char c : {'"', '\\', '<', '>', '&', '\'', '+', '`'})
        table[c] = 1;
    table[0x7F] = 1;
    for (int c = 0x80; c < 0x100; ++c)
        table[c] = 2;
    return table;
}();

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendUnicodeEscape(std::string& out, unsigned unit)
{
    char escape[6] = {'\\', 'u', HexDigits[(unit >> 12) & 0xF], HexDigits[(unit >> 8) & 0xF],
                      HexDigits[(unit >> 4) & 0xF], HexDigits[unit & 0xF]};
    out.append(escape, 6);
}

void AppendEscapedAscii(std::string& out, unsigned char c)
{
    switch (c) {
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default: AppendUnicodeEscape(out, c); return;
    }
}

// Copies plain stretches in one piece: runStart marks the first byte not yet copied, and a byte of
// class 1 or 2 first flushes the run before it.
void AppendQuoted(std::string& out, std::string_view value)
{
    out += '"';
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
    std::size_t size = value.size();
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < size) {
        unsigned char kind = EscapeClass[bytes[i]];
        if (kind == 0) {
            ++i;
            continue;
        }
        out.append(value.data() + runStart, i - runStart);
        if (kind == 1) {
            AppendEscapedAscii(out, bytes[i]);
            ++i;
        } else {
            char32_t codePoint = 0;
            std::size_t length = Utf8::Decode(bytes + i, size - i, codePoint);
            if (length == 0)
                throw JsonError("A string to be written is not valid UTF-8 text.");
            // Beyond U+FFFF a character needs two surrogates. U+1F600 leaves the offset 0xF600,
            // whose upper bits give D83D and whose lower ten bits give DE00.
            if (codePoint > 0xFFFF) {
                char32_t offset = codePoint - 0x10000;
                AppendUnicodeEscape(out, 0xD800 + static_cast<unsigned>(offset >> 10));
                AppendUnicodeEscape(out, 0xDC00 + static_cast<unsigned>(offset & 0x3FF));
            } else {
                AppendUnicodeEscape(out, static_cast<unsigned>(codePoint));
            }
            i += length;
        }
        runStart = i;
    }
    out.append(value.data() + runStart, size - runStart);
    out += '"';
}

}  // namespace

// The buffer is checked before a key or value, not while one is written, so it can pass chunkBytes
// by the length of what was just added. The extra quarter leaves room for that.
void JsonWriter::SetSink(std::function<void(std::string_view)> sink, std::size_t chunkBytes)
{
    sink_ = std::move(sink);
    chunkBytes_ = chunkBytes;
    text_.reserve(chunkBytes + chunkBytes / 4);
}

// The sink gets a view of the buffer that is cleared right afterwards, so it must use or copy the
// bytes before it returns. Without a sink this does nothing and the text stays.
void JsonWriter::Flush()
{
    if (sink_ && !text_.empty()) {
        sink_(text_);
        text_.clear();
    }
}

void JsonWriter::NewLine(int depth)
{
    if (!indented_)
        return;
    text_ += "\r\n";
    text_.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void JsonWriter::BeforeValue()
{
    MaybeFlush();
    if (depth_ == 0) {
        if (rootWritten_)
            throw InvalidOperationError("The document already has its root value.");
        rootWritten_ = true;
        return;
    }
    // In an object, Key has already written the comma and the line break, so a value just uses up
    // the pending name. In an array the value writes them itself.
    Frame& frame = frames_[depth_ - 1];
    if (frame.isObject) {
        if (!keyWritten_)
            throw InvalidOperationError("A value inside an object needs its member name first.");
        keyWritten_ = false;
        return;
    }
    if (frame.hasItems)
        text_ += ',';
    frame.hasItems = true;
    NewLine(depth_);
}

void JsonWriter::BeginContainer(char bracket, bool isObject)
{
    // Checked before BeforeValue, so a refusal writes nothing, and frames_ is never indexed past
    // its last element.
    if (depth_ >= MaxDepth)
        throw JsonError("The document would be nested deeper than " + std::to_string(MaxDepth) + " levels.");
    BeforeValue();
    text_ += bracket;
    frames_[depth_++] = Frame{isObject, false};
}

void JsonWriter::EndContainer(char bracket, bool isObject)
{
    // A pending key also blocks closing, since its member would be left without a value.
    if (depth_ == 0 || frames_[depth_ - 1].isObject != isObject || keyWritten_)
        throw InvalidOperationError(isObject ? "No object to close." : "No array to close.");
    bool hadItems = frames_[depth_ - 1].hasItems;
    // The depth drops first, so the closing bracket lines up with the line that opened the
    // container. An empty container gets no line break and stays [] or {}.
    --depth_;
    if (hadItems)
        NewLine(depth_);
    text_ += bracket;
}

void JsonWriter::BeginObject() { BeginContainer('{', true); }
void JsonWriter::EndObject() { EndContainer('}', true); }
void JsonWriter::BeginArray() { BeginContainer('[', false); }
void JsonWriter::EndArray() { EndContainer(']', false); }

void JsonWriter::Key(std::string_view name)
{
    // A second name in a row is refused too: keyWritten_ stays set until BeforeValue clears it.
    if (depth_ == 0 || !frames_[depth_ - 1].isObject || keyWritten_)
        throw InvalidOperationError("A member name belongs inside an object, before its value.");
    MaybeFlush();
    Frame& frame = frames_[depth_ - 1];
    if (frame.hasItems)
        text_ += ',';
    frame.hasItems = true;
    NewLine(depth_);
    AppendQuoted(text_, name);
    text_ += indented_ ? ": " : ":";
    keyWritten_ = true;
}

void JsonWriter::String(std::string_view value)
{
    BeforeValue();
    AppendQuoted(text_, value);
}

void JsonWriter::StringOrNull(const std::optional<std::string>& value)
{
    if (value)
        String(*value);
    else
        Null();
}

void JsonWriter::Null()
{
    BeforeValue();
    text_ += "null";
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value)
{
    BeforeValue();
    JsonNumber::AppendInt64(text_, value);
}

void JsonWriter::Number(double value)
{
    // Checked before the separator goes out, so a refused number leaves no stray comma.
    JsonNumber::CheckFinite(value);
    BeforeValue();
    JsonNumber::AppendDouble(text_, value);
}

// Leaves the writer ready for a new document with the same layout and sink. With a sink, the
// result is just the part not yet handed over.
std::string JsonWriter::TakeText()
{
    std::string text = std::move(text_);
    // A moved-from string has unspecified content, so it is emptied explicitly.
    text_.clear();
    depth_ = 0;
    keyWritten_ = false;
    rootWritten_ = false;
    return text;
}

}  // namespace orbalt
