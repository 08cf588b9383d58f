/*
 * Translates one study, with its view-model class name and its layout or loaded flag, between
 * memory and a JSON object. On reading, the leading "$type" selects a table entry that gives the
 * record's member name and the function that builds the model, while the timeline has a branch of
 * its own. Each model is built twice: a staging one takes the values read, then the real one is
 * constructed from it. JSON faults inside an entry leave as a DocumentError naming the document
 * and the study. The functions at the end use the same path for the text of a single study.
 */
#include "documents/StudyEntryJson.h"

#include <map>
#include <optional>

#include "base/Errors.h"
#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "base/TextExcerpt.h"
#include "documents/DocumentError.h"
#include "documents/GridLayoutJson.h"
#include "documents/MissingMembersError.h"
#include "documents/RecordJson.h"
#include "documents/UuidJson.h"
#include "models/StudyKind.h"
#include "models/StudyKinds.h"

namespace orbalt {

namespace {

// Stands in for the document's name in error messages when a single study is written to or read
// from text.
constexpr std::string_view CopiedStudy = "The copied study";

// Reads one kind's record: its constructor arguments into a staging model, then the real
// model from them, then the rest of what the document held.
template <class Kind>
std::unique_ptr<EventGeneratorStudy> ReadStudyRecord(JsonReader& reader)
{
    // Placeholder values: a constructor argument that the document leaves out, and that is not
    // refused as missing, reaches the real model as given here.
    const LocalDateTime zero = JsonDateTime::Zero();
    // A record without "Location" opens with an absent place, as one holding null does.
    Kind staging(std::string(), Location::AbsentPlace(), ZodiacSystem{}, CoordinateOrigin{}, ReferencePlane{}, zero, zero);
    // Each event must have this many column values, so the count is needed before any event is
    // read.
    std::size_t metricCount = staging.ExportMetrics().size();
    // Throws for missing required members, so the real model is never constructed from an
    // incomplete record.
    std::vector<bool> seen = RecordJson::ReadInto(reader, staging, metricCount);
    auto study = std::make_unique<Kind>(staging.Name(), staging.Location(), staging.ZodiacSystem(),
                                        staging.CoordinateOrigin(), staging.ReferencePlane(), staging.StartDateTime(),
                                        staging.EndDateTime());
    // Constructor arguments are passed over here, having gone in above, and members that did not
    // occur keep what the constructor gave them. The flags go by listed position, which fits
    // because both models are of one type.
    RecordJson::MoveReadMembers(staging, *study, seen);
    study->SetStoredName(staging.StoredName());
    // The names of lists read as null are kept beside the listed members, so the move above does
    // not carry them; without this call such a list would be written back as an empty array.
    study->SetNullLists(staging.NullLists());
    return study;
}

std::unique_ptr<TimelineStudy> ReadTimelineRecord(JsonReader& reader)
{
    TimelineStudy staging(QUuid(), std::string(), {});
    RecordJson::ReadInto(reader, staging);
    // No move step follows as for the other kinds: the id, name and study ids all pass through the
    // constructor, and only the stored name and the null lists are set afterwards.
    auto timeline = std::make_unique<TimelineStudy>(staging.Id(), staging.Name(), std::move(staging.StudyIds));
    timeline->SetStoredName(staging.StoredName());
    timeline->SetNullLists(staging.NullLists());
    return timeline;
}

// What a "$type" decides about reading: the member that holds the record, and the ReadStudyRecord
// instance for its kind, which fits one signature because each instance returns the base class.
struct KindEntry {
    std::string_view RecordMember;
    std::unique_ptr<EventGeneratorStudy> (*Read)(JsonReader&);
};

// The 42 event-generating kinds by their view-model class names.
const std::map<std::string, KindEntry, std::less<>>& Kinds()
{
    // Built on the first call and unchanged afterwards, so the pointer to an entry that Read keeps
    // stays valid.
    static const auto table = [] {
        std::map<std::string, KindEntry, std::less<>> kinds;
        StudyKinds::ForEach([&]<class Kind>(std::type_identity<Kind>) {
            kinds.emplace(StudyKind::Of<Kind>().ViewModelTypeName(), KindEntry{Kind::TypeName, &ReadStudyRecord<Kind>});
        });
        return kinds;
    }();
    return table;
}

// The name of the study whose record starts at `offset`, read past whatever fault stopped
// the first reading; nothing when the text around it is not readable.
std::optional<std::string> NameOfRecordAt(std::string_view text, std::size_t offset)
{
    // Values other than the name are skipped whatever their type, so a record that failed over a
    // text in place of a number still gives its name. Broken syntax raises JsonError again and
    // gives nothing, even if the name had already been read.
    try {
        JsonReader reader(text.substr(offset));
        reader.BeginObject();
        std::string_view member;
        std::optional<std::string> name;
        while (reader.NextMember(member)) {
            if (member == "Name")
                name = reader.ReadStringOrNull();
            else
                reader.SkipValue();
        }
        return name;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// A name of any length is quoted cut, so that the place and the reason after it always show.
std::string StudyPhrase(const std::optional<std::string>& name, std::size_t index)
{
    // A null and an empty name are treated alike. The index counts from 0 and the message from 1:
    // index 2 gives "study 3".
    if (name && !name->empty())
        return "study \"" + TextExcerpt::Of(*name) + "\"";
    return "study " + std::to_string(index + 1);
}

}  // namespace

void StudyEntryJson::Write(JsonWriter& writer, const EventGeneratorStudy& study, const GridLayoutRecord* layout,
                           std::string_view document)
{
    // Declared outside the try block so that the handler can name the member being written. It is
    // cleared once the record is complete, so a later fault, such as one in the layout, names no
    // member.
    RecordJson::WriteProgress progress;
    try {
        // The visitor wants a non-const study; the lambda only reads from it.
        bool known = StudyKinds::Visit(const_cast<EventGeneratorStudy&>(study), [&](auto& kind) {
            using Kind = std::remove_cvref_t<decltype(kind)>;
            writer.BeginObject();
            writer.Key("$type");
            writer.String(StudyKind::Of<Kind>().ViewModelTypeName());
            writer.Key(Kind::TypeName);
            RecordJson::Write(writer, kind, progress);
            writer.Key("DataGridLayout");
            if (layout)
                GridLayoutJson::Write(writer, *layout);
            else
                writer.Null();
            // A copy for the document's sake: Read skips this member, and the entry's identity
            // comes from its model.
            writer.Key("Id");
            UuidJson::Write(writer, kind.Id());
            writer.EndObject();
        });
        if (!known)
            throw InvalidOperationError("The study is of no known kind.");
    } catch (const IOError&) {
        // Where the text goes failed (a streamed save's file): no value of the study is at fault.
        throw;
    } catch (const std::exception& error) {
        throw DocumentError::FromWriting(document, error.what(), progress.Member, StudyPhrase(study.Name(), 0));
    }
}

void StudyEntryJson::WriteTimeline(JsonWriter& writer, const TimelineStudy& timeline, bool isLoaded,
                                   std::string_view document)
{
    RecordJson::WriteProgress progress;
    try {
        writer.BeginObject();
        writer.Key("$type");
        writer.String(StudyKind::Timeline().ViewModelTypeName());
        writer.Key(TimelineStudy::TypeName);
        RecordJson::Write(writer, timeline, progress);
        writer.Key("IsLoaded");
        writer.Bool(isLoaded);
        writer.Key("Id");
        UuidJson::Write(writer, timeline.Id());
        writer.EndObject();
    } catch (const IOError&) {
        // As for the other kinds, a failing output passes through unchanged and is not blamed on
        // the timeline.
        throw;
    } catch (const std::exception& error) {
        throw DocumentError::FromWriting(document, error.what(), progress.Member, StudyPhrase(timeline.Name(), 0));
    }
}

void StudyEntryJson::Write(JsonWriter& writer, const StudyEntry& entry, std::string_view document)
{
    if (entry.Timeline) {
        WriteTimeline(writer, *entry.Timeline, entry.IsLoaded, document);
        return;
    }
    if (!entry.Study)
        throw DocumentError::FromWriting(document, "A study entry holds no study.");
    // A study whose layout member was absent is saved with an empty layout. Only the Null state
    // becomes the null pointer that the other overload writes as null, so the two states stay
    // distinct in the document.
    static const GridLayoutRecord emptyLayout;
    const GridLayoutRecord* layout = entry.LayoutState == StoredLayout::Present ? &entry.DataGridLayout
                                     : entry.LayoutState == StoredLayout::Absent ? &emptyLayout
                                                                                 : nullptr;
    Write(writer, *entry.Study, layout, document);
}

StudyEntry StudyEntryJson::Read(JsonReader& reader, std::size_t index, std::string_view document)
{
    StudyEntry entry;
    // Stays empty until a record that is not null has been found; the handler needs it to look for
    // the study's name.
    std::optional<std::size_t> recordOffset;
    try {
        if (reader.PeekKind() == JsonValueKind::Null)
            reader.Fail("A study entry is needed here, not null.");
        reader.BeginObject();
        std::string_view member;
        // The type must come first because it decides which member is the record and how it is
        // read; an empty object fails here too.
        if (!reader.NextMember(member) || member != "$type")
            reader.Fail("A study entry must begin with its \"$type\".");
        // Taken before the value is read, so that the error for an unknown kind points at the
        // type's text and not behind it.
        std::size_t typeOffset = reader.Offset();
        entry.ViewModelType = reader.ReadString();

        // Stays null for the timeline; the branches below use that to tell the two sorts of entry
        // apart.
        const KindEntry* kind = nullptr;
        std::string_view recordMember = TimelineStudy::TypeName;
        if (entry.ViewModelType != StudyKind::Timeline().ViewModelTypeName()) {
            auto found = Kinds().find(entry.ViewModelType);
            if (found == Kinds().end())
                reader.FailAt(typeOffset, "\"" + TextExcerpt::Of(entry.ViewModelType) + "\" is not a kind of study.");
            kind = &found->second;
            recordMember = kind->RecordMember;
        }

        // After the type, members may come in any order. One that belongs to the other sort of
        // entry, such as a layout in a timeline, is skipped like an unknown one.
        while (reader.NextMember(member)) {
            if (member == recordMember) {
                if (reader.PeekKind() == JsonValueKind::Null)
                    reader.Fail("The study's settings are null.");
                // Noted before reading starts, since a failed reading leaves no model to ask for
                // its name.
                recordOffset = reader.Offset();
                if (kind) {
                    entry.Study = kind->Read(reader);
                } else {
                    entry.Timeline = ReadTimelineRecord(reader);
                }
            } else if (kind && member == "DataGridLayout") {
                if (reader.TryReadNull()) {
                    entry.LayoutState = StoredLayout::Null;
                    // Drops the layout that an earlier duplicate of the member may have left.
                    entry.DataGridLayout = {};
                } else {
                    entry.DataGridLayout = GridLayoutJson::Read(reader);
                    entry.LayoutState = StoredLayout::Present;
                }
            } else if (!kind && member == "IsLoaded" &&
                       (reader.PeekKind() == JsonValueKind::True || reader.PeekKind() == JsonValueKind::False)) {
                // Reached for true and false only; a value of another type is skipped and leaves
                // the flag as it was.
                entry.IsLoaded = reader.ReadBool();
            } else {
                reader.SkipValue();
            }
        }
        // Thrown inside the try block so that the handler below adds the study: a third entry
        // holding nothing but its "$type" is reported as "study 3" lacking its record member.
        if (!entry.Study && !entry.Timeline)
            throw MissingMembersError({recordMember});
        return entry;
    } catch (const JsonError& error) {
        // The name comes from the model if one was built, otherwise from a second look at the
        // record's text. If neither gives one, the phrase falls back on the position.
        std::optional<std::string> name;
        if (entry.Study || entry.Timeline)
            name = entry.Name();
        else if (recordOffset)
            name = NameOfRecordAt(reader.Text(), *recordOffset);
        std::string study = StudyPhrase(name, index);
        // Missing members are a kind of JsonError, so they arrive here as well; the cast recovers
        // their names and number for a message of their own.
        if (auto* missing = dynamic_cast<const MissingMembersError*>(&error))
            throw DocumentError::MissingMembers(document, missing->Members(), missing->Plural(), study);
        throw DocumentError::FromReading(document, error, study);
    }
}

std::string StudyEntryJson::WriteDocument(const EventGeneratorStudy& study, const GridLayoutRecord* layout)
{
    // The writer is local, so a failed write throws without handing out partial text.
    JsonWriter writer;
    Write(writer, study, layout, CopiedStudy);
    return writer.TakeText();
}

std::string StudyEntryJson::WriteDocument(const TimelineStudy& timeline, bool isLoaded)
{
    JsonWriter writer;
    WriteTimeline(writer, timeline, isLoaded, CopiedStudy);
    return writer.TakeText();
}

StudyEntry StudyEntryJson::ReadDocument(std::string_view text)
{
    JsonReader reader(text);
    StudyEntry entry = Read(reader, 0, CopiedStudy);
    // Text left over after the entry is refused. Read has already turned its own JSON faults into
    // DocumentError, so only this call needs wrapping, and no study is named because the fault
    // lies behind it.
    try {
        reader.ReadEnd();
    } catch (const JsonError& error) {
        throw DocumentError::FromReading(CopiedStudy, error);
    }
    return entry;
}

}  // namespace orbalt
