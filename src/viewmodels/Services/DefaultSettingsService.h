#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>

#include "services/Files/StampedFile.h"
#include "time_zone_lookup/ITimeZoneLookup.h"
#include "viewmodels/Services/IDefaultSettingsService.h"

namespace orbalt {

// The JSON form of the defaults, as the documents layer reads and writes it. Read: the
// record, none for the JSON value null, an error for anything else that is not a record;
// members the text leaves out take the values `builtIn` gives (called only then).
struct DefaultSettingsFormat {
    std::function<std::optional<DefaultSettingsModel>(std::string_view text,
                                                      const std::function<DefaultSettingsModel()>& builtIn)>
        Read;
    std::function<std::string(const DefaultSettingsModel& model)> Write;

    // The stored form of "DefaultSettings.json" (the documents layer's), which the program uses.
    static DefaultSettingsFormat Json();
};

class DefaultSettingsService final : public IDefaultSettingsService {
public:
    // productFolder: the per-user folder of the program (created when missing).
    DefaultSettingsService(const QString& productFolder, std::shared_ptr<const ITimeZoneLookup> timeZoneLookup,
                           DefaultSettingsFormat format);

    DefaultSettingsModel& GetSettings() override;
    QCoro::Task<QString> SaveAsync() override;

    const QString& FilePath() const { return file_.Path(); }

private:
    // `used` is set false when the file could not be used (and was told of: set aside or kept).
    DefaultSettingsModel Load(bool& used);
    // A save that took in another copy's defaults: what it wrote.
    struct MergedSettings {
        QByteArray Content;
        DefaultSettingsModel Settings;
        QString Notice;
    };

    // Takes into `saving` each setting `theirs` changed from `stored_` and `saving` did not;
    // gives the notice for the user (empty when no setting differs).
    QString Merge(const DefaultSettingsModel& theirs, DefaultSettingsModel& saving) const;

    StampedFile file_;
    std::shared_ptr<const ITimeZoneLookup> timeZoneLookup_;
    DefaultSettingsFormat format_;
    std::mutex mutex_;
    std::unique_ptr<DefaultSettingsModel> settings_;
    // What the file holds (or the built-in values while it holds nothing usable): a failed
    // save puts these back.
    DefaultSettingsModel stored_;
    // Whether the load left the file where it is, never to be written this run.
    bool keptUnchanged_ = false;
};

}  // namespace orbalt
