/*
 * Works out the product folder and the shared folder once, at construction, and hands out paths
 * from them. Building the object touches no disk; only the request for the theme settings path
 * creates a folder.
 */
#include "services/AppData/AppDataService.h"

#include <QDir>
#include <QStandardPaths>

#include "base/Errors.h"

namespace orbalt {

AppDataService::AppDataService(const QString& productName, const QString& sharedFolderName)
    : AppDataService(productName, sharedFolderName, LocalApplicationDataFolder())
{
}

AppDataService::AppDataService(const QString& productName, const QString& sharedFolderName, const QString& rootFolder)
    : productName_(productName)
{
    // Only a null name is refused; an empty one passes this check.
    if (productName.isNull())
        throw ArgumentNullError("Value cannot be null. (Parameter 'productName')", "productName");
    QDir root(rootFolder);
    appFolder_ = QDir::cleanPath(root.filePath(productName));
    // With root "/data", product "Orbalt" and a null shared name, both folders are "/data/Orbalt".
    sharedFolder_ = QDir::cleanPath(root.filePath(sharedFolderName.isNull() ? productName : sharedFolderName));
}

QString AppDataService::GetThemeSettingsFilePath() const
{
    // mkpath also succeeds when the folder already exists, so repeated calls are fine.
    if (!QDir().mkpath(appFolder_))
        throw IOError("Could not create the folder '" + QDir::toNativeSeparators(appFolder_).toStdString() + "'.");
    return QDir(appFolder_).filePath(QStringLiteral("ThemeSettings.json"));
}

QString AppDataService::LocalApplicationDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

}  // namespace orbalt
