#pragma once

// The application with its real windows, offscreen, and its Default Settings Editor open, for
// the tests that work in the editor as the user does:
//
//     std::unique_ptr<App> app = test::StartWithRealWindows(sandbox.Options());
//     DefaultSettingsEditorWindow* editor = test::OpenDefaultSettingsEditor(*app);
//     ...
//     test::HideTopLevelWindows();

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWidget>

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "controls/LocaleScope.h"
#include "documents/DefaultSettingsJson.h"
#include "support/Await.h"
#include "viewmodels/Services/DefaultSettingsService.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "Views/Tools/ShowWindowService.h"
#include "workspace/MainViewModel.h"

namespace orbalt::test {

// The started application over its main window; none when the start failed.
inline std::unique_ptr<App> StartWithRealWindows(AppOptions options)
{
    AppWindows windows;
    windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
        return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
    };
    windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
    auto app = std::make_unique<App>(std::move(options), std::move(windows));
    if (app->Start().has_value())
        return nullptr;
    AppSandbox::WaitForInitialization(*app);
    return app;
}

// Opens the editor through the main window's command; none when no editor shows.
inline DefaultSettingsEditorWindow* OpenDefaultSettingsEditor(App& app)
{
    app.MainViewModel()->OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DefaultSettingsEditorWindow*>(widget); window && window->isVisible())
            editor = window;
    return editor;
}

// Hides every shown window, before the application that owns them goes.
inline void HideTopLevelWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            widget->hide();
}

// The editor opened over application defaults that another copy of the program stored, in the
// case's locale. Case has Locale and Store, which puts the stored values into the settings.
template <typename Case>
class StoredDefaultsEditorTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        locale_ = std::make_unique<LocaleScope>(this->GetParam().Locale);
        {
            DefaultSettingsService other(
                sandbox_.ProductFolder(),
                std::shared_ptr<const ITimeZoneLookup>(&SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {}),
                DefaultSettingsFormat::Json());
            this->GetParam().Store(other.GetSettings());
            Await(other.SaveAsync());
        }
        AppOptions options = sandbox_.Options();
        options.MessageDialogs = nullptr;
        app_ = StartWithRealWindows(options);
        ASSERT_NE(app_, nullptr);
        editor_ = OpenDefaultSettingsEditor(*app_);
        ASSERT_NE(editor_, nullptr);
    }

    void TearDown() override
    {
        HideTopLevelWindows();
        app_.reset();
        locale_.reset();
    }

    // The application defaults as the file holds them now.
    DefaultSettingsModel Stored() const
    {
        QFile file(QDir(sandbox_.ProductFolder()).filePath(QStringLiteral("DefaultSettings.json")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string text = file.readAll().toStdString();
        return DefaultSettingsJson::ReadDocument(text, [] { return DefaultSettingsModel(); }).value_or(DefaultSettingsModel());
    }

    std::unique_ptr<LocaleScope> locale_;
    AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    QPointer<DefaultSettingsEditorWindow> editor_;
};

}  // namespace orbalt::test
