/*
 * Exercises AppDataService, which joins a product name and a shared folder name to a root path.
 * Asking for either folder only computes a path; asking for the theme file's path also creates the
 * product folder. Tests that look at the disk use a QTemporaryDir as root, so what they create is
 * removed with it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/AppData/AppDataService.h"

namespace orbalt {
namespace {

TEST(AppDataServiceTest, TheFoldersLieInTheLocalApplicationDataFolderAndAreNotCreated)
{
    QTemporaryDir root;
    AppDataService folders("Orbalt", "VexoData", root.path());

    EXPECT_EQ(folders.AppFolder(), QDir(root.path()).filePath("Orbalt"));
    EXPECT_EQ(folders.SharedFolder(), QDir(root.path()).filePath("VexoData"));
    EXPECT_FALSE(QDir(folders.AppFolder()).exists());
    EXPECT_FALSE(QDir(folders.SharedFolder()).exists());
}

TEST(AppDataServiceTest, WithoutASharedFolderNameBothFoldersAreTheProductFolder)
{
    AppDataService folders("Orbalt", QString(), "/tmp/root");

    EXPECT_EQ(folders.SharedFolder(), folders.AppFolder());
}

TEST(AppDataServiceTest, AProductNameIsRequired)
{
    try {
        AppDataService folders(QString(), "VexoData");
        // Reached only when the constructor accepted the null name; FAIL then ends the test.
        FAIL() << "a null product name must be refused";
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "productName");
    }
}

TEST(AppDataServiceTest, TheThemeFilePathCreatesTheProductFolder)
{
    QTemporaryDir root;
    AppDataService folders("Orbalt", "VexoData", root.path());

    QString path = folders.GetThemeSettingsFilePath();

    EXPECT_EQ(path, QDir(folders.AppFolder()).filePath("ThemeSettings.json"));
    EXPECT_TRUE(QDir(folders.AppFolder()).exists());
    // The second call meets a folder that already exists and must still give the same path.
    EXPECT_EQ(folders.GetThemeSettingsFilePath(), path);
}

TEST(AppDataServiceTest, TheDefaultRootIsTheGenericDataLocation)
{
    EXPECT_FALSE(AppDataService::LocalApplicationDataFolder().isEmpty());
    // Only the ending is compared, since the default root differs between users and platforms.
    EXPECT_TRUE(AppDataService("Orbalt", "VexoData").AppFolder().endsWith("/Orbalt"));
}

}  // namespace
}  // namespace orbalt
