#pragma once

#include <memory>
#include <string_view>

#include <QFuture>
#include <QString>

namespace orbalt {

class FilePieceQueue;

// A write of one of the program's own files whose content is handed over in pieces while it
// is made, for a document too large to gather in memory first: the file store writes each
// piece to the temporary file on its own thread while the caller makes the next, then
// replaces the file as FileStore::WriteAll does, in turn with the file's other writes.
//     FileWriteStream stream(path);
//     stream.Write(piece);                      // as often as needed
//     co_await stream.Finish();                 // complete, on the disk and in place
// A stream destroyed before Finish is abandoned: the file stays as it was, and its temporary
// file is gone when the destructor returns (which waits for the file's earlier writes). Once
// the write has failed, Write and Finish raise its error (an IOError), so the maker stops at
// once. Use one stream of a file at a time on a thread.
class FileWriteStream {
public:
    explicit FileWriteStream(const QString& path);
    ~FileWriteStream();
    FileWriteStream(const FileWriteStream&) = delete;
    FileWriteStream& operator=(const FileWriteStream&) = delete;

    void Write(std::string_view piece);
    // Ends the content; the future ends when the file is in place, with the write's error if
    // it failed.
    QFuture<void> Finish();

private:
    std::shared_ptr<FilePieceQueue> pieces_;
    QFuture<void> written_;
    bool finished_ = false;
};

}  // namespace orbalt
