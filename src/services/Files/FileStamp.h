#pragma once

#include <optional>

#include <QByteArray>

namespace orbalt {

// What a file held when this program last read or wrote it, by a digest of its content, so
// that a save can tell whether another program wrote the file meanwhile. The content is what
// counts, not the time: a copy that rewrites the same bytes changed nothing. A missing file and
// an empty one are the same stamp, as both read as nothing.
class FileStamp {
public:
    // The stamp of a file holding nothing (missing or empty).
    FileStamp() = default;

    // content: what was read or written; none for a missing file.
    static FileStamp Of(const std::optional<QByteArray>& content);

    bool operator==(const FileStamp& other) const = default;

private:
    QByteArray digest_;
};

}  // namespace orbalt
