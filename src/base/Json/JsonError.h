#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace orbalt {

// A document that is not valid JSON, or not in the form its reader expects, or a value the
// writer cannot put into a document. A reading error knows where reading stopped: the
// path of members and indexes from the root ("$.StudyViewModels[2].Name"), and the line and
// byte within that line (both counted from 1). A writing error has no place.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message)
        : std::runtime_error(message), reason_(message)
    {
    }
    JsonError(const std::string& reason, std::string path, std::size_t line, std::size_t bytePositionInLine,
              std::string member = {})
        : std::runtime_error(reason + " (at " + path + ", line " + std::to_string(line) + ", byte " +
                             std::to_string(bytePositionInLine) + ")"),
          reason_(reason), path_(std::move(path)), member_(std::move(member)), line_(line),
          bytePositionInLine_(bytePositionInLine)
    {
    }

    // The failure alone, without its place.
    const std::string& Reason() const noexcept { return reason_; }
    // Empty for a writing error.
    const std::string& Path() const noexcept { return path_; }
    // The innermost member of the path, as the path spells it (a long name cut); empty for a
    // writing error and outside every object. A name may hold dots, so it is not taken from
    // the path.
    const std::string& Member() const noexcept { return member_; }
    // 0 for a writing error.
    std::size_t Line() const noexcept { return line_; }
    std::size_t BytePositionInLine() const noexcept { return bytePositionInLine_; }
    bool HasPosition() const noexcept { return line_ != 0; }

private:
    std::string reason_;
    std::string path_;
    std::string member_;
    std::size_t line_ = 0;
    std::size_t bytePositionInLine_ = 0;
};

}  // namespace orbalt
