#pragma once

#include <QString>

namespace orbalt {

// The two per-user folders: the product folder ("Orbalt") for the program's own settings,
// presets, recent files and layouts, and the shared folder ("VexoData") for the locations,
// natal records and ephemeris presets that programs of the same family share. Neither is
// created here: each user of a folder creates it when it is missing.
class IAppDataService {
public:
    virtual ~IAppDataService() = default;

    virtual QString AppFolder() const = 0;
    virtual QString SharedFolder() const = 0;
    // The path of "ThemeSettings.json" in the product folder, which is created when missing.
    virtual QString GetThemeSettingsFilePath() const = 0;
};

}  // namespace orbalt
