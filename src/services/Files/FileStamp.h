#pragma once

#include <optional>

#include <QByteArray>

namespace orbalt {

// What a file held when this program last read or wrote it, by a digest of its content, so
// that a save can tell whether another program wrote the file meanwhile. The content is what
// counts, not the time: a copy that rewrites the same bytes changed nothing. A file has three
// states, each its own stamp: missing, empty, and holding content; a file that appeared since
// it was read (empty or not) is a change, and so is one that went.
class FileStamp {
public:
    // The stamp of a missing file.
    FileStamp() = default;

    // content: what was read or written; none for a missing file.
    static FileStamp Of(const std::optional<QByteArray>& content);

    bool IsMissing() const { return state_ == State::Missing; }

    bool operator==(const FileStamp& other) const = default;

private:
    enum class State { Missing, Empty, Content };

    State state_ = State::Missing;
    QByteArray digest_;
};

}  // namespace orbalt
