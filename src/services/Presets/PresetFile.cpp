#include "services/Presets/PresetFile.h"

#include <QDir>

#include "base/Errors.h"
#include "services/AppData/IAppDataService.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt {

PresetFile::PresetFile(const QString& registrationName, const IAppDataService& appData, bool sharedFolder)
    : shared_(sharedFolder)
{
    QString folder = sharedFolder ? appData.SharedFolder() : appData.AppFolder();
    if (!QDir().mkpath(folder))
        throw IOError("Could not create the folder '" + QDir::toNativeSeparators(folder).toStdString() + "'.");
    path_ = QDir(folder).filePath(registrationName + QStringLiteral(".json"));
}

QCoro::Task<std::optional<QByteArray>> PresetFile::ReadAsync() const
{
    std::optional<QByteArray> content;
    bool unreadable = false;
    QString reason;
    try {
        content = co_await FileStore::ReadAllAsync(path_);
    } catch (const IOError& error) {
        unreadable = true;
        reason = QString::fromUtf8(error.what());
    }
    if (unreadable) {
        KeepFromOverwrite(reason);
        co_return std::nullopt;
    }
    if (content && content->isEmpty())
        content.reset();
    co_return content;
}

QCoro::Task<> PresetFile::WriteAsync(QByteArray content) const { co_await FileStore::WriteAllAsync(path_, content); }

QCoro::Task<std::optional<QByteArray>> PresetFile::ReadAgainAsync() const
{
    std::optional<QByteArray> content = co_await FileStore::ReadAllAsync(path_);
    if (content && content->isEmpty())
        content.reset();
    co_return content;
}

void PresetFile::KeepFromOverwrite(const QString& reason) const
{
    kept_ = true;
    if (shared_)
        FileStore::KeepUnchanged(path_, reason);
    else
        FileStore::SetAside(path_, reason);
}

}  // namespace orbalt
