#include "services/Files/FileStamp.h"

#include <QCryptographicHash>

namespace orbalt {

FileStamp FileStamp::Of(const std::optional<QByteArray>& content)
{
    FileStamp stamp;
    if (!content)
        return stamp;
    stamp.state_ = content->isEmpty() ? State::Empty : State::Content;
    // A fast digest: it tells contents apart (a list of 100 MB is stamped in a tenth of a
    // second), it guards nothing.
    if (!content->isEmpty())
        stamp.digest_ = QCryptographicHash::hash(*content, QCryptographicHash::Blake2b_256);
    return stamp;
}

}  // namespace orbalt
