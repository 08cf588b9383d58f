/*
 * Edits a set of defaults on a private copy: the constructor fills the copy and the selections
 * from the source, each setter changes the copy and marks the block dirty, and SaveChanges assigns
 * the copy back. ShowSource goes the other way, refilling the copy and the selections from the
 * source. Selections are state of their own beside the copy, so a box can be empty while the copy
 * still holds a value.
 */
#include "workspace/DefaultSettingsViewModel.h"

namespace orbalt {

// The selections are initialised from working_, which works only because the class declares
// working_ before them: members are built in declaration order, whatever the order written here.
DefaultSettingsViewModel::DefaultSettingsViewModel(DefaultSettingsModel& source,
                                                   ObservableCollection<Location>& locations,
                                                   ObservableCollection<NatalRecord>& natalRecords, QObject* parent)
    : ObservableObject(parent), source_(source), working_(source), locations_(locations), natalRecords_(natalRecords),
      selectedLocation_(working_.Location), selectedNatalRecord_(working_.NatalRecord),
      zodiacSystem_(working_.ZodiacSystem), coordinateOrigin_(working_.CoordinateOrigin),
      referencePlane_(working_.ReferencePlane), houseSystem_(working_.HouseSystem)
{
}

void DefaultSettingsViewModel::SetSelectedLocationRow(int row)
{
    // With three locations, rows 0 to 2 choose one, while 3 or -1 clears the box. At first the row
    // is already -1 but a location is shown, so the early return below tests both; testing the row
    // alone would make that first clearing do nothing.
    if (row < 0 || row >= locations_.size()) {
        // Clearing the box leaves the defaults' location as it is.
        if (!selectedLocation_ && selectedLocationRow_ < 0)
            return;
        selectedLocation_.reset();
        selectedLocationRow_ = -1;
        RaisePropertyChanged(&DefaultSettingsViewModel::SelectedLocationChanged, "SelectedLocation");
        return;
    }
    if (row == selectedLocationRow_)
        return;
    // A copy: later edits of the shared list leave the defaults alone.
    selectedLocationRow_ = row;
    selectedLocation_ = locations_.at(row);
    // The working copy is updated before the signal, so a handler that reads WorkingCopy() finds
    // the new location.
    working_.Location = *selectedLocation_;
    RaisePropertyChanged(&DefaultSettingsViewModel::SelectedLocationChanged, "SelectedLocation");
    SetIsDirty(true);
}

void DefaultSettingsViewModel::SetSelectedNatalRecordRow(int row)
{
    // Same rules as for locations: a row outside the list empties the box, leaves
    // working_.NatalRecord alone and does not set IsDirty.
    if (row < 0 || row >= natalRecords_.size()) {
        if (!selectedNatalRecord_ && selectedNatalRecordRow_ < 0)
            return;
        selectedNatalRecord_.reset();
        selectedNatalRecordRow_ = -1;
        RaisePropertyChanged(&DefaultSettingsViewModel::SelectedNatalRecordChanged, "SelectedNatalRecord");
        return;
    }
    if (row == selectedNatalRecordRow_)
        return;
    selectedNatalRecordRow_ = row;
    selectedNatalRecord_ = natalRecords_.at(row);
    working_.NatalRecord = *selectedNatalRecord_;
    RaisePropertyChanged(&DefaultSettingsViewModel::SelectedNatalRecordChanged, "SelectedNatalRecord");
    SetIsDirty(true);
}

// Shared by the four enumeration setters below; member is the field of working_ that belongs to
// the choice.
template <typename E>
void DefaultSettingsViewModel::Choose(EnumChoice<E>& choice, int index, E& member,
                                      void (DefaultSettingsViewModel::*changed)(), const char* name)
{
    // Select turns an index outside the items into -1 and returns false when the choice stays the
    // same, so choosing the current item again neither notifies nor marks the block dirty.
    if (!choice.Select(index))
        return;
    RaisePropertyChanged(changed, name);
    // Null once the choice is cleared: going from index 1 to -1 notifies, but member keeps the
    // value of item 1.
    if (const EnumItem<E>* item = choice.Selected()) {
        member = item->Value();
        SetIsDirty(true);
    }
}

void DefaultSettingsViewModel::SetSelectedZodiacSystemIndex(int index)
{
    Choose(zodiacSystem_, index, working_.ZodiacSystem, &DefaultSettingsViewModel::SelectedZodiacSystemItemChanged,
           "SelectedZodiacSystemItem");
}

void DefaultSettingsViewModel::SetSelectedCoordinateOriginIndex(int index)
{
    Choose(coordinateOrigin_, index, working_.CoordinateOrigin,
           &DefaultSettingsViewModel::SelectedCoordinateOriginItemChanged, "SelectedCoordinateOriginItem");
}

void DefaultSettingsViewModel::SetSelectedReferencePlaneIndex(int index)
{
    Choose(referencePlane_, index, working_.ReferencePlane,
           &DefaultSettingsViewModel::SelectedReferencePlaneItemChanged, "SelectedReferencePlaneItem");
}

void DefaultSettingsViewModel::SetSelectedHouseSystemIndex(int index)
{
    Choose(houseSystem_, index, working_.HouseSystem, &DefaultSettingsViewModel::SelectedHouseSystemItemChanged,
           "SelectedHouseSystemItem");
}

void DefaultSettingsViewModel::SetStartDateTime(const LocalDateTime& value)
{
    // The value goes straight into the working copy; the result of SetProperty decides whether
    // this counts as an edit.
    if (SetProperty(working_.StartDateTime, value, &DefaultSettingsViewModel::StartDateTimeChanged, "StartDateTime"))
        SetIsDirty(true);
}

void DefaultSettingsViewModel::SetEndDateTime(const LocalDateTime& value)
{
    if (SetProperty(working_.EndDateTime, value, &DefaultSettingsViewModel::EndDateTimeChanged, "EndDateTime"))
        SetIsDirty(true);
}

void DefaultSettingsViewModel::SetAspectOrb(double value)
{
    if (SetProperty(working_.AspectOrb, value, &DefaultSettingsViewModel::AspectOrbChanged, "AspectOrb"))
        SetIsDirty(true);
}

void DefaultSettingsViewModel::SetTransitOrb(double value)
{
    if (SetProperty(working_.TransitOrb, value, &DefaultSettingsViewModel::TransitOrbChanged, "TransitOrb"))
        SetIsDirty(true);
}

void DefaultSettingsViewModel::SaveChanges()
{
    // In place: the default-settings service and the workspace hold this very object.
    source_ = working_;
    // Cleared after the copy, so whoever reacts to IsDirtyChanged finds the source already
    // updated.
    SetIsDirty(false);
}

void DefaultSettingsViewModel::ShowSource()
{
    // Unsaved edits in the working copy are dropped here.
    working_ = source_;
    selectedLocation_ = working_.Location;
    // The location shown is the source's own, not a row of the list. Resetting the row also lets
    // the user pick the earlier row again: had row 2 stayed recorded, choosing 2 would return
    // early.
    selectedLocationRow_ = -1;
    selectedNatalRecord_ = working_.NatalRecord;
    selectedNatalRecordRow_ = -1;
    // Built anew to select by value, as Select takes an index. This replaces the items too, so
    // pointers to earlier items become invalid.
    zodiacSystem_ = EnumChoice<ZodiacSystem>(working_.ZodiacSystem);
    coordinateOrigin_ = EnumChoice<CoordinateOrigin>(working_.CoordinateOrigin);
    referencePlane_ = EnumChoice<ReferencePlane>(working_.ReferencePlane);
    houseSystem_ = EnumChoice<HouseSystem>(working_.HouseSystem);
    // Signals start only after every field is replaced, so a handler reading another property
    // never meets a mix of old and new values.
    RaisePropertyChanged(&DefaultSettingsViewModel::SelectedLocationChanged, "SelectedLocation");
    RaisePropertyChanged(&DefaultSettingsViewModel::SelectedNatalRecordChanged, "SelectedNatalRecord");
    RaisePropertyChanged(&DefaultSettingsViewModel::SelectedZodiacSystemItemChanged, "SelectedZodiacSystemItem");
    RaisePropertyChanged(&DefaultSettingsViewModel::SelectedCoordinateOriginItemChanged, "SelectedCoordinateOriginItem");
    RaisePropertyChanged(&DefaultSettingsViewModel::SelectedReferencePlaneItemChanged, "SelectedReferencePlaneItem");
    RaisePropertyChanged(&DefaultSettingsViewModel::SelectedHouseSystemItemChanged, "SelectedHouseSystemItem");
    RaisePropertyChanged(&DefaultSettingsViewModel::StartDateTimeChanged, "StartDateTime");
    RaisePropertyChanged(&DefaultSettingsViewModel::EndDateTimeChanged, "EndDateTime");
    RaisePropertyChanged(&DefaultSettingsViewModel::AspectOrbChanged, "AspectOrb");
    RaisePropertyChanged(&DefaultSettingsViewModel::TransitOrbChanged, "TransitOrb");
    SetIsDirty(false);
}

}  // namespace orbalt
