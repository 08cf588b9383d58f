#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/MissingMembersError.h"
#include "documents/StoredValueReader.h"
#include "documents/StoredValueWriter.h"
#include "ephemeris/Location.h"
#include "ephemeris/NatalRecord.h"
#include "models/GeneratorStudy.h"
#include "models/MemberRole.h"
#include "models/Study.h"

namespace orbalt {

// Writes and reads any record that lists its stored members through
//     template <class Visitor> void VisitMembers(Visitor& visit);
// (the study models, the timeline, the default settings), so that no record's members are
// spelt out twice. Writing follows the listed order. Reading takes members in any order by
// exact name, skips unknown ones whole, lets a later duplicate win, and then builds the
// record the way its roles say (see MemberRole): constructor arguments first, through the
// constructor, then the required and stored members that the document held.
class RecordJson {
public:
    // The member being written when writing failed, for the error message.
    struct WriteProgress {
        std::string_view Member;
    };

    // A study's list that was read as null is written as null while it is still empty.
    template <class Record>
    static void Write(JsonWriter& writer, const Record& record, WriteProgress& progress)
    {
        const std::vector<std::string_view>* nullLists = nullptr;
        if constexpr (std::is_base_of_v<Study, Record>)
            nullLists = &record.NullLists();
        MemberWriter visit{writer, StoredValueWriter(writer), progress, nullLists};
        writer.BeginObject();
        // VisitMembers hands out non-const references for the readers' sake; writing only
        // reads through them.
        const_cast<Record&>(record).VisitMembers(visit);
        writer.EndObject();
        progress.Member = {};
    }

    // How a null place or natal record reads: as an error, or as if the member were not
    // there (the default settings then take the built-in value).
    enum class NullPlace { Refused, Absent };

    // Reads the members of one object into `record` and returns which members (by listed
    // position) occurred. `metricCount` is the number of column values each event of the
    // record must have.
    template <class Record>
    static std::vector<bool> ReadMembers(JsonReader& reader, Record& record, std::size_t metricCount = 0,
                                         NullPlace nullPlace = NullPlace::Refused)
    {
        MemberAddresses members;
        record.VisitMembers(members);
        std::vector<bool> seen(members.Addresses.size(), false);

        StoredValueReader values(reader, metricCount);
        if constexpr (PlaceMayBeAbsent<Record>)
            values.AllowAbsentPlace();
        std::vector<std::string_view> nullLists;
        reader.BeginObject();
        std::string_view name;
        while (reader.NextMember(name)) {
            MemberLookup lookup{name, values, reader, nullLists, nullPlace == NullPlace::Absent ? &reader : nullptr};
            record.VisitMembers(lookup);
            if (lookup.Found < 0)
                reader.SkipValue();
            else
                seen[static_cast<std::size_t>(lookup.Found)] = lookup.Present;
        }
        if constexpr (std::is_base_of_v<Study, Record>)
            record.SetNullLists(std::move(nullLists));
        return seen;
    }

    // Reads the members of one object into `staging`, a record made with the zero value of
    // every constructor argument, and returns which members (by listed position) occurred.
    // A missing required member, or a missing place or natal record, raises
    // MissingMembersError.
    template <class Record>
    static std::vector<bool> ReadInto(JsonReader& reader, Record& staging, std::size_t metricCount = 0)
    {
        std::vector<bool> seen = ReadMembers(reader, staging, metricCount);
        MemberList members;
        staging.VisitMembers(members);
        std::vector<std::string_view> missing;
        for (std::size_t i = 0; i < members.Entries.size(); ++i)
            if (!seen[i] && (members.Entries[i].Role == MemberRole::Required ||
                             (members.Entries[i].NeedsValue && !PlaceMayBeAbsent<Record>)))
                missing.push_back(members.Entries[i].Name);
        if (!missing.empty())
            throw MissingMembersError(missing);
        return seen;
    }

    // Moves the members that occurred and are not constructor arguments from `staging`
    // into `record`, a record of the same type built from the constructor arguments.
    template <class Record>
    static void MoveReadMembers(Record& staging, Record& record, const std::vector<bool>& seen)
    {
        MemberAddresses sources;
        staging.VisitMembers(sources);
        MemberMover mover{sources.Addresses, seen};
        record.VisitMembers(mover);
    }

