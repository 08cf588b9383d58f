#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbalt {

// The kind of the value at the reader's position.
enum class JsonValueKind { Object, Array, String, Number, True, False, Null };

// A strict pull reader of one JSON document held in memory. The caller walks the document
// in the order it expects, and every step checks the text: plain JSON only (no comments, no
// trailing commas, no content after the root value), well-formed UTF-8, nesting at most 64
// deep; a leading UTF-8 byte-order mark is skipped. Integers are read only from integer
// tokens (no fraction, no exponent, in range), numbers never from quoted text, and member
// names are handed over exactly as written, so comparing them is case-sensitive.
//
// Every failure is a JsonError that tells where reading stopped (path, line and byte).
//
// Reading a record; unknown members are skipped whole and a member given twice simply
// overwrites the earlier value:
//     JsonReader reader(text);
//     reader.BeginObject();
//     std::string_view name;
//     while (reader.NextMember(name)) {
//         if (name == "Name")
//             preset.Name = reader.ReadString();
//         else if (name == "Items") {
//             preset.Items.clear();
//             reader.BeginArray();
//             while (reader.NextElement())
//                 preset.Items.push_back(reader.ReadDouble());
//         } else if (name == "IsDefault")
//             preset.IsDefault = reader.ReadBool();
//         else
//             reader.SkipValue();
//     }
//     reader.ReadEnd();
//
// After NextMember or NextElement returns true, exactly one value must be read (or skipped)
// before the next call.
class JsonReader {
public:
    static constexpr int MaxDepth = 64;

    // The text must outlive the reader.
    explicit JsonReader(std::string_view text);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // The kind of the next value, without consuming it.
    JsonValueKind PeekKind();
    // Consumes a null and returns true; leaves any other value in place and returns false.
    bool TryReadNull();
    bool ReadBool();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    // Any JSON number whose value is finite as a double.
    double ReadDouble();
    // The decoded string; the view lasts until the next read.
    std::string_view ReadStringView();
    std::string ReadString();
    std::optional<std::string> ReadStringOrNull();
    // Passes over the next value whole, checking it like any other.
    void SkipValue();

    void BeginObject();
    // Moves to the next member and gives its decoded name (valid until the next call);
    // false, with the object closed, when there is none.
    bool NextMember(std::string_view& name);
    void BeginArray();
    // Moves to the next element; false, with the array closed, when there is none.
    bool NextElement();
    // Checks that nothing but white space follows the root value.
    void ReadEnd();

    // A JsonError at the start of the value or token at the reader's position.
    [[noreturn]] void Fail(const std::string& reason) const;
    // A JsonError at a byte offset taken earlier with Offset(), to point at a value read whole.
    [[noreturn]] void FailAt(std::size_t offset, const std::string& reason) const;
    // The byte offset of the next token (after white space).
    std::size_t Offset();
    // "$", then ".Member" and "[index]" for every open container; a member name longer than a
    // quoted value may be is cut as TextExcerpt cuts it, so that a place is always readable.
    std::string Path() const;
    // The name of the innermost open member (cut as in Path), empty outside every object.
    std::string LastMember() const;
    int Depth() const { return depth_; }
    // The whole text being read, for a second look at part of it.
    std::string_view Text() const { return std::string_view(begin_, static_cast<std::size_t>(end_ - begin_)); }

private:
    struct Frame {
        bool isObject = false;
        std::int64_t count = 0;
        std::string_view rawName;  // the current member's name as it stands in the text
    };

    void SkipWhitespace();
    void BeforeValue();
    void Expect(char c, const char* what);
    std::string_view ScanString(std::string& scratch);
    // Scans a number token; returns whether it is an integer (no fraction, no exponent).
    bool ScanNumber(std::string_view& token);
    void ScanLiteral(std::string_view literal);
    void Push(bool isObject);
    [[noreturn]] void FailKind(const char* expected);
    const char* DescribeNext();

    const char* begin_;
    const char* end_;
    const char* cursor_;
    Frame frames_[MaxDepth];
    int depth_ = 0;
    bool valuePending_ = true;
    bool rootRead_ = false;
    std::string stringScratch_;
    std::string nameScratch_;
};

}  // namespace orbalt
