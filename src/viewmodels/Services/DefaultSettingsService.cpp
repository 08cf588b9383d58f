#include "viewmodels/Services/DefaultSettingsService.h"

#include <exception>
#include <utility>
#include <vector>

#include <QDir>
#include <QStringList>

#include "base/Json/JsonValueKey.h"
#include "documents/DefaultSettingsJson.h"
#include "services/Mvvm/SavesUnderway.h"
#include "services/Files/FileStore.h"
#include "services/Files/StampedFile.h"
#include "services/Files/UnusableFile.h"
#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt {

namespace {

// The settings by their place in the stored order (DefaultSettingsModel::VisitMembers).
struct MemberAddresses {
    std::vector<const void*> Values;
    template <class Value>
    void operator()(const char*, Value& value, MemberRole)
    {
        Values.push_back(&value);
    }
};

struct MemberCopy {
    const std::vector<const void*>& From;
    std::size_t Member;
    std::size_t Index = 0;
    template <class Value>
    void operator()(const char*, Value& value, MemberRole)
    {
        if (Index++ == Member)
            value = *static_cast<const Value*>(From[Member]);
    }
};

// The words the user knows a setting by: "AspectOrb" is "Aspect Orb", "StartDateTime" the
// "Start Date".
struct MemberWords {
    std::vector<QString> Words;
    template <class Value>
    void operator()(const char* name, Value&, MemberRole)
    {
        QString words;
        for (const QChar letter : QString::fromLatin1(name)) {
            if (letter.isUpper() && !words.isEmpty())
                words += QLatin1Char(' ');
            words += letter;
        }
        if (words.endsWith(QStringLiteral(" Date Time")))
            words.chop(5);
        Words.push_back(words);
    }
};

// Puts the setting at `member` of `from` into `into`.
void CopyMember(const DefaultSettingsModel& from, DefaultSettingsModel& into, std::size_t member)
{
    DefaultSettingsModel source = from;
    MemberAddresses addresses;
    source.VisitMembers(addresses);
    MemberCopy copy{addresses.Values, member};
    into.VisitMembers(copy);
}

std::vector<QString> MemberNames()
{
    DefaultSettingsModel model;
    MemberWords words;
    model.VisitMembers(words);
    return words.Words;
}

}  // namespace

DefaultSettingsFormat DefaultSettingsFormat::Json()
{
    return {[](std::string_view text, const std::function<DefaultSettingsModel()>& builtIn) {
                return DefaultSettingsJson::ReadDocument(text, builtIn);
            },
            [](const DefaultSettingsModel& model) { return DefaultSettingsJson::WriteDocument(model); }};
}

DefaultSettingsService::DefaultSettingsService(const QString& productFolder,
                                               std::shared_ptr<const ITimeZoneLookup> timeZoneLookup,
                                               DefaultSettingsFormat format)
    : file_(QDir(productFolder).filePath(QStringLiteral("DefaultSettings.json"))),
      timeZoneLookup_(std::move(timeZoneLookup)),
      format_(std::move(format))
{
    QDir().mkpath(productFolder);
}

DefaultSettingsModel& DefaultSettingsService::GetSettings()
{
    std::lock_guard lock(mutex_);
    if (!settings_) {
        bool used = true;
        stored_ = Load(used);
        // Settings that read may still be a save cut short; a file not used was told of with
        // its copy.
        if (used)
            FileStore::TellOfCopyLeft(file_.Path());
        settings_ = std::make_unique<DefaultSettingsModel>(stored_);
    }
    return *settings_;
}

// The program must start whatever the file holds: a file that cannot be read or used gives
// the built-in defaults; it is never overwritten by the next save (set aside or kept where it
// is, see UnusableFile) and the user is told why. Members the file leaves out take their
// built-in values.
DefaultSettingsModel DefaultSettingsService::Load(bool& used)
{
    std::optional<QByteArray> bytes;
    try {
        bytes = FileStore::ReadAll(file_.Path());
    } catch (const std::exception& error) {
        // A file that exists but cannot be read is no missing file, and says nothing against
        // what it holds: it stays, and no save replaces it.
        used = false;
        UnusableFile::Handle(file_.Path(), UnusableFile::Place::OwnFolder, UnusableFile::Fault::Read,
                             QString::fromUtf8(error.what()));
        keptUnchanged_ = true;
        return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
    }
    // An empty file holds nothing, as a missing one does (another copy may be writing it): it
    // is no unreadable file to set aside, and the next save compares the file with it.
    file_.StampAs(bytes);
    if (!bytes || bytes->isEmpty())
        return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
    // A failure to make the built-in values (the time-zone data) says nothing against the file.
    bool builtInFailed = false;
    auto builtIn = [this, &builtInFailed] {
        try {
            return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
        } catch (...) {
            builtInFailed = true;
            throw;
        }
    };
    try {
        std::optional<DefaultSettingsModel> read =
            format_.Read(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), builtIn);
        if (read)
            return std::move(*read);
        return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
    } catch (const std::exception& error) {
        if (builtInFailed)
            throw;
        // Moved aside: the next save makes the file anew, over the stamp of a missing file.
        used = false;
        if (UnusableFile::Handle(file_.Path(), UnusableFile::Place::OwnFolder, UnusableFile::Fault::Content,
                                 QString::fromUtf8(error.what())) == UnusableFile::Outcome::SetAside)
            file_.StampAs(std::nullopt);
        else
            keptUnchanged_ = true;
        return DefaultSettingsModel::BuiltIn(*timeZoneLookup_);
    }
}

