#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QCoro/QCoroTask>

#include "base/Json/JsonError.h"
#include "base/TextExcerpt.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/Files/FileStore.h"
#include "services/Files/ListFileMerge.h"
#include "services/Presets/IPresetStorage.h"
#include "services/Presets/PresetFile.h"
#include "services/Presets/PresetOrder.h"
#include "services/ShownText.h"

namespace orbalt {

// The presets of one kind as one JSON array in their file, each preset an object of its stored
// members (T::WriteJson / T::ReadJson), written indented in the documents' exact text.
//
// A missing file, an empty one and one holding null read as no presets. A file that is not a
// valid list of the kind's presets (or that cannot be read) is kept from being overwritten (see
// PresetFile, UnusableFile), the user is told once, and the kind starts empty: presets that a
// repair could bring back are not lost to the next save.
//
// Other programs (another copy of this one, or a sibling program on the shared folder) may
// write the file after it was read here: a save then takes in their presets beside the ones
// it is given (ListFileMerge, through the StampedFile), and tells what it took in. A preset is
// the same preset through a rename here (the same object) and otherwise by its name within its
// group; its default mark is no part of it but a choice within its group, which the side that
// moved it decides (this one, when both did).
template <typename T>
class JsonFilePresetStorage final : public IPresetStorage<T> {
public:
    JsonFilePresetStorage(const QString& registrationName, const IAppDataService& appData, bool sharedFolder)
        : file_(registrationName, appData, sharedFolder)
    {
    }

    const QString& FilePath() const { return file_.Path(); }
    QString StoragePath() const override { return file_.Path(); }

    QCoro::Task<std::vector<std::shared_ptr<T>>> LoadAsync() override
    {
        QCoro::Task<std::optional<QByteArray>> reading = file_.ReadAsync();
        std::optional<QByteArray> content = co_await std::move(reading);
        std::vector<std::shared_ptr<T>> presets;
        if (content) {
            try {
                presets = FromJson(std::string_view(content->constData(), static_cast<std::size_t>(content->size())));
            } catch (const JsonError& error) {
                file_.RefuseContent(QString::fromUtf8(error.what()));
                presets.clear();
                co_return presets;
            }
            known_ = Snapshot::Of(presets);
        }
        // A file kept unchanged was told of with its copy; one that reads (or is empty) may
        // still be a save cut short.
        if (!file_.KeptUnchanged())
            FileStore::TellOfCopyLeft(file_.Path());
        co_return presets;
    }

    QCoro::Task<typename IPresetStorage<T>::Saved> SaveAsync(std::vector<std::shared_ptr<T>> presets) override
    {
        typename IPresetStorage<T>::Saved saved{std::move(presets), {}};
        const std::string text = ToJson(saved.Presets);
        QByteArray content(text.data(), static_cast<qsizetype>(text.size()));
        if (file_.KeptUnchanged()) {
            // Refused by the file store, which keeps the file as it is. (A file set aside is
            // written anew below, over the stamp of a missing file.)
            co_await FileStore::WriteAllAsync(file_.Path(), content);
            co_return saved;
        }
        const Snapshot ours = Snapshot::Of(saved.Presets);
        auto merge = [this, &ours](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
            co_return MergedWith(ours, current);
        };
        QCoro::Task<std::optional<Merged>> writing = file_.Stamped().WriteAsync<Merged>(content, merge);
        std::optional<Merged> merged = co_await std::move(writing);
        if (merged) {
            // Only now that the file holds them do the presets take the default marks chosen.
            saved.Presets = std::move(merged->Presets);
            for (std::size_t index = 0; index < saved.Presets.size(); ++index)
                saved.Presets[index]->SetIsDefault(merged->Defaults[index]);
            saved.Notice = std::move(merged->Notice);
        } else {
            // Empty, unless these presets went over a file another program emptied or removed.
            saved.Notice = file_.Stamped().ReplacedNotice();
        }
        known_ = Snapshot::Of(saved.Presets);
        co_return saved;
    }

    static std::string ToJson(const std::vector<std::shared_ptr<T>>& presets) { return ToJson(presets, nullptr); }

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
    // Presets as the merge compares them, with their default marks.
    struct Snapshot {
        std::vector<std::shared_ptr<T>> Presets;
        std::vector<ListFileMerge::Entry> Entries;
        std::vector<int> Groups;
        std::vector<bool> Defaults;

        static Snapshot Of(const std::vector<std::shared_ptr<T>>& presets)
        {
            Snapshot snapshot;
            snapshot.Presets = presets;
            for (const auto& preset : presets) {
                const int group = GroupOf(*preset);
                std::string match = preset->Name().isNull() ? std::string("\x01") : "\x02" + preset->Name().toStdString();
                match += '\0' + std::to_string(group);
                // A preset is the same preset through its edits here: the same object.
                snapshot.Entries.push_back({ContentOf(*preset), std::move(match), TextExcerpt::Of(preset->Name().toStdString()),
                                            -1, reinterpret_cast<std::uintptr_t>(preset.get())});
                snapshot.Groups.push_back(group);
                snapshot.Defaults.push_back(preset->IsDefault());
            }
            return snapshot;
        }
    };

