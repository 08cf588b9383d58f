#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <QString>

#include "services/Files/FileStatusStamp.h"
#include "services/Mvvm/HandedFuture.h"

namespace orbalt {

class FilePieceQueue;

// A write of one of the program's own files whose content is handed over in pieces while it
// is made, for a document too large to gather in memory first: the file store writes each
// piece to the temporary file on its own thread while the caller makes the next, then
// replaces the file as FileStore::WriteAll does, in turn with the file's other writes.
//     FileWriteStream stream(path);                  // or (path, how the file stood when last read)
//     stream.Write(piece);                           // as often as needed
//     co_await HandedBack::Await(stream.Finish());   // complete, on the disk and in place
// A stream given how the file stood writes only over that (see FileStore::StartStreamedWrite):
// when another program changed the file, nothing is written and the write fails with
// FileChangedMeanwhile.
// A stream destroyed before Finish is abandoned: the file stays as it was, and its temporary
// file is gone when the destructor returns (which waits for the file's earlier writes). Once
// the write has failed, Write and Finish raise its error (an IOError), so the maker stops at
// once. Use one stream of a file at a time on a thread.
class FileWriteStream {
public:
    explicit FileWriteStream(const QString& path, std::optional<FileStatusStamp> unlessChangedFrom = std::nullopt);
    ~FileWriteStream();
    FileWriteStream(const FileWriteStream&) = delete;
    FileWriteStream& operator=(const FileWriteStream&) = delete;

    void Write(std::string_view piece);
    // Ends the content; the future ends when the file is in place, with how the file then
    // stands, or with the write's error if it failed.
    HandedFuture<FileStatusStamp> Finish();

private:
    [[noreturn]] void ThrowWriteError();

    std::shared_ptr<FilePieceQueue> pieces_;
    HandedFuture<FileStatusStamp> written_;
    bool finished_ = false;
};

}  // namespace orbalt
