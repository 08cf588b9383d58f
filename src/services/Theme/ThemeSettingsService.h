#pragma once

#include <memory>
#include <string_view>

#include "services/AppData/IAppDataService.h"
#include "services/Theme/IThemeSettingsService.h"

namespace orbalt {

// The file is one JSON string and nothing else: "Dark" is the six bytes "Dark" in quotes.
class ThemeSettingsService final : public IThemeSettingsService {
public:
    // Creates the product folder when it is missing (an IOError when it cannot be).
    explicit ThemeSettingsService(std::shared_ptr<IAppDataService> appData);

    const QString& FilePath() const { return filePath_; }

    // "Light" or "Dark" when the file holds exactly one of them; "Light" for anything else and
    // on any error.
    QString LoadTheme() override;
    // Writes the name, atomically; an error is reported to the error sink, never thrown.
    QCoro::Task<> SaveThemeAsync(QString themeName) override;

    static QString ThemeOf(std::string_view text);

private:
    QString filePath_;
};

}  // namespace orbalt