    struct Merged {
        QByteArray Content;
        std::vector<std::shared_ptr<T>> Presets;
        // Each preset's default mark as Content holds it; the presets take it once it is written.
        std::vector<bool> Defaults;
        QString Notice;
    };

    // The presets as the file stores them; with `defaults`, each with that default mark (a
    // preset marked otherwise is written as a copy, so that the presets shown keep theirs).
    static std::string ToJson(const std::vector<std::shared_ptr<T>>& presets, const std::vector<bool>* defaults)
    {
        JsonWriter writer;
        writer.BeginArray();
        for (std::size_t index = 0; index < presets.size(); ++index) {
            const T& preset = *presets[index];
            if (defaults == nullptr || (*defaults)[index] == preset.IsDefault())
                preset.WriteJson(writer);
            else
                CopyMarked(preset, (*defaults)[index])->WriteJson(writer);
        }
        writer.EndArray();
        return writer.TakeText();
    }

    // A preset of its own holding what the given one stores, but for its default mark.
    static std::shared_ptr<T> CopyMarked(const T& preset, bool isDefault)
    {
        JsonWriter writer(JsonWriter::Layout::Compact);
        preset.WriteJson(writer);
        const std::string text = writer.TakeText();
        JsonReader reader(text);
        std::shared_ptr<T> copy = T::ReadJson(reader);
        copy->SetIsDefault(isDefault);
        return copy;
    }

    // The body-list presets keep a default per category; the other kinds one in all.
    static int GroupOf(const T& preset)
    {
        if constexpr (requires { preset.Category(); })
            return static_cast<int>(preset.Category());
        else
            return 0;
    }

    // The stored text of a preset without its default mark, compact.
    static std::string ContentOf(const T& preset)
    {
        JsonWriter writer(JsonWriter::Layout::Compact);
        preset.WriteJson(writer);
        std::string text = writer.TakeText();
        static constexpr std::string_view Mark = "\"IsDefault\":";
        int depth = 0;
        for (std::size_t index = 0; index < text.size(); ++index) {
            const char letter = text[index];
            if (letter == '{' || letter == '[') {
                ++depth;
            } else if (letter == '}' || letter == ']') {
                --depth;
            } else if (letter == '"') {
                if (depth == 1 && std::string_view(text).substr(index).starts_with(Mark)) {
                    std::size_t end = index + Mark.size();
                    while (end < text.size() && text[end] != ',' && text[end] != '}')
                        ++end;
                    std::size_t begin = index;
                    if (text[begin - 1] == ',')
                        --begin;
                    else if (end < text.size() && text[end] == ',')
                        ++end;
                    text.erase(begin, end - begin);
                    return text;
                }
                // Past the string, its escapes included.
                for (++index; index < text.size() && text[index] != '"'; ++index)
                    if (text[index] == '\\')
                        ++index;
            }
        }
        return text;
    }

