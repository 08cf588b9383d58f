#include "natal_locations/SharedListFile.h"

#include <QDir>

#include "base/Errors.h"
#include "services/Files/FileStore.h"

namespace orbalt {

SharedListFile::SharedListFile(const QString& folder, const QString& fileName)
{
    if (!QDir().mkpath(folder))
        throw IOError("Could not create the folder '" + QDir::toNativeSeparators(folder).toStdString() + "'.");
    path_ = QDir(folder).filePath(fileName);
}

QCoro::Task<std::optional<QByteArray>> SharedListFile::ReadAsync() const
{
    std::optional<QByteArray> content = co_await FileStore::ReadAllAsync(path_);
    if (content && content->isEmpty())
        content.reset();
    co_return content;
}

QCoro::Task<> SharedListFile::WriteAsync(QByteArray content) const
{
    co_await FileStore::WriteAllAsync(path_, content);
}

void SharedListFile::KeepUnchanged(const QString& reason) const { FileStore::KeepUnchanged(path_, reason); }

}  // namespace orbalt
