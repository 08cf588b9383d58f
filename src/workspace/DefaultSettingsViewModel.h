#pragma once

// How to use
// ----------
// One block of the default-settings editor: edits one DefaultSettingsModel (the application's
// or the open workspace's) through a working copy, which SaveChanges copies back.
//
// The editor window binds:
//   - the location drop-down to Locations() (the shared list) and SelectedLocationRow /
//     SetSelectedLocationRow; SelectedLocation() is what the box shows (at first the defaults'
//     own location, which is no row of the list: row -1);
//   - the natal-record drop-down the same way (NatalRecords(), SelectedNatalRecordRow);
//   - the four enumeration drop-downs to ZodiacSystemItems() and SelectedZodiacSystemIndex
//     (and the same for CoordinateOrigin, ReferencePlane and HouseSystem);
//   - the date pickers to StartDateTime / EndDateTime, the orb boxes to AspectOrb / TransitOrb.
// Every effective edit sets IsDirty; it is cleared only by SaveChanges (an edit undone by hand
// still counts as an edit). A selection cleared (-1) only clears the box: the defaults keep
// their value.

#include <optional>

#include "base/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/NatalRecord.h"
#include "services/Collections/ObservableCollection.h"
#include "services/Mvvm/ObservableObject.h"
#include "workspace/EnumChoice.h"
#include "models/DefaultSettingsModel.h"

namespace orbalt {

class DefaultSettingsViewModel final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(int SelectedLocationRow READ SelectedLocationRow WRITE SetSelectedLocationRow NOTIFY SelectedLocationChanged)
    Q_PROPERTY(int SelectedNatalRecordRow READ SelectedNatalRecordRow WRITE SetSelectedNatalRecordRow NOTIFY
                   SelectedNatalRecordChanged)
    Q_PROPERTY(int SelectedZodiacSystemIndex READ SelectedZodiacSystemIndex WRITE SetSelectedZodiacSystemIndex NOTIFY
                   SelectedZodiacSystemItemChanged)
    Q_PROPERTY(int SelectedCoordinateOriginIndex READ SelectedCoordinateOriginIndex WRITE
                   SetSelectedCoordinateOriginIndex NOTIFY SelectedCoordinateOriginItemChanged)
    Q_PROPERTY(int SelectedReferencePlaneIndex READ SelectedReferencePlaneIndex WRITE SetSelectedReferencePlaneIndex
                   NOTIFY SelectedReferencePlaneItemChanged)
    Q_PROPERTY(int SelectedHouseSystemIndex READ SelectedHouseSystemIndex WRITE SetSelectedHouseSystemIndex NOTIFY
                   SelectedHouseSystemItemChanged)
    Q_PROPERTY(double AspectOrb READ AspectOrb WRITE SetAspectOrb NOTIFY AspectOrbChanged)
    Q_PROPERTY(double TransitOrb READ TransitOrb WRITE SetTransitOrb NOTIFY TransitOrbChanged)
    Q_PROPERTY(bool IsDirty READ IsDirty NOTIFY IsDirtyChanged)

public:
    // source: the defaults edited (kept by reference; changed only by SaveChanges). The two
    // lists are the shared lists of locations and natal records. A stored enumeration value
    // that names no member is an argument error.
    DefaultSettingsViewModel(DefaultSettingsModel& source, ObservableCollection<Location>& locations,
                             ObservableCollection<NatalRecord>& natalRecords, QObject* parent = nullptr);

    const DefaultSettingsModel& WorkingCopy() const { return working_; }

    ObservableCollection<Location>& Locations() const { return locations_; }
    const std::optional<Location>& SelectedLocation() const { return selectedLocation_; }
    int SelectedLocationRow() const { return selectedLocationRow_; }
    // A row of Locations(): the defaults take a copy of it. -1: the box shows nothing.
    void SetSelectedLocationRow(int row);

    ObservableCollection<NatalRecord>& NatalRecords() const { return natalRecords_; }
    const std::optional<NatalRecord>& SelectedNatalRecord() const { return selectedNatalRecord_; }
    int SelectedNatalRecordRow() const { return selectedNatalRecordRow_; }
    void SetSelectedNatalRecordRow(int row);

    const std::vector<EnumItem<ZodiacSystem>>& ZodiacSystemItems() const { return zodiacSystem_.Items(); }
    const std::vector<EnumItem<CoordinateOrigin>>& CoordinateOriginItems() const { return coordinateOrigin_.Items(); }
    const std::vector<EnumItem<ReferencePlane>>& ReferencePlaneItems() const { return referencePlane_.Items(); }
    const std::vector<EnumItem<HouseSystem>>& HouseSystemItems() const { return houseSystem_.Items(); }
    int SelectedZodiacSystemIndex() const { return zodiacSystem_.SelectedIndex(); }
    void SetSelectedZodiacSystemIndex(int index);
    int SelectedCoordinateOriginIndex() const { return coordinateOrigin_.SelectedIndex(); }
    void SetSelectedCoordinateOriginIndex(int index);
    int SelectedReferencePlaneIndex() const { return referencePlane_.SelectedIndex(); }
    void SetSelectedReferencePlaneIndex(int index);
    int SelectedHouseSystemIndex() const { return houseSystem_.SelectedIndex(); }
    void SetSelectedHouseSystemIndex(int index);

    const LocalDateTime& StartDateTime() const { return working_.StartDateTime; }
    void SetStartDateTime(const LocalDateTime& value);
    const LocalDateTime& EndDateTime() const { return working_.EndDateTime; }
    void SetEndDateTime(const LocalDateTime& value);
    double AspectOrb() const { return working_.AspectOrb; }
    void SetAspectOrb(double value);
    double TransitOrb() const { return working_.TransitOrb; }
    void SetTransitOrb(double value);

    bool IsDirty() const { return isDirty_; }
    // The editor marks a block dirty again when its changes could not be written.
    void SetIsDirty(bool value) { SetProperty(isDirty_, value, &DefaultSettingsViewModel::IsDirtyChanged, "IsDirty"); }

    // Copies the working copy into the source (in place: whoever holds the source sees the new
    // values at once) and clears IsDirty.
    void SaveChanges();
    // Shows the source's values again (a save may have brought in settings that another copy
    // of the program saved) and clears IsDirty.
    void ShowSource();

signals:
    void SelectedLocationChanged();
    void SelectedNatalRecordChanged();
    void SelectedZodiacSystemItemChanged();
    void SelectedCoordinateOriginItemChanged();
    void SelectedReferencePlaneItemChanged();
    void SelectedHouseSystemItemChanged();
    void StartDateTimeChanged();
    void EndDateTimeChanged();
    void AspectOrbChanged();
    void TransitOrbChanged();
    void IsDirtyChanged();

private:
    template <typename E>
    void Choose(EnumChoice<E>& choice, int index, E& member, void (DefaultSettingsViewModel::*changed)(),
                const char* name);

    DefaultSettingsModel& source_;
    DefaultSettingsModel working_;
    ObservableCollection<Location>& locations_;
    ObservableCollection<NatalRecord>& natalRecords_;
    std::optional<Location> selectedLocation_;
    int selectedLocationRow_ = -1;
    std::optional<NatalRecord> selectedNatalRecord_;
    int selectedNatalRecordRow_ = -1;
    EnumChoice<ZodiacSystem> zodiacSystem_;
    EnumChoice<CoordinateOrigin> coordinateOrigin_;
    EnumChoice<ReferencePlane> referencePlane_;
    EnumChoice<HouseSystem> houseSystem_;
    bool isDirty_ = false;
};

}  // namespace orbalt
