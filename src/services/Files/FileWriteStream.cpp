#include "services/Files/FileWriteStream.h"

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
    try {
        HandedBack::Wait(written_.Ended());
    } catch (...) {
    }
}

void FileWriteStream::Write(std::string_view piece) { pieces_->Put(piece); }

HandedFuture<FileStatusStamp> FileWriteStream::Finish()
{
    finished_ = true;
    pieces_->Close();
    return written_;
}

}  // namespace orbalt