QString DefaultSettingsService::Merge(const DefaultSettingsModel& theirs, DefaultSettingsModel& saving) const
{
    // A setting is compared by its stored value: the copies differ in it when putting the one's
    // value into the other changes the values the file holds, however another program spells
    // them (JsonValueKey, as the lists' merge compares their records).
    auto differs = [this](const DefaultSettingsModel& model, const DefaultSettingsModel& other, std::size_t member) {
        DefaultSettingsModel changed = model;
        CopyMember(other, changed, member);
        return JsonValueKey::Of(format_.Write(changed)) != JsonValueKey::Of(format_.Write(model));
    };
    const std::vector<QString> names = MemberNames();
    QStringList takenIn, keptHere;
    for (std::size_t member = 0; member < names.size(); ++member) {
        if (!differs(stored_, theirs, member))
            continue;
        if (!differs(stored_, saving, member)) {
            CopyMember(theirs, saving, member);
            takenIn.append(names[member]);
        } else if (differs(saving, theirs, member)) {
            keptHere.append(names[member]);
        }
    }
    if (takenIn.isEmpty() && keptHere.isEmpty())
        return {};
    QString notice = StampedFile::ChangedNotice(file_.Path());
    if (!takenIn.isEmpty())
        notice += QStringLiteral("\n\nChanged there and taken in: ") + takenIn.join(QStringLiteral(", ")) +
                  QStringLiteral(".");
    if (!keptHere.isEmpty())
        notice += QStringLiteral("\n\nChanged here and there, your value kept: ") +
                  keptHere.join(QStringLiteral(", ")) + QStringLiteral(".");
    return notice;
}

QCoro::Task<QString> DefaultSettingsService::SaveAsync()
{
    if (!settings_)
        co_return QString();
    // Closing the program waits for this write, names it, and offers to close without it.
    SavesUnderway::Hold underway(file_.Path());
    const DefaultSettingsModel saving = *settings_;
    std::optional<MergedSettings> merged;
    QByteArray content;
    try {
        // A value that cannot be stored fails here, before the file is read.
        const std::string text = format_.Write(saving);
        content = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
        // Refused by the file store, which keeps the file as it is.
        if (keptUnchanged_)
            co_await FileStore::WriteAllAsync(file_.Path(), content);
        // The defaults another copy wrote; none for the JSON null, which holds nothing to keep.
        auto merge = [this, &saving](QByteArray current) -> QCoro::Task<std::optional<MergedSettings>> {
            std::optional<DefaultSettingsModel> theirs =
                format_.Read(std::string_view(current.constData(), static_cast<std::size_t>(current.size())),
                             [this] { return DefaultSettingsModel::BuiltIn(*timeZoneLookup_); });
            if (!theirs)
                co_return std::nullopt;
            MergedSettings result{{}, saving, {}};
            result.Notice = Merge(*theirs, result.Settings);
            const std::string mergedText = format_.Write(result.Settings);
            result.Content = QByteArray(mergedText.data(), static_cast<qsizetype>(mergedText.size()));
            co_return result;
        };
        QCoro::Task<std::optional<MergedSettings>> writing = file_.WriteAsync<MergedSettings>(content, merge);
        merged = co_await std::move(writing);
    } catch (...) {
        *settings_ = stored_;
        throw;
    }
    // The instance shows what the file now holds, the other copy's settings included.
    *settings_ = merged ? merged->Settings : saving;
    stored_ = *settings_;
    // Without a merge: empty, unless these settings went over a file another program emptied
    // or removed.
    co_return merged ? merged->Notice : file_.ReplacedNotice();
}

}  // namespace orbalt
