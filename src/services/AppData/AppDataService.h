#pragma once

#include "services/AppData/IAppDataService.h"

namespace orbalt {

class AppDataService final : public IAppDataService {
public:
    // The folders lie in the user's local application-data folder (Qt's generic data location).
    // The product name is required (a null one is an argument-null error for "productName"); a
    // null shared folder name makes the shared folder the product folder.
    AppDataService(const QString& productName, const QString& sharedFolderName);
    // The same under another root folder (tests).
    AppDataService(const QString& productName, const QString& sharedFolderName, const QString& rootFolder);

    QString AppFolder() const override { return appFolder_; }
    QString SharedFolder() const override { return sharedFolder_; }
    QString GetThemeSettingsFilePath() const override;

    const QString& ProductName() const { return productName_; }

    // The user's local application-data folder.
    static QString LocalApplicationDataFolder();

private:
    QString productName_;
    QString appFolder_;
    QString sharedFolder_;
};

}  // namespace orbalt