    // Gives each member of `record` that did not occur the value of the same member of
    // `source`, a record of the same type.
    template <class Record>
    static void CopyMembersNotRead(const Record& source, Record& record, const std::vector<bool>& seen)
    {
        MemberAddresses sources;
        // VisitMembers hands out non-const references; the copy only reads through them.
        const_cast<Record&>(source).VisitMembers(sources);
        MemberCopier copier{sources.Addresses, seen};
        record.VisitMembers(copier);
    }

private:
    // A study opens without its place: one stored as null or left out is an absent place
    // (its run fails and it is written back as null), so one odd study never hides the
    // others. The place and natal record of the defaults stay needed.
    template <class Record>
    static constexpr bool PlaceMayBeAbsent = std::is_base_of_v<GeneratorStudy, Record>;

    // Members a document must hold: places and natal records, which the records cannot be
    // without (the defaults without a place could not give a new study one).
    template <class T>
    static bool NeedsValue(const T&)
    {
        return std::is_same_v<T, Location> || std::is_same_v<T, NatalRecord>;
    }

    // Whether a member is a list, which a document may hold as null.
    template <class T>
    struct IsList : std::false_type {};
    template <class T, class Allocator>
    struct IsList<std::vector<T, Allocator>> : std::true_type {};

    static bool Holds(const std::vector<std::string_view>& names, std::string_view name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    struct MemberWriter {
        JsonWriter& Writer;
        StoredValueWriter Values;
        WriteProgress& Progress;
        const std::vector<std::string_view>* NullLists;

        template <class T>
        void operator()(std::string_view name, T& value, MemberRole = MemberRole::Stored)
        {
            Progress.Member = name;
            Writer.Key(name);
            if constexpr (IsList<T>::value)
                Values.WriteList(value, NullLists != nullptr && Holds(*NullLists, name));
            else
                Values.Write(value);
        }
    };

    struct MemberList {
        struct Entry {
            std::string_view Name;
            MemberRole Role;
            bool NeedsValue;
        };
        std::vector<Entry> Entries;

        template <class T>
        void operator()(std::string_view name, T& value, MemberRole role = MemberRole::Stored)
        {
            Entries.push_back({name, role, RecordJson::NeedsValue(value)});
        }
    };

    struct MemberLookup {
        std::string_view Wanted;
        StoredValueReader& Values;
        JsonReader& Reader;
        // The lists read as null so far (a later duplicate of the member decides).
        std::vector<std::string_view>& NullLists;
        // Set where a null place or natal record reads as an absent member.
        JsonReader* NullReader = nullptr;
        int Index = 0;
        int Found = -1;
        bool Present = false;

        template <class T>
        void operator()(std::string_view name, T& value, MemberRole = MemberRole::Stored)
        {
            if (Found < 0 && name == Wanted) {
                Found = Index;
                Present = !(NullReader != nullptr && NeedsValue(value) && NullReader->TryReadNull());
                if constexpr (IsList<T>::value) {
                    std::erase(NullLists, name);
                    if (Present && Values.ReadList(value))
                        NullLists.push_back(name);
                } else if (Present) {
                    Values.Read(value);
                }
            }
            ++Index;
        }
    };

    struct MemberAddresses {
        std::vector<void*> Addresses;

        template <class T>
        void operator()(std::string_view, T& value, MemberRole = MemberRole::Stored)
        {
            Addresses.push_back(&value);
        }
    };

    struct MemberMover {
        const std::vector<void*>& Sources;
        const std::vector<bool>& Seen;
        std::size_t Index = 0;

        template <class T>
        void operator()(std::string_view, T& value, MemberRole role = MemberRole::Stored)
        {
            // Both records are of one type, so the member at each position has one type.
            if (Seen[Index] && role != MemberRole::ConstructorArgument)
                value = std::move(*static_cast<T*>(Sources[Index]));
            ++Index;
        }
    };

    struct MemberCopier {
        const std::vector<void*>& Sources;
        const std::vector<bool>& Seen;
        std::size_t Index = 0;

        template <class T>
        void operator()(std::string_view, T& value, MemberRole = MemberRole::Stored)
        {
            if (!Seen[Index])
                value = *static_cast<const T*>(Sources[Index]);
            ++Index;
        }
    };
};

}  // namespace orbalt
