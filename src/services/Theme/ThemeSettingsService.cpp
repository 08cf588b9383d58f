#include "services/Theme/ThemeSettingsService.h"

#include <string>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/SavesUnderway.h"

namespace orbalt {

namespace {

const QString light = QStringLiteral("Light");
const QString dark = QStringLiteral("Dark");

}  // namespace

ThemeSettingsService::ThemeSettingsService(std::shared_ptr<IAppDataService> appData)
    : file_(std::make_shared<StampedFile>(appData->GetThemeSettingsFilePath()))
{
}

QString ThemeSettingsService::LoadTheme()
{
    try {
        std::optional<QByteArray> content = FileStore::ReadAll(file_->Path());
        file_->StampAs(content);
        if (!content)
            return light;
        // Whatever it reads as, the file may be a save cut short; its whole copy is named.
        FileStore::TellOfCopyLeft(file_->Path());
        return ThemeOf(std::string_view(content->constData(), static_cast<std::size_t>(content->size())));
    } catch (...) {
        return light;
    }
}

QString ThemeSettingsService::ThemeOf(std::string_view text)
{
    try {
        JsonReader reader(text);
        std::optional<std::string> name = reader.ReadStringOrNull();
        reader.ReadEnd();
        if (name == "Dark")
            return dark;
        return light;
    } catch (...) {
        return light;
    }
}

QCoro::Task<> ThemeSettingsService::SaveThemeAsync(QString themeName)
{
    // Nobody waits for this write: closing the program does.
    const std::shared_ptr<StampedFile> file = file_;
    SavesUnderway::Hold underway(file->Path());
    try {
        JsonWriter writer;
        QByteArray utf8 = themeName.toUtf8();
        writer.String(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        std::string text = writer.TakeText();
        QByteArray content(text.data(), static_cast<qsizetype>(text.size()));
        // Whatever another copy chose there, the choice made now is the one to keep. A text that
        // is no theme may be that copy's write half done: it throws, and the save waits for it.
        struct Chosen {
            QByteArray Content;
        };
        auto ours = [content](QByteArray current) -> QCoro::Task<std::optional<Chosen>> {
            JsonReader reader(std::string_view(current.constData(), static_cast<std::size_t>(current.size())));
            reader.ReadStringOrNull();
            reader.ReadEnd();
            co_return Chosen{content};
        };
        co_await file->WriteAsync<Chosen>(content, ours);
    } catch (...) {
        // The user chose a theme; a lost choice is worth telling, not worth stopping for.
        ApplicationErrorSink::ReportCurrentException(
            QStringLiteral("The following error occurred while saving the theme setting:"));
    }
}

}  // namespace orbalt
