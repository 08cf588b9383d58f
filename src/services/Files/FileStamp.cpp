#include "services/Files/FileStamp.h"

#include <QCryptographicHash>

namespace orbalt {

FileStamp FileStamp::Of(const std::optional<QByteArray>& content)
{
    FileStamp stamp;
    if (content && !content->isEmpty())
        stamp.digest_ = QCryptographicHash::hash(*content, QCryptographicHash::Sha256);
    return stamp;
}

}  // namespace orbalt
