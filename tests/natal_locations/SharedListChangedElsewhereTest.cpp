/*
 * Lets several services work on one folder to check how a save merges its own list with what
 * another copy has written meanwhile. A service loads the file, Assign replaces its list in
 * memory, and SaveAsync compares three states: the list last seen in the file, the list held here
 * and the file as it is now. The merged list goes to the file and back into the service, and the
 * returned notice tells what came from elsewhere, or is empty if nothing did. A newly started
 * service shows what was really stored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "NatalLocationsTestSupport.h"
#include "base/Errors.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"

namespace orbalt {
namespace {

// Two copies of the program (or a sibling program) on one shared folder, each with its own
// services, each having read the files at its start.
class SharedListChangedElsewhere : public testing::Test {
protected:
    // The fixture does not create this folder, so a first load has to cope with its absence.
    QString Folder() const { return root_.filePath("VexoData"); }
    QString NatalRecordsFile() const { return QDir(Folder()).filePath("NatalRecords.json"); }
    // The load comes before any Assign because what it reads is the state that later saves compare
    // against.
    std::unique_ptr<NatalRecordsDataService> StartedNatalRecords() const
    {
        auto service = std::make_unique<NatalRecordsDataService>(Folder(), test::Lookup());
        test::Await(service->LoadAsync());
        return service;
    }
    std::unique_ptr<LocationsDataService> StartedLocations() const
    {
        auto service = std::make_unique<LocationsDataService>(Folder(), test::Lookup());
        test::Await(service->LoadAsync());
        return service;
    }
    // Only the year varies, so two records can share a name yet differ in content.
    static NatalRecord Person(const std::string& name, int year = 1980)
    {
        return NatalRecord(name, test::Local(year, 5, 6, 7, 8, 9), "Europe/London", "London", 51.5, -0.12, 11);
    }
    template <typename Record>
    static std::vector<std::string> NamesOf(const ObservableCollection<Record>& records)
    {
        std::vector<std::string> names;
        for (const auto& record : records)
            names.push_back(record.Name());
        return names;
    }
    // What a copy started now reads.
    std::vector<std::string> StoredNatalRecordNames() const { return NamesOf(StartedNatalRecords()->NatalRecords()); }

    // Services are locals of the tests, so they are destroyed before this folder is removed.
    QTemporaryDir root_;
    test::ErrorSinkRecorder errors_;
};

using Names = std::vector<std::string>;

TEST_F(SharedListChangedElsewhere, TwoCopiesKeepEachOthersRecordsAndTheUserIsTold)
{
    {
        // The scope ends this service before the two copies start, leaving a file with only "Base"
        // as their common starting point.
        auto first = StartedNatalRecords();
        first->Assign({Person("Base")});
        test::Await(first->SaveAsync());
    }
    auto a = StartedNatalRecords();
    auto b = StartedNatalRecords();

    a->Assign({Person("Base"), Person("FromA")});
    // Nobody else has written since the load, so there is nothing to tell.
    EXPECT_EQ(test::Await(a->SaveAsync()), QString());

    b->Assign({Person("Base"), Person("FromB")});
    const QString notice = test::Await(b->SaveAsync());
    // "FromA" is in the file but not in what b last saw (only "Base"), so it counts as added there
    // and is kept, ahead of b's own addition. b's list in memory takes the same result.
    EXPECT_EQ(StoredNatalRecordNames(), (Names{"Base", "FromA", "FromB"}));
    EXPECT_EQ(NamesOf(b->NatalRecords()), (Names{"Base", "FromA", "FromB"}));
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(NatalRecordsFile()))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("\u201CFromA\u201D"))) << notice.toStdString();

    // Once seen, a record removed here stays removed, and the other copy learns of it on its
    // next save, which keeps its own change.
    b->Assign({Person("Base"), Person("FromB")});
    // The previous save made "FromA" part of what b has seen, so leaving it out now is b's own
    // removal, not news from elsewhere. QString() compares equal to any empty string.
    EXPECT_EQ(test::Await(b->SaveAsync()), QString());
    EXPECT_EQ(StoredNatalRecordNames(), (Names{"Base", "FromB"}));

    // a last saw "Base" and "FromA", and the file now holds "Base" and "FromB". So "FromA" was
    // removed there and goes although a still lists it, "FromB" is taken in, and "Later" is a's
    // own addition.
    a->Assign({Person("Base"), Person("FromA"), Person("Later")});
    const QString second = test::Await(a->SaveAsync());
    EXPECT_EQ(StoredNatalRecordNames(), (Names{"Base", "FromB", "Later"}));
    EXPECT_TRUE(second.contains(QStringLiteral("Removed there: \u201CFromA\u201D."))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Added there and kept: \u201CFromB\u201D."))) << second.toStdString();
    // Merging is reported through the returned notice and not as an error.
    EXPECT_TRUE(errors_.Errors().empty());
}

TEST_F(SharedListChangedElsewhere, ARecordChangedThereReplacesTheOneReadHere)
{
    {
        auto first = StartedNatalRecords();
        first->Assign({Person("Base"), Person("Moved")});
        test::Await(first->SaveAsync());
    }
    auto a = StartedNatalRecords();
    auto b = StartedNatalRecords();
    a->Assign({Person("Base"), Person("Moved", 1990)});
    test::Await(a->SaveAsync());

    // b still holds "Moved" with the 1980 date it read, so it made no change of its own and the
    // 1990 version in the file wins.
    b->Assign({Person("Base"), Person("Moved"), Person("New")});
    const QString notice = test::Await(b->SaveAsync());
    auto stored = StartedNatalRecords();
    ASSERT_EQ(NamesOf(stored->NatalRecords()), (Names{"Base", "Moved", "New"}));
    EXPECT_EQ(stored->NatalRecords().at(1).NatalDateTime(), test::Local(1990, 5, 6, 7, 8, 9));
    EXPECT_TRUE(notice.contains(QStringLiteral("Changed there and taken in: \u201CMoved\u201D."))) << notice.toStdString();
}

TEST_F(SharedListChangedElsewhere, ALocationAddedByAnotherCopyIsKept)
{
    // Both copies start with no locations file, so each one's place is an addition and neither may
    // be taken as a removal of the other.
    auto a = StartedLocations();
    auto b = StartedLocations();
    a->Assign({Location("Paris", "Europe/Paris", 48.8566, 2.3522, 115)});
    test::Await(a->SaveAsync());
    b->Assign({Location("Tokyo", "Asia/Tokyo", 35.68, 139.69, 40)});
    const QString notice = test::Await(b->SaveAsync());
    // The temporary service lives until the end of the full expression, and NamesOf copies the
    // names out before then.
    EXPECT_EQ(NamesOf(StartedLocations()->Locations()), (Names{"Paris", "Tokyo"}));
    EXPECT_TRUE(notice.contains(QStringLiteral("Locations.json"))) << notice.toStdString();
}

// Text another program left that is no list: the save fails naming the file, which keeps it.
TEST_F(SharedListChangedElsewhere, AFileLeftUnreadableThereFailsTheSaveAndIsKept)
{
    // The copy starts before the broken text is put there, so it is the save, not the load, that
    // meets it.
    auto a = StartedNatalRecords();
    const QByteArray broken = R"([{"Name":"Half",)";
    test::Put(NatalRecordsFile(), broken);
    a->Assign({Person("Mine")});
    try {
        test::Await(a->SaveAsync());
        // The failure is not fatal, so the checks on the file and the list below still run.
        ADD_FAILURE() << "the save wrote over the other program's file";
    } catch (const IOError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QDir::toNativeSeparators(NatalRecordsFile())));
    }
    EXPECT_EQ(test::ContentOf(NatalRecordsFile()), broken);
    // The failed save leaves the list in memory as assigned, so the entry is not lost.
    EXPECT_EQ(NamesOf(a->NatalRecords()), (Names{"Mine"}));
}

}  // namespace
}  // namespace orbalt
