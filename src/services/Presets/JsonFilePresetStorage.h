#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QDir>

#include "base/Errors.h"
#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/Files/FileStamp.h"
#include "services/Files/ListFileMerge.h"
#include "services/Presets/IPresetStorage.h"
#include "services/Presets/PresetFile.h"

namespace orbalt {

// The presets of one kind as one JSON array in their file, each preset an object of its stored
// members (T::WriteJson / T::ReadJson), written indented in the documents' exact text.
//
// A missing file, an empty one and one holding null read as no presets. A file that is not a
// valid list of the kind's presets (or that cannot be read) is kept from being overwritten (see
// PresetFile), the user is told once, and the kind starts empty: presets that a repair could
// bring back are not lost to the next save.
//
// Other programs (another copy of this one, or a sibling program on the shared folder) may
// write the file after it was read here: a save then takes in their presets beside the ones
// it is given (ListFileMerge), and tells what it took in.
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
            file_.KeepFromOverwrite(QString::fromUtf8(error.what()));
            presets.clear();
            co_return presets;
        }
        stamp_ = FileStamp::Of(content);
        known_ = KnownOf(presets);
        co_return presets;
    }

    QCoro::Task<typename IPresetStorage<T>::Saved> SaveAsync(std::vector<std::shared_ptr<T>> presets) override
    {
        typename IPresetStorage<T>::Saved saved{std::move(presets), {}};
        std::string text = ToJson(saved.Presets);
        // A file emptied or removed meanwhile holds nothing to keep; one kept from being
        // overwritten refuses the write.
        std::optional<QByteArray> current;
        if (!file_.KeptFromOverwrite())
            current = co_await file_.ReadAgainAsync();
        if (current && FileStamp::Of(current) != stamp_) {
            ListFileMerge::Result<std::shared_ptr<T>> merged =
                ListFileMerge::Merge(known_, saved.Presets, ReadChanged(*current), &KeyOf,
                                     [](const std::shared_ptr<T>& preset) { return preset->Name(); });
            saved.Presets = std::move(merged.Items);
            saved.Notice = ListFileMerge::Notice(file_.Path(), merged.Notes);
            text = ToJson(saved.Presets);
        }
        QByteArray content(text.data(), static_cast<qsizetype>(text.size()));
        co_await file_.WriteAsync(content);
        stamp_ = FileStamp::Of(content);
        known_ = KnownOf(saved.Presets);
        co_return saved;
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
    // The stored text of one preset: two presets are the same when their texts are.
    static std::string KeyOf(const std::shared_ptr<T>& preset)
    {
        JsonWriter writer(JsonWriter::Layout::Compact);
        preset->WriteJson(writer);
        return writer.TakeText();
    }

    static std::vector<ListFileMerge::Known> KnownOf(const std::vector<std::shared_ptr<T>>& presets)
    {
        std::vector<ListFileMerge::Known> known;
        for (const auto& preset : presets)
            known.push_back({KeyOf(preset), preset->Name()});
        return known;
    }

    // The presets another program wrote; a text that is not such a list fails the save, so that
    // it is not overwritten.
    std::vector<std::shared_ptr<T>> ReadChanged(const QByteArray& content) const
    {
        try {
            return FromJson(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
        } catch (const JsonError& error) {
            throw IOError("Another program changed the file '" + QDir::toNativeSeparators(file_.Path()).toStdString() +
                          "' after this program read it, and its content cannot be read, so it was left as it is: " +
                          error.what());
        }
    }

    PresetFile file_;
    // What the file held when this storage last read or wrote it.
    FileStamp stamp_;
    std::vector<ListFileMerge::Known> known_;
};

}  // namespace orbalt
