#include "viewmodels/Services/DefaultSettingsService.h"

#include <exception>
#include <utility>

#include <QDir>

#include "documents/DefaultSettingsJson.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt {

DefaultSettingsFormat DefaultSettingsFormat::Json()
{
    return {[](std::string_view text, const std::function<DefaultSettingsModel()>& builtIn) {
                return DefaultSettingsJson::ReadDocument(text, builtIn);
            },
            [](const DefaultSettingsModel& model) { return DefaultSettingsJson::WriteDocument(model); }};
}

DefaultSettingsService::DefaultSettingsService(const QString& productFolder,
                                               std::shared_ptr<const ITimeZoneLookup> timeZoneLookup,
                                               DefaultSettingsFormat format)
    : filePath_(QDir(productFolder).filePath(QStringLiteral("DefaultSettings.json"))),
      timeZoneLookup_(std::move(timeZoneLookup)),
      format_(std::move(format))
{
    QDir().mkpath(productFolder);
}

DefaultSettingsModel& DefaultSettingsService::GetSettings()
{
    std::lock_guard lock(mutex_);
    if (!settings_) {
        stored_ = Load();
        settings_ = std::make_unique<DefaultSettingsModel>(stored_);
    }
    return *settings_;
}

// The program must start whatever the file holds: a file that cannot be read or used gives
// the built-in defaults; it is moved aside (never overwritten by the next save) and the user is
// told why. Members the file leaves out take their built-in values.
DefaultSettingsModel DefaultSettingsService::Load()
{
    std::optional<QByteArray> bytes;
    try {
        bytes = FileStore::ReadAll(filePath_);
    } catch (const std::exception& error) {
        // A file that exists but cannot be read is no missing file: the next save would replace it.
        FileStore::SetAside(filePath_, QString::fromUtf8(error.what()));
        return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
    }
    if (!bytes)
        return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
    // A failure to make the built-in values (the time-zone data) says nothing against the file.
    bool builtInFailed = false;
    auto builtIn = [this, &builtInFailed] {
        try {
            return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
        } catch (...) {
            builtInFailed = true;
            throw;
        }
    };
    try {
        std::optional<DefaultSettingsModel> read =
            format_.Read(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), builtIn);
        if (read)
            return std::move(*read);
        return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
    } catch (const std::exception& error) {
        if (builtInFailed)
            throw;
        FileStore::SetAside(filePath_, QString::fromUtf8(error.what()));
        return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
    }
}

QCoro::Task<> DefaultSettingsService::SaveAsync()
{
    if (!settings_)
        co_return;
    const DefaultSettingsModel saving = *settings_;
    try {
        const std::string text = format_.Write(saving);
        // Named, not a temporary of the awaited expression (which this compiler may destroy twice).
        QCoro::Task<> write =
            FileStore::WriteAllAsync(filePath_, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
        co_await write;
    } catch (...) {
        *settings_ = stored_;
        throw;
    }
    stored_ = saving;
}

}  // namespace orbalt
