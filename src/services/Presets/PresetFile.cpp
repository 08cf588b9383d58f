#include "services/Presets/PresetFile.h"

#include <QDir>

#include "base/Errors.h"
#include "services/AppData/IAppDataService.h"
#include "services/Files/FileStore.h"

namespace orbalt {

PresetFile::PresetFile(const QString& registrationName, const IAppDataService& appData, bool sharedFolder)
    : file_(PathOf(registrationName, appData, sharedFolder)), shared_(sharedFolder)
{
}

QString PresetFile::PathOf(const QString& registrationName, const IAppDataService& appData, bool sharedFolder)
{
    QString folder = sharedFolder ? appData.SharedFolder() : appData.AppFolder();
    if (!QDir().mkpath(folder))
        throw IOError("Could not create the folder '" + QDir::toNativeSeparators(folder).toStdString() + "'.");
    return QDir(folder).filePath(registrationName + QStringLiteral(".json"));
}

QCoro::Task<std::optional<QByteArray>> PresetFile::ReadAsync()
{
    std::optional<QByteArray> content;
    bool unreadable = false;
    QString reason;
    try {
        QCoro::Task<std::optional<QByteArray>> reading = file_.ReadAsync();
        content = co_await std::move(reading);
    } catch (const IOError& error) {
        unreadable = true;
        reason = QString::fromUtf8(error.what());
    }
    if (unreadable) {
        KeepFromOverwrite(reason);
        co_return std::nullopt;
    }
    co_return content;
}

void PresetFile::KeepFromOverwrite(const QString& reason) const
{
    kept_ = true;
    if (shared_)
        FileStore::KeepUnchanged(Path(), reason);
    else
        FileStore::SetAside(Path(), reason);
}

}  // namespace orbalt
