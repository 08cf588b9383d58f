#pragma once

#include <memory>
#include <string_view>

#include "services/AppData/IAppDataService.h"
#include "services/Files/StampedFile.h"
#include "services/Theme/IThemeSettingsService.h"

namespace orbalt {

// The file is one JSON string and nothing else: "Dark" is the six bytes "Dark" in quotes. It is
// read and written through a StampedFile, as every settings file another copy of the program
// may write too: a save that finds it half written waits for it, and then writes the choice the
// user just made, which is the only value the file holds.
class ThemeSettingsService final : public IThemeSettingsService {
public:
    // Creates the product folder when it is missing (an IOError when it cannot be).
    explicit ThemeSettingsService(std::shared_ptr<IAppDataService> appData);

    const QString& FilePath() const { return file_->Path(); }

    // "Light" or "Dark" when the file holds exactly one of them; "Light" for anything else and
    // on any error.
    QString LoadTheme() override;
    // Writes the name, atomically; an error is reported to the error sink, never thrown. Nothing
    // of what another copy wrote is kept: the user's choice now is the setting.
    QCoro::Task<> SaveThemeAsync(QString themeName) override;

    static QString ThemeOf(std::string_view text);

private:
    // Shared with a save still running, which ends its write when the service went meanwhile.
    std::shared_ptr<StampedFile> file_;
};

}  // namespace orbalt
