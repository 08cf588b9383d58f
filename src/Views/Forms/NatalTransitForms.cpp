/*
 * Builds the descriptions of eight study forms as plain data: setting tabs, body and angle lists,
 * grid columns and the names of controls that go without an automation id. Four forms have a
 * builder of their own; the other four come from one table whose rows all pass through
 * ActivationForm. Small helpers supply the parts the builders share, and no state is kept between
 * calls. Columns and panes stand in the order they are appended, so the order of the calls is part
 * of each description.
 */
#include "Views/Forms/NatalTransitForms.h"

#include "events/factories/AspectActivationEventFactory.h"
#include "events/factories/ConjunctionActivationEventFactory.h"
#include "events/factories/HouseIngressEventFactory.h"
#include "events/factories/ParallelActivationEventFactory.h"
#include "events/factories/StationActivationEventFactory.h"
#include "events/factories/TransitingAspectEventFactory.h"
#include "events/factories/TransitingMidpointParallelEventFactory.h"
#include "events/factories/TransitingParallelEventFactory.h"
#include "Views/Forms/FormParts.h"
#include "Views/Forms/SettingRowKinds.h"

namespace orbalt {

namespace {

using Setting = SettingKind;

// Takes each byte as one Latin-1 character, so a literal with UTF-8 text beyond ASCII would come
// out garbled.
QString Text(const char* text) { return QString::fromLatin1(text); }

// "Study Name" above the tab control; the ephemeris settings on its first tab.
void AddSettings(StudyFormDescription& form, const char* ephemerisTabName, SettingsTab natalTab)
{
    // Both lists are assigned, not appended to, so a row or tab that is to be added to a form must
    // be added after this call.
    form.SettingRows = {SettingRowKinds::Row(Setting::StudyName)};
    form.SettingTabs = {SettingsTab{Text("Ephemeris"), Text(ephemerisTabName), SettingRowKinds::EphemerisRows()},
                        std::move(natalTab)};
}

// Makes the rows in the order given, each from its kind alone. A row that needs a control name of
// its own has to be built with SettingRowKinds::Row directly, as the house ingresses do.
std::vector<SettingRow> Rows(std::initializer_list<Setting> kinds)
{
    std::vector<SettingRow> rows;
    for (Setting kind : kinds)
        rows.push_back(SettingRowKinds::Row(kind));
    return rows;
}

// The angle list shared by the transiting aspects form and the activation forms with aspects. The
// body role only fills its field: PaneKinds binds an angle list by its degree role and does not
// read the other.
KindPane TransitingAspects()
{
    return KindPane{PaneKind::DegreeList, Text("Transiting Aspects"), Text("AspectsNumericDataGrid"),
                    BodyListRole::Single, DegreeListRole::Aspects};
}

// Adds the hidden measure that closes every column list in this file, so it is called after all
// other columns are in place.
void AppendInterval(std::vector<MetricColumn>& columns)
{
    columns.push_back({ColumnRole::Measure, Hidden});
}

std::vector<QString> Names(std::initializer_list<const char*> names)
{
    std::vector<QString> list;
    for (const char* name : names)
        list.push_back(Text(name));
    return list;
}

// The natal-transit forms leave their tabs, the dates and orbs of the natal tab, the filter
// editor and the grid without an automation id.
std::vector<QString> BareNatalControls(std::initializer_list<const char*> own)
{
    // The form's own names come first and the five shared ones follow. Duplicates are not
    // filtered: a shared name passed in as well would be listed twice.
    std::vector<QString> names = Names(own);
    for (const char* frame : {"EphemerisSettingsTabItem", "NatalDateBoxPicker", "NatalTimeBoxPicker", "EventFilterEditor",
                              "EventsDataGrid"})
        names.push_back(Text(frame));
    return names;
}

// The angle list shares the first tab with the transiting bodies, and the natal bodies have the
// second. The number closing each tab equals its count of panes, here 2 and 1, and has to change
// with them.
StudyFormDescription TransitingAspectsForm()
{
    StudyFormDescription form;
    form.Stem = Text("TransitingAspects");
    // No other form in this file sets a root control name, and this one does not follow from the
    // stem: the stem says "Transiting", the name "Natal".
    form.RootControlName = Text("NatalAspectsStudyViewControl");
    AddSettings(form, "EphemerisSettingsTabItem",
                {Text("Natal Data"), Text("NatalDataTabItem"),
                 Rows({Setting::NatalRecord, Setting::NatalDate, Setting::NatalTime, Setting::TransitOrb})});
    form.Block = KindBlock{
        5, true,
        {KindTab{Text("Transiting Bodies & Aspects"), Text("TransitingBodiesAndAspectsTabItem"),
                 {FormParts::BodyListPane("Transit. Bodies", "TransitingSelectableBodiesListBox", BodyListRole::Transiting),
                  TransitingAspects()},
                 2},
         KindTab{Text("Natal Bodies"), Text("NatalBodiesTabItem"),
                 {FormParts::BodyListPane("Natal Bodies", "NatalSelectableBodiesListBox", BodyListRole::Natal)},
                 1}}};
    // The three tab names repeat the literals given to the tabs above, so renaming a tab means
    // changing it in both places.
    form.WithoutAutomationId = BareNatalControls(
        {"NatalDataTabItem", "TransitOrbNumericTextBox", "TransitingBodiesAndAspectsTabItem", "NatalBodiesTabItem"});
    std::vector<MetricColumn> columns;
    FormParts::AppendBodyColumns(columns);
    FormParts::AppendPairAngle(columns);
    FormParts::AppendBodyColumns(columns);
    AppendInterval(columns);
    form.Grid = {MetricsOf<TransitingAspectEventFactory>, WithoutEventTypeColumn, std::move(columns)};
    return form;
}

// Differs from the aspects form in having an event type row and neither an orb row nor an angle
// list. With only two lists, both fit on one tab without header or name.
StudyFormDescription TransitingParallelsForm()
{
    StudyFormDescription form;
    form.Stem = Text("TransitingParallels");
    AddSettings(form, "EphemerisSettingsTabItem",
                {Text("Event & Natal Data"), Text("EventAndNatalDataTabItem"),
                 Rows({Setting::EventType, Setting::NatalRecord, Setting::NatalDate, Setting::NatalTime})});
    form.Block = KindBlock{
        15, false,
        {KindTab{QString(), QString(),
                 {FormParts::BodyListPane("Transit. Bodies", "TransitingSelectableBodiesListBox", BodyListRole::Transiting),
                  FormParts::BodyListPane("Natal Bodies", "NatalSelectableBodiesListBox", BodyListRole::Natal)},
                 2}}};
    form.WithoutAutomationId = BareNatalControls({"EventAndNatalDataTabItem", "EventTypeDropdown"});
    std::vector<MetricColumn> columns;
    // Shown is passed for both bodies, where the aspect forms leave this argument at its default.
    FormParts::AppendBodyColumns(columns, Shown);
    FormParts::AppendBodyColumns(columns, Shown);
    AppendInterval(columns);
    form.Grid = {MetricsOf<TransitingParallelEventFactory>, WithEventTypeColumn, std::move(columns)};
    return form;
}

// Has both the event type and the orb row, but no angle list.
StudyFormDescription StationActivationsForm()
{
    StudyFormDescription form;
    form.Stem = Text("StationActivations");
    // The header is the same as on the transiting parallels form, but the tab's name is
    // "NatalDataTabItem", and the list of bare controls below has to use that one.
    AddSettings(form, "EphemerisSettingsTabItem",
                {Text("Event & Natal Data"), Text("NatalDataTabItem"),
                 Rows({Setting::EventType, Setting::NatalRecord, Setting::NatalDate, Setting::NatalTime,
                       Setting::TransitOrb})});
    // The list names differ from those of the two forms above
    // ("TransitingBodiesSelectableBodiesListBox", not "TransitingSelectableBodiesListBox"), so
    // panes copied between the forms would change control names.
    form.Block = KindBlock{
        15, false,
        {KindTab{QString(), QString(),
                 {FormParts::BodyListPane("Transiting Bodies", "TransitingBodiesSelectableBodiesListBox", BodyListRole::Transiting),
                  FormParts::BodyListPane("Natal Bodies", "NatalBodiesSelectableBodiesListBox", BodyListRole::Natal)},
                 2}}};
    form.WithoutAutomationId = BareNatalControls({"NatalDataTabItem", "EventTypeDropdown", "TransitOrbNumericTextBox"});
    std::vector<MetricColumn> columns;
    FormParts::AppendBodyColumns(columns);
    columns.push_back({ColumnRole::Measure, Shown});  // separation
    FormParts::AppendBodyColumns(columns);
    AppendInterval(columns);
    form.Grid = {MetricsOf<StationActivationEventFactory>, WithEventTypeColumn, std::move(columns)};
    return form;
}

// Its tabs have no names; every named control, the filter editor and the grid too, carries
// its automation id.
StudyFormDescription HouseIngressesForm()
{
    StudyFormDescription form;
    form.Stem = Text("HouseIngresses");
    // The natal rows are written out because the record row takes its own control name, which Rows
    // has no way to pass.
    AddSettings(form, "",
                {Text("Natal Data"), QString(),
                 {SettingRowKinds::Row(Setting::NatalRecord, Text("NatalRecordDropdown")),
                  SettingRowKinds::Row(Setting::NatalDate), SettingRowKinds::Row(Setting::NatalTime),
                  SettingRowKinds::Row(Setting::HouseSystem)}});
    // The one list is headed "Transiting Bodies" but has the role Single. Binding asks the study
    // for its list by this role and leaves the pane unbound when it gets none, so the header is no
    // guide to the role.
    form.Block = KindBlock{
        15, false,
        {KindTab{QString(), QString(),
                 {FormParts::BodyListPane("Transiting Bodies", "TransitingBodiesSelectableBodiesListBox", BodyListRole::Single)},
                 1}}};
    using enum ColumnRole;
    std::vector<MetricColumn> columns;
    FormParts::AppendBodyColumns(columns);
    // The natal cusp crossed, and the house entered.
    columns.insert(columns.end(), {{Measure, Hidden}, {Sign, Hidden}, {HouseNumber, Shown}});
    AppendInterval(columns);
    form.Grid = {MetricsOf<HouseIngressEventFactory>, WithoutEventTypeColumn, std::move(columns)};
    return form;
}

// The activation forms: the natal data on the second settings tab, the inner and outer
// transiting bodies on one tab of the lists and the natal bodies on the other.
struct ActivationKind {
    const char* Stem;
    // Kept as a function and handed to the grid description uncalled; the reference plane is
    // supplied by whoever calls it later.
    MetricList (*Metrics)(ReferencePlane);
    // Decides three things together: the event type row before the natal record, the header "Event
    // & Natal Data" instead of "Natal Data", and the grid's event type column.
    bool HasEventType;
    // Headers and names of the two list tabs and of the three body lists.
    const char* BodiesTabHeader;
    const char* BodiesTabName;
    const char* NatalTabHeader;
    const char* NatalTabName;
    // Only the control names of the three lists vary; their headers are fixed in ActivationForm.
    const char* InnerName;
    const char* OuterName;
    const char* NatalName;
    // The aspects share the natal tab (aspect and conjunction activations).
    bool HasAspects;
    // Called once for each description built, and returns a fresh list that the description then
    // owns.
    std::vector<MetricColumn> (*Columns)();
    // When true, the form lists its tabs, dates, orb and event type among the controls without an
    // automation id. Only the midpoint parallels row sets it.
    bool BareTabsAndDates;
};

// Three groups of body columns, with the pair's angle between the first and the second.
std::vector<MetricColumn> AspectActivationColumns()
{
    std::vector<MetricColumn> columns;
    FormParts::AppendBodyColumns(columns);
    FormParts::AppendPairAngle(columns);
    FormParts::AppendBodyColumns(columns);
    FormParts::AppendBodyColumns(columns);
    AppendInterval(columns);
    return columns;
}

// The outer body stands before the pair's angle.
std::vector<MetricColumn> ConjunctionActivationColumns()
{
    std::vector<MetricColumn> columns;
    FormParts::AppendBodyColumns(columns);
    FormParts::AppendBodyColumns(columns);
    FormParts::AppendPairAngle(columns);
    FormParts::AppendBodyColumns(columns);
    AppendInterval(columns);
    return columns;
}

// Three groups of body columns in a row, with no angle or separation between them.
std::vector<MetricColumn> ParallelActivationColumns()
{
    std::vector<MetricColumn> columns;
    FormParts::AppendBodyColumns(columns, Shown);
    FormParts::AppendBodyColumns(columns, Shown);
    FormParts::AppendBodyColumns(columns, Shown);
    AppendInterval(columns);
    return columns;
}

// The pair's near midpoint by its position and sign between the pair and the natal body.
std::vector<MetricColumn> MidpointParallelColumns()
{
    std::vector<MetricColumn> columns;
    FormParts::AppendBodyColumns(columns, Shown);
    FormParts::AppendBodyColumns(columns, Shown);
    columns.insert(columns.end(), {{ColumnRole::Measure, Hidden}, {ColumnRole::Sign, Shown}});
    // The third body takes the default visibility, unlike the pair above, which is passed Shown.
    FormParts::AppendBodyColumns(columns);
    AppendInterval(columns);
    return columns;
}

// Values are matched to the fields by position. Many neighbours are plain strings, so two swapped
// names still compile and merely mislabel a tab or list; a new field has to be added to every row
// in the same place. The order of the rows is the order of the forms.
const ActivationKind ActivationKinds[] = {
    {"AspectActivations", MetricsOf<AspectActivationEventFactory>, false, "Inner & Outer Bodies",
     "InnerAndOuterBodiesTabItem", "Aspects & Natal Bodies", "AspectsAndNatalBodiesTabItem",
     "InnerSelectableBodiesListBox", "OuterSelectableBodiesListBox", "NatalSelectableBodiesListBox", true,
     AspectActivationColumns, false},
    {"ConjunctionActivations", MetricsOf<ConjunctionActivationEventFactory>, false, "Inner & Outer Bodies",
     "InnerAndOuterBodiesTabItem", "Aspects & Natal Bodies", "AspectsAndNatalBodiesTabItem",
     "InnerSelectableBodiesListBox", "OuterSelectableBodiesListBox", "NatalSelectableBodiesListBox", true,
     ConjunctionActivationColumns, false},
    {"ParallelActivations", MetricsOf<ParallelActivationEventFactory>, true, "Inner & Outer Bodies", "BodiesTabItem",
     "Natal Bodies", "NatalBodiesTabItem", "InnerBodiesSelectableBodiesListBox", "OuterBodiesSelectableBodiesListBox",
     "NatalBodiesSelectableBodiesListBox", false, ParallelActivationColumns, false},
    {"TransitingMidpointParallels", MetricsOf<TransitingMidpointParallelEventFactory>, true, "Transiting Bodies",
     "TransitingBodiesTabItem", "Natal Bodies", "NatalBodiesTabItem", "InnerSelectableBodiesListBox",
     "OuterSelectableBodiesListBox", "NatalSelectableBodiesListBox", false, MidpointParallelColumns, true},
};

// Turns one table row into a form. For "ParallelActivations", with an event type and no aspects,
// it gives five natal rows headed "Event & Natal Data" and a natal tab with one list; for
// "AspectActivations" it gives four rows and a natal tab with two lists.
StudyFormDescription ActivationForm(const ActivationKind& kind)
{
    StudyFormDescription form;
    form.Stem = Text(kind.Stem);
    std::vector<SettingRow> natal;
    if (kind.HasEventType)
        natal.push_back(SettingRowKinds::Row(Setting::EventType));
    // The temporary vector lives until the loop ends, so its rows can be moved out instead of
    // copied.
    for (SettingRow& row : Rows({Setting::NatalRecord, Setting::NatalDate, Setting::NatalTime, Setting::TransitOrb}))
        natal.push_back(std::move(row));
    AddSettings(form, "EphemerisSettingsTabItem",
                {Text(kind.HasEventType ? "Event & Natal Data" : "Natal Data"), Text("NatalDataTabItem"), std::move(natal)});

    // The closing number is set before the panes are added and must agree with the pushes below: 2
    // for aspects and natal bodies, 1 for natal bodies alone.
    KindTab natalTab{Text(kind.NatalTabHeader), Text(kind.NatalTabName), {}, kind.HasAspects ? 2 : 1};
    if (kind.HasAspects)
        natalTab.Panes.push_back(TransitingAspects());
    natalTab.Panes.push_back(FormParts::BodyListPane("Natal Bodies", kind.NatalName, BodyListRole::Natal));
    // natalTab is moved from here, so all its panes have to be added before this point.
    form.Block = KindBlock{5,
                           true,
                           {KindTab{Text(kind.BodiesTabHeader),
                                    Text(kind.BodiesTabName),
                                    {FormParts::BodyListPane("Inner Bodies", kind.InnerName, BodyListRole::Inner),
                                     FormParts::BodyListPane("Outer Bodies", kind.OuterName, BodyListRole::Outer)},
                                    2},
                            std::move(natalTab)}};
    // The two list tabs take their names from the table row, so these entries follow a rename
    // there; the other names are literals that have to be kept in step by hand.
    if (kind.BareTabsAndDates)
        form.WithoutAutomationId = BareNatalControls({"NatalDataTabItem", "EventTypeDropdown", "TransitOrbNumericTextBox",
                                                      kind.BodiesTabName, kind.NatalTabName});
    form.Grid = {kind.Metrics, kind.HasEventType, kind.Columns()};
    return form;
}

}  // namespace

// Builds all descriptions anew on each call: the four with their own builders first, then the
// table's rows in table order.
std::vector<StudyFormDescription> NatalTransitForms()
{
    std::vector<StudyFormDescription> forms{TransitingAspectsForm(), TransitingParallelsForm(), StationActivationsForm(),
                                            HouseIngressesForm()};
    for (const ActivationKind& kind : ActivationKinds)
        forms.push_back(ActivationForm(kind));
    return forms;
}

}  // namespace orbalt
