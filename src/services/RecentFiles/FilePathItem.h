#pragma once

#include <QString>

namespace orbalt {

// One entry of the recent-files list: the full path of a workspace document.
class FilePathItem {
public:
    explicit FilePathItem(QString filePath) : filePath_(std::move(filePath)) {}

    const QString& FilePath() const { return filePath_; }

    bool operator==(const FilePathItem& other) const { return filePath_ == other.filePath_; }

private:
    QString filePath_;
};

}  // namespace orbalt
