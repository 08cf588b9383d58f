/*
 * Works out where one preset kind's JSON file lives, reads it through file_, and sends both kinds
 * of failure, an IOError while reading and content the caller refuses, through Unusable. The
 * outcome there decides what later saves meet: a file set aside gets the stamp of a missing one,
 * any other outcome sets kept_, which nothing resets.
 */
#include "services/Presets/PresetFile.h"

#include <QDir>

#include "base/Errors.h"
#include "services/AppData/IAppDataService.h"

namespace orbalt {

PresetFile::PresetFile(const QString& registrationName, const IAppDataService& appData, bool sharedFolder)
    : file_(PathOf(registrationName, appData, sharedFolder)), shared_(sharedFolder)
{
}

QString PresetFile::PathOf(const QString& registrationName, const IAppDataService& appData, bool sharedFolder)
{
    QString folder = sharedFolder ? appData.SharedFolder() : appData.AppFolder();
    // mkpath also succeeds when the folder already exists, so this throws on real failure only,
    // and then no PresetFile is constructed.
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
        Unusable(UnusableFile::Fault::Read, reason);
        // The same result as for a missing file; a caller that must not write has to check
        // KeptUnchanged().
        co_return std::nullopt;
    }
    co_return content;
}

void PresetFile::RefuseContent(const QString& reason) { Unusable(UnusableFile::Fault::Content, reason); }

void PresetFile::Unusable(UnusableFile::Fault fault, const QString& reason)
{
    const UnusableFile::Place place = shared_ ? UnusableFile::Place::SharedFolder : UnusableFile::Place::OwnFolder;
    if (UnusableFile::Handle(Path(), place, fault, reason) == UnusableFile::Outcome::SetAside)
        // Nothing is at the name now: a file another copy makes there before the next save is
        // a change that save takes in, not one it writes over.
        file_.StampAs(std::nullopt);
    else
        kept_ = true;
}

}  // namespace orbalt