    // The presets saved here merged with what another program wrote (`current`), the default
    // of each group chosen anew; none when that holds no list. A JsonError when it is not a
    // valid list of the kind's presets.
    std::optional<Merged> MergedWith(const Snapshot& ours, const QByteArray& current) const
    {
        JsonReader reader(std::string_view(current.constData(), static_cast<std::size_t>(current.size())));
        if (reader.TryReadNull()) {
            reader.ReadEnd();
            return std::nullopt;
        }
        const Snapshot theirs = Snapshot::Of(FromJson(std::string_view(current.constData(), static_cast<std::size_t>(current.size()))));
        const Snapshot& known = known_;

        // A preset of ours is the known one that is the same object, or else the one left over of
        // its content, or else of its name and group (a preset put in another's place).
        std::vector<ListFileMerge::Entry> mine = ours.Entries;
        ListFileMerge::FindOrigins(known.Entries, mine, ListFileMerge::Strangers::ByContent,
                                   ListFileMerge::Compare::ByJsonValue);

        const ListFileMerge::Result merge =
            ListFileMerge::Merge(known.Entries, mine, theirs.Entries, ListFileMerge::Compare::ByJsonValue);

        Merged merged;
        ListFileMerge::Notes notes = merge.Notes;
        std::vector<std::ptrdiff_t> oursAt(mine.size(), -1);
        for (std::size_t index = 0; index < merge.Items.size(); ++index) {
            const ListFileMerge::Pick& pick = merge.Items[index];
            merged.Presets.push_back((pick.There ? theirs : ours).Presets[pick.Index]);
            if (!pick.There)
                oursAt[pick.Index] = static_cast<std::ptrdiff_t>(index);
        }
        // A preset of ours that gave way to the other program's version of it is that version.
        std::vector<std::ptrdiff_t> knownTheirs(known.Presets.size(), -1);
        for (std::size_t index = 0; index < merge.TheirsKnown.size(); ++index)
            if (merge.TheirsKnown[index] >= 0)
                knownTheirs[static_cast<std::size_t>(merge.TheirsKnown[index])] = static_cast<std::ptrdiff_t>(index);
        for (std::size_t index = 0; index < mine.size(); ++index)
            if (oursAt[index] < 0 && mine[index].Origin >= 0)
                if (const std::ptrdiff_t other = knownTheirs[static_cast<std::size_t>(mine[index].Origin)]; other >= 0)
                    oursAt[index] = merge.TheirsAt[static_cast<std::size_t>(other)];
        // Each group's default: where this side moved it, or else where the other did, or else
        // where it was.
        std::unordered_map<int, std::ptrdiff_t> knownDefault, chosen;
        for (std::size_t index = 0; index < known.Presets.size(); ++index)
            if (known.Defaults[index])
                knownDefault.try_emplace(known.Groups[index], static_cast<std::ptrdiff_t>(index));
        auto wasDefault = [&](int group) {
            const auto found = knownDefault.find(group);
            return found == knownDefault.end() ? std::ptrdiff_t{-1} : found->second;
        };
        std::unordered_map<int, std::ptrdiff_t> oursChoice, theirsChoice;
        for (std::size_t index = 0; index < mine.size(); ++index)
            if (ours.Defaults[index])
                oursChoice.try_emplace(ours.Groups[index], static_cast<std::ptrdiff_t>(index));
        for (std::size_t index = 0; index < theirs.Presets.size(); ++index)
            if (theirs.Defaults[index])
                theirsChoice.try_emplace(theirs.Groups[index], static_cast<std::ptrdiff_t>(index));
        std::vector<int> groups;
        for (const auto& preset : merged.Presets)
            groups.push_back(GroupOf(*preset));
        for (const int group : groups) {
            if (chosen.contains(group))
                continue;
            const auto mineFound = oursChoice.find(group);
            const auto theirsFound = theirsChoice.find(group);
            const std::ptrdiff_t mineMarked = mineFound == oursChoice.end() ? -1 : mineFound->second;
            const std::ptrdiff_t theirsMarked = theirsFound == theirsChoice.end() ? -1 : theirsFound->second;
            const std::ptrdiff_t mineWas = mineMarked < 0 ? -1 : mine[static_cast<std::size_t>(mineMarked)].Origin;
            const std::ptrdiff_t theirsWas =
                theirsMarked < 0 ? -1 : merge.TheirsKnown[static_cast<std::size_t>(theirsMarked)];
            const bool movedHere = (mineMarked >= 0 && mineWas < 0) || mineWas != wasDefault(group);
            const bool movedThere = (theirsMarked >= 0 && theirsWas < 0) || theirsWas != wasDefault(group);
            const std::ptrdiff_t mineAt = mineMarked < 0 ? -1 : oursAt[static_cast<std::size_t>(mineMarked)];
            const std::ptrdiff_t theirsAt =
                theirsMarked < 0 ? -1 : merge.TheirsAt[static_cast<std::size_t>(theirsMarked)];
            const bool takenIn = movedThere && !movedHere;
            chosen[group] = takenIn ? theirsAt : mineAt;
            if (!movedThere || mineAt == theirsAt)
                continue;
            const auto named = [&](std::ptrdiff_t at) {
                return at < 0 ? QStringLiteral("none")
                              : QStringLiteral("\u201C%1\u201D")
                                    .arg(ShownText::Bounded(merged.Presets[static_cast<std::size_t>(at)]->Name()));
            };
            if (takenIn)
                notes.DefaultThere.AddText(named(theirsAt));
            else
                notes.DefaultBoth.AddText(named(mineAt));
        }
        for (std::size_t index = 0; index < merged.Presets.size(); ++index)
            merged.Defaults.push_back(chosen[groups[index]] == static_cast<std::ptrdiff_t>(index));
        // Written in the order the list shows them, so that no second write is needed.
        std::vector<std::size_t> order(merged.Presets.size());
        for (std::size_t index = 0; index < order.size(); ++index)
            order[index] = index;
        PresetOrder::SortBy(order, [&merged](std::size_t index) { return merged.Presets[index]->Name(); });
        {
            std::vector<std::shared_ptr<T>> presets;
            std::vector<bool> defaults;
            for (const std::size_t index : order) {
                presets.push_back(merged.Presets[index]);
                defaults.push_back(merged.Defaults[index]);
            }
            merged.Presets = std::move(presets);
            merged.Defaults = std::move(defaults);
        }

        const std::string text = ToJson(merged.Presets, &merged.Defaults);
        merged.Content = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
        merged.Notice = ListFileMerge::Notice(file_.Path(), notes);
        return merged;
    }

    PresetFile file_;
    // The presets as this storage last read or wrote them.
    Snapshot known_;
};

}  // namespace orbalt
