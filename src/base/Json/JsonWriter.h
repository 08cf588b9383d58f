#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orbalt {

// Writes the exact text of the stored documents: UTF-8 without a byte-order mark, two spaces
// of indent per level, CR LF line ends, a blank after each colon, [] and {} for empty
// containers, no line end after the root value. Strings are escaped the way every document
// of the program family has been: a quotation mark as \u0022, a backslash as \\, \b \t \n
// \f \r, and every other control character, every non-ASCII character (as UTF-16 halves)
// and < > & ' + ` as \u with four upper-case hex digits.
//
// Writing a record:
//     JsonWriter writer;
//     writer.BeginObject();
//     writer.Key("Name");
//     writer.String(preset.Name);
//     writer.Key("Items");
//     writer.BeginArray();
//     for (double item : preset.Items)
//         writer.Number(item);
//     writer.EndArray();
//     writer.Key("IsDefault");
//     writer.Bool(preset.IsDefault);
//     writer.EndObject();
//     std::string text = writer.TakeText();
//
// A value that cannot be written (a number that is not finite, a string that is not UTF-8,
// nesting deeper than 64) raises a JsonError; calls in an impossible order (a value in an
// object without its key, a second root) raise an InvalidOperationError.
class JsonWriter {
public:
    static constexpr int MaxDepth = 64;

    // Compact text has no white space at all ({"Name":"x","Items":[1,2]}), as the shared
    // location and natal-record lists are written.
    enum class Layout { Indented, Compact };

    explicit JsonWriter(Layout layout = Layout::Indented) : indented_(layout == Layout::Indented) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The next member's name; its value follows with one of the value calls.
    void Key(std::string_view name);

    void String(std::string_view value);
    // A missing string is written as null.
    void StringOrNull(const std::optional<std::string>& value);
    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    // The shortest round-trip spelling (see JsonNumber).
    void Number(double value);

    // Expected size of the document, to spare reallocations of a large one.
    void Reserve(std::size_t bytes) { text_.reserve(bytes); }
    // The text so far (the whole document once the root value is closed), or with a sink
    // the part not yet handed to it.
    const std::string& Text() const { return text_; }
    std::string TakeText();

    // Hands the text to `sink` in pieces of about `chunkBytes` as it is written, instead
    // of keeping the whole document: a large document then never needs a buffer of its
    // size (fresh memory is slow to touch the first time). Flush hands over the rest.
    void SetSink(std::function<void(std::string_view)> sink, std::size_t chunkBytes = 1 << 20);
    void Flush();
    // True once the root value is complete.
    bool IsComplete() const { return rootWritten_ && depth_ == 0; }

private:
    void BeforeValue();
    void BeginContainer(char bracket, bool isObject);
    void EndContainer(char bracket, bool isObject);
    void NewLine(int depth);
    void MaybeFlush()
    {
        if (sink_ && text_.size() >= chunkBytes_)
            Flush();
    }

    struct Frame {
        bool isObject = false;
        bool hasItems = false;
    };

    std::string text_;
    std::function<void(std::string_view)> sink_;
    std::size_t chunkBytes_ = 0;
    bool indented_ = true;
    Frame frames_[MaxDepth];
    int depth_ = 0;
    bool keyWritten_ = false;
    bool rootWritten_ = false;
};

}  // namespace orbalt
