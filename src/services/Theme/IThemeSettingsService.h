#pragma once

// How to use
// ----------
// The user's choice of the light or dark theme, in "ThemeSettings.json" of the product folder:
//
//     QString theme = themes->LoadTheme();               // "Light" or "Dark"; never fails
//     ApplicationErrorSink::RunDetached(themes->SaveThemeAsync("Dark"));
//
// A failed save reaches the error sink; the task itself never fails.

#include <QCoro/QCoroTask>
#include <QString>

namespace orbalt {

class IThemeSettingsService {
public:
    virtual ~IThemeSettingsService() = default;

    virtual QString LoadTheme() = 0;
    virtual QCoro::Task<> SaveThemeAsync(QString themeName) = 0;
};

}  // namespace orbalt
