#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>

#include "Views/Controls/EventFilterEditor.h"
#include "Views/Forms/KindFormFixture.h"
#include "controls/InputError.h"
#include "controls/InputNeed.h"
#include "controls/RefusalLine.h"

namespace orbalt::test {
namespace {

// Every one of the kinds' run rules, on the kind's own form: whatever keeps Run off is named
// beside Run (each box by its place: its label or header, and its tab), a refusal as a refusal
// and what a study still needs as a need; nothing keeps Run off unnamed.

// Whether the line names the place as one of the boxes it speaks of ("Aspects: …", "Inner
// Bodies and Outer Bodies (Bodies tab): …" for "Inner Bodies (Bodies tab)"), not as a part of
// another name ("Orb" in "Transit Orb: …").
bool Names(const QString& text, const QString& place)
{
    const qsizetype open = place.endsWith(u')') ? place.lastIndexOf(QStringLiteral(" (")) : -1;
    const QString name = open > 0 ? place.left(open) : place;
    const QString where = open > 0 ? place.mid(open) : QString();
    const QRegularExpression named(QStringLiteral("(^|[.:;] |, | and )%1((, | and )[^:();]*)?%2(:|,|;| and )")
                                       .arg(QRegularExpression::escape(name), QRegularExpression::escape(where)));
    return named.match(text).hasMatch();
}

// Where the line puts a box's reason.
enum class Said { Refused, Needed };

void ExpectNamed(const StudyForm& form, const QWidget* box, Said said)
{
    const QString place = RefusalLine::PlaceOf(box);
    ASSERT_FALSE(place.isEmpty()) << "a box without a place";
    const RefusalLine* line = form.RefusalText();
    EXPECT_TRUE(line->isVisibleTo(&form)) << place.toStdString();
    const QString& part = said == Said::Refused ? line->RefusedText() : line->NeededText();
    EXPECT_TRUE(Names(part, place)) << place.toStdString() << " in \"" << line->text().toStdString() << "\"";
    EXPECT_FALSE(form.RunButton()->isEnabled()) << place.toStdString();
}

// Run is on and nothing is said beside it.
void ExpectReady(const StudyForm& form, const char* after)
{
    EXPECT_TRUE(form.RunButton()->isEnabled()) << after << ": " << form.RefusalText()->text().toStdString();
    EXPECT_FALSE(form.RefusalText()->isVisibleTo(&form)) << after << ": " << form.RefusalText()->text().toStdString();
}

// The box a pane marks: the frame of a check-list, the grid of an angle list.
QWidget* MarkedBoxOf(const StudyForm::BuiltPane& pane)
{
    if (auto* checks = qobject_cast<CheckListBox*>(pane.Control))
        return checks->Frame();
    if (auto* angles = qobject_cast<NumericDataGrid*>(pane.Control))
        return angles->Grid();
    return pane.Control;
}

const StudyForm::BuiltRow* RowOf(const StudyForm& form, SettingKind kind)
{
    for (const StudyForm::BuiltRow& row : form.Rows())
        if (row.Row->Kind == kind)
            return &row;
    return nullptr;
}

// An angle every list of the kind takes.
constexpr double AnAngle = 30.0;

void Fill(DegreeListModel& list)
{
    ASSERT_TRUE(list.Add(AnAngle));
}

void Empty(DegreeListModel& list)
{
    QList<int> rows;
    for (int row = 0; row < list.Count(); ++row)
        rows << row;
    list.Remove(rows);
    ASSERT_EQ(list.Count(), 0);
}

QList<int> TickedRows(const BodySelectionList& list)
{
    QList<int> rows;
    for (int row = 0; row < list.Count(); ++row)
        if (list.IsSelected(row))
            rows << row;
    return rows;
}

// A body no list offers.
Body Nowhere()
{
    return Body(9999, "Nowhere", "Nw", BodyType::Planet, false);
}

// Every stored value of a model spoiled at once, as a hand-edited or newer file may hold them:
// choices naming nothing, orbs out of range, body and type lists of nothing offered, angle
// lists holding a value they refuse, no place, and (a natal kind's new model) no natal record.
template <class Model>
void Spoil(Model& m)
{
    const std::vector<Body> nowhere{Nowhere()};
    if constexpr (requires { m.Bodies; })
        m.Bodies = nowhere;
    if constexpr (requires { m.InnerBodies; })
        m.InnerBodies = nowhere;
    if constexpr (requires { m.MiddleBodies; })
        m.MiddleBodies = nowhere;
    if constexpr (requires { m.OuterBodies; })
        m.OuterBodies = nowhere;
    if constexpr (requires { m.NatalBodies; })
        m.NatalBodies = nowhere;
    if constexpr (requires { m.TransitingBodies; })
        m.TransitingBodies = nowhere;
    if constexpr (requires { m.TransitBodies; })
        m.TransitBodies = nowhere;
    const double noNumber = std::numeric_limits<double>::quiet_NaN();
    if constexpr (requires { m.Aspects; })
        m.Aspects = {noNumber};
    if constexpr (requires { m.TransitingAspects; })
        m.TransitingAspects = {noNumber};
    if constexpr (requires { m.HotspotDegrees; })
        m.HotspotDegrees = {noNumber};
    if constexpr (requires { m.Arcs; })
        m.Arcs = {0.0};
    if constexpr (requires { m.MoonPhaseTypes; })
        m.MoonPhaseTypes = {static_cast<decltype(m.MoonPhaseTypes)::value_type>(-1)};
    if constexpr (requires { m.SolarEclipseTypes; })
        m.SolarEclipseTypes = {static_cast<decltype(m.SolarEclipseTypes)::value_type>(-1)};
    if constexpr (requires { m.LunarEclipseTypes; })
        m.LunarEclipseTypes = {static_cast<decltype(m.LunarEclipseTypes)::value_type>(-1)};
    if constexpr (requires { m.EventType; })
        m.EventType = static_cast<decltype(m.EventType)>(99);
    if constexpr (requires { m.HouseSystem; })
        m.HouseSystem = static_cast<decltype(m.HouseSystem)>(99);
    if constexpr (requires { m.AspectOrb; })
        m.AspectOrb = 400.0;
    if constexpr (requires { m.TransitOrb; })
        m.TransitOrb = 400.0;
    if constexpr (requires { m.Orb; })
        m.Orb = 400.0;
}

class EveryRunRuleSaysWhy : public KindFormFixture, public testing::TestWithParam<std::string> {
protected:
    const std::string& Stem() const { return GetParam(); }
};

// A new study, as the menu makes it: nothing is refused, and each list the kind needs that
// is still empty is shown as required and named beside Run in the form's ordinary words. Then
// each rule a user's edit can break, one at a time on the study filled to run: each keeps Run
// off with its box named, and Run comes back with the edit undone. (One form per kind serves
// every step: building forms is what such a walk costs.)
TEST_P(EveryRunRuleSaysWhy, OnTheKindsForm)
{
    KindStudyViewModel* study = NewStudy(Stem().c_str());
    ASSERT_NE(study, nullptr);
    StudyForm* shown = Show(study);
    ASSERT_NE(shown, nullptr);

    for (QWidget* box : shown->findChildren<QWidget*>())
        EXPECT_FALSE(InputError::Has(box)) << box->metaObject()->className() << " "
                                           << RefusalLine::PlaceOf(box).toStdString() << ": "
                                           << InputError::Reason(box).toStdString();
    EXPECT_TRUE(shown->RefusalText()->RefusedText().isEmpty()) << shown->RefusalText()->text().toStdString();
    for (const StudyForm::BuiltPane& pane : shown->Panes()) {
        const QWidget* box = MarkedBoxOf(pane);
        bool empty = false;
        if (pane.Pane->Kind == PaneKind::BodyList)
            empty = study->BodyList(pane.Pane->BodyRole)->SelectedNumbers().empty();
        else if (pane.Pane->Kind == PaneKind::DegreeList)
            empty = study->DegreeList(pane.Pane->DegreeRole)->Count() == 0;
        else
            empty = study->TypeSelections()->SelectedValues().empty();
        EXPECT_EQ(InputNeed::Has(box), empty) << pane.Pane->Header.toStdString();
        if (empty)
            ExpectNamed(*shown, box, Said::Needed);
    }
    EXPECT_EQ(shown->RunButton()->isEnabled(), shown->RefusalText()->text().isEmpty())
        << shown->RefusalText()->text().toStdString();

    for (BodySelectionList* list : study->BodyLists())
        if (list->SelectedNumbers().empty()) {
            ASSERT_TRUE(list->SetSelected(0, true));
        }
    for (DegreeListRole role : {DegreeListRole::Aspects, DegreeListRole::HotspotDegrees, DegreeListRole::Arcs})
        if (DegreeListModel* list = study->DegreeList(role); list != nullptr && list->Count() == 0)
            Fill(*list);
    if (TypeSelectionList* types = study->TypeSelections(); types != nullptr && types->SelectedValues().empty()) {
        ASSERT_TRUE(types->SetSelected(0, true));
    }
    ExpectReady(*shown, "every list filled");

    for (const StudyForm::BuiltPane& pane : shown->Panes()) {
        SCOPED_TRACE(pane.Pane->Header.toStdString());
        QWidget* box = MarkedBoxOf(pane);
        if (pane.Pane->Kind == PaneKind::BodyList) {
            BodySelectionList* list = study->BodyList(pane.Pane->BodyRole);
            ASSERT_NE(list, nullptr);
            const QList<int> ticked = TickedRows(*list);
            ASSERT_TRUE(list->SetSelected(ticked, false));
            ExpectNamed(*shown, box, Said::Needed);
            ASSERT_TRUE(list->SetSelected(ticked, true));
        } else if (pane.Pane->Kind == PaneKind::DegreeList) {
            DegreeListModel* list = study->DegreeList(pane.Pane->DegreeRole);
            ASSERT_NE(list, nullptr);
            const std::vector<double> values = list->Values();
            Empty(*list);
            ExpectNamed(*shown, box, Said::Needed);
            list->Replace(values);
        } else {
            TypeSelectionList* types = study->TypeSelections();
            ASSERT_NE(types, nullptr);
            std::vector<int> ticked;
            for (int row = 0; row < types->Count(); ++row)
                if (types->IsSelected(row)) {
                    ticked.push_back(row);
                    types->SetSelected(row, false);
                }
            ExpectNamed(*shown, box, Said::Needed);
            for (int row : ticked)
                types->SetSelected(row, true);
        }
        EXPECT_FALSE(InputNeed::Has(box));
        ExpectReady(*shown, "the list filled again");
    }

    struct OrbRule {
        SettingKind Row;
        OrbRole Role;
        std::function<void(double)> Set;
        std::function<double()> Get;
    };
    const OrbRule orbs[] = {
        {SettingKind::AspectOrb, OrbRole::Aspect, [study](double v) { study->SetAspectOrb(v); }, [study] { return study->AspectOrb(); }},
        {SettingKind::TransitOrb, OrbRole::Transit, [study](double v) { study->SetTransitOrb(v); }, [study] { return study->TransitOrb(); }},
        {SettingKind::Orb, OrbRole::Orb, [study](double v) { study->SetOrb(v); }, [study] { return study->Orb(); }},
    };
    for (const OrbRule& orb : orbs) {
        const StudyForm::BuiltRow* row = RowOf(*shown, orb.Row);
        if (row == nullptr || !study->HasOrb(orb.Role))
            continue;
        SCOPED_TRACE(row->Row->Label.toStdString());
        const double kept = orb.Get();
        orb.Set(400.0);
        ExpectNamed(*shown, row->Input, Said::Refused);
        orb.Set(kept);
        ExpectReady(*shown, "the orb set back");
    }

    {
        SCOPED_TRACE("an end before the start");
        const StudyForm::BuiltRow* end = RowOf(*shown, SettingKind::EndDate);
        ASSERT_NE(end, nullptr);
        const LocalDateTime kept = study->EndDateTime();
        study->SetEndDateTime(LocalDateTime::FromFields(2023, 6, 1));
        ExpectNamed(*shown, end->Input, Said::Refused);
        study->SetEndDateTime(kept);
        ExpectReady(*shown, "the end set back");
    }

    {
        SCOPED_TRACE("a filter not compiled");
        study->SetFilterScript(QStringLiteral("true"));
        ExpectNamed(*shown, shown->FilterEditor(), Said::Needed);
        study->SetFilterScript(QString());
        ExpectReady(*shown, "the filter emptied");
    }

    // Last, the same form shows a stored study whose every value the form can refuse is out of
    // its rule: every such box is named beside Run at once, none left out because another
    // spoke first.
    std::shared_ptr<EventGeneratorStudy> model = CreateStudy(
        Stem() + "Study", "Stored", Location::AbsentPlace(), static_cast<ZodiacSystem>(-1),
        static_cast<CoordinateOrigin>(99), static_cast<ReferencePlane>(99), Local(2024, 2, 1), Local(2024, 1, 1));
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(StudyKinds::Visit(*model, []<class Kind>(Kind& kind) { Spoil(kind); }));
    KindStudyViewModel* stored = Open(std::move(model));
    shown->SetDataContext(stored);

    // The rows whose stored value the rules refuse, and those a stored study may lack.
    const SettingKind refusedRows[] = {SettingKind::Zodiac,    SettingKind::CoordinateOrigin, SettingKind::ReferencePlane,
                                       SettingKind::EndDate,   SettingKind::EventType,        SettingKind::HouseSystem,
                                       SettingKind::AspectOrb, SettingKind::TransitOrb,       SettingKind::Orb};
    for (SettingKind kind : refusedRows)
        if (const StudyForm::BuiltRow* row = RowOf(*shown, kind)) {
            SCOPED_TRACE(row->Row->Label.toStdString());
            ExpectNamed(*shown, row->Input, Said::Refused);
        }
    for (SettingKind kind : {SettingKind::Location, SettingKind::NatalRecord})
        if (const StudyForm::BuiltRow* row = RowOf(*shown, kind)) {
            SCOPED_TRACE(row->Row->Label.toStdString());
            ExpectNamed(*shown, row->Input, Said::Needed);
        }
    for (const StudyForm::BuiltPane& pane : shown->Panes()) {
        SCOPED_TRACE(pane.Pane->Header.toStdString());
        ExpectNamed(*shown, MarkedBoxOf(pane), Said::Refused);
    }
    EXPECT_FALSE(stored->IsDirty()) << "opening the study rewrote what it stores";
}

std::vector<std::string> Stems()
{
    std::vector<std::string> stems;
    for (const StudyFormDescription& form : StudyFormDescriptions::All())
        stems.push_back(form.Stem.toStdString());
    return stems;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryRunRuleSaysWhy, testing::ValuesIn(Stems()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace orbalt::test
