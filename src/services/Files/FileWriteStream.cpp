#include "services/Files/FileWriteStream.h"

#include "base/Errors.h"
#include "services/Files/FilePieceQueue.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/HandedBack.h"

namespace orbalt {

FileWriteStream::FileWriteStream(const QString& path, std::optional<FileStatusStamp> unlessChangedFrom)
    : pieces_(std::make_shared<FilePieceQueue>()),
      written_(FileStore::StartStreamedWrite(path, pieces_, std::move(unlessChangedFrom)))
{
}

FileWriteStream::~FileWriteStream()
{
    if (finished_)
        return;
    pieces_->Abandon();
    // The temporary file is gone once the stream is: a caller that reports the failure and
    // saves again finds the folder as it was.
    HandedBack::WaitForEnd(written_);
}

void FileWriteStream::Write(std::string_view piece)
{
    if (!pieces_->Put(piece))
        ThrowWriteError();
}

HandedFuture<FileStatusStamp> FileWriteStream::Finish()
{
    if (!pieces_->Close())
        ThrowWriteError();
    finished_ = true;
    return written_;
}

void FileWriteStream::ThrowWriteError()
{
    // The write has ended with its error: it is taken here, so that it goes on from this thread.
    finished_ = true;
    HandedBack::Wait(written_);
    throw IOError("The file's write ended before all of its content was written.");
}

}  // namespace orbalt
