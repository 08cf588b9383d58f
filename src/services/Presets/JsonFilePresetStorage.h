#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/Presets/IPresetStorage.h"
#include "services/Presets/PresetFile.h"

namespace orbalt {

// The presets of one kind as one JSON array in their file, each preset an object of its stored
// members (T::WriteJson / T::ReadJson), written indented in the documents' exact text.
//
// A missing file, an empty one and one holding null read as no presets. A file that is not a
// valid list of the kind's presets (or that cannot be read) is kept aside under a dated name,
// the user is told once, and the kind starts empty: the next save starts a new file instead of
// overwriting presets that a repair could bring back.
template <typename T>
class JsonFilePresetStorage final : public IPresetStorage<T> {
public:
    JsonFilePresetStorage(const QString& registrationName, const IAppDataService& appData, bool sharedFolder)
        : file_(registrationName, appData, sharedFolder)
    {
    }

    const QString& FilePath() const { return file_.Path(); }

    QCoro::Task<std::vector<std::shared_ptr<T>>> LoadAsync() override
    {
        std::optional<QByteArray> content = co_await file_.ReadAsync();
        std::vector<std::shared_ptr<T>> presets;
        if (!content)
            co_return presets;
        try {
            presets = FromJson(std::string_view(content->constData(), static_cast<std::size_t>(content->size())));
        } catch (const JsonError& error) {
            file_.SetAside(QString::fromUtf8(error.what()));
            presets.clear();
        }
        co_return presets;
    }

    QCoro::Task<> SaveAsync(std::vector<std::shared_ptr<T>> presets) override
    {
        std::string text = ToJson(presets);
        QByteArray content(text.data(), static_cast<qsizetype>(text.size()));
        co_await file_.WriteAsync(content);
    }

    static std::string ToJson(const std::vector<std::shared_ptr<T>>& presets)
    {
        JsonWriter writer;
        writer.BeginArray();
        for (const auto& preset : presets)
            preset->WriteJson(writer);
        writer.EndArray();
        return writer.TakeText();
    }

    // A JsonError when the text is not a valid list of the kind's presets.
    static std::vector<std::shared_ptr<T>> FromJson(std::string_view text)
    {
        JsonReader reader(text);
        std::vector<std::shared_ptr<T>> presets;
        if (!reader.TryReadNull()) {
            reader.BeginArray();
            while (reader.NextElement())
                presets.push_back(T::ReadJson(reader));
        }
        reader.ReadEnd();
        return presets;
    }

private:
    PresetFile file_;
};

}  // namespace orbalt
