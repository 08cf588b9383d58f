#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "Views/Forms/KindFormFixture.h"
#include "Views/Forms/MainWindowFormFixture.h"
#include "controls/InputError.h"
#include "controls/Styles/ThemeColor.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt::test {
namespace {

// What a user sees beside Run while a study cannot run yet: every list that keeps Run off is
// named, and a form that only needs something (a body to tick, an aspect to add) shows it
// without the error's colour.

// A study as the menu makes it, set up as a user would, and the places the line must name.
struct LeftOut {
    const char* Name;
    const char* Stem;
    std::function<void(KindFormFixture&, StudyForm&, KindStudyViewModel&)> Setup;
    std::vector<const char*> Named;
};

SelectableBodiesListBox* BodyList(StudyForm& form, int index)
{
    int found = 0;
    for (const StudyForm::BuiltPane& pane : form.Panes())
        if (pane.Pane->Kind == PaneKind::BodyList && found++ == index)
            return static_cast<SelectableBodiesListBox*>(pane.Control);
    return nullptr;
}

// Ticks the first body of the list as a click on its check box does.
void TickFirst(SelectableBodiesListBox* list)
{
    QAbstractItemModel* shown = list->List()->model();
    shown->setData(shown->index(0, 0), Qt::Checked, Qt::CheckStateRole);
}

// Ticks a body in every body list of the form.
void TickABodyEverywhere(KindFormFixture&, StudyForm& form, KindStudyViewModel&)
{
    for (int index = 0; SelectableBodiesListBox* list = BodyList(form, index); ++index)
        TickFirst(list);
}

const LeftOut LeftOutCases[] = {
    {"NoAspectWithBothListsTicked", "MundaneAspects", TickABodyEverywhere, {"Aspects"}},
    {"NoHotspotDegreeWithABodyTicked", "HotspotTransits", TickABodyEverywhere, {"Hotspot Degrees"}},
    {"NoArcWithABodyTicked", "MundaneArcs", TickABodyEverywhere, {"Arcs"}},
    {"TwoEmptyBodyListsAndNoAspect", "MundaneAspects", {}, {"Inner Bodies", "Outer Bodies", "Aspects"}},
    {"EveryListOfANatalFormOnItsTabs", "TransitingAspects", {}, {"Transit. Bodies", "Natal Bodies", "Transiting Aspects"}},
    {"AFilterNotCompiled", "SignIngresses",
     [](KindFormFixture& fixture, StudyForm& form, KindStudyViewModel& study) {
         TickABodyEverywhere(fixture, form, study);
         study.SetFilterScript(QStringLiteral("true"));
     },
     {"Event Filter"}},
};

void PrintTo(const LeftOut& left, std::ostream* out) { *out << left.Name; }

class ReasonsBesideRun : public KindFormFixture, public testing::TestWithParam<LeftOut> {};

TEST_P(ReasonsBesideRun, NameEveryListThatKeepsRunOff)
{
    KindStudyViewModel* study = NewStudy(GetParam().Stem);
    ASSERT_NE(study, nullptr);
    StudyForm* shown = Show(study);
    ASSERT_NE(shown, nullptr);
    if (GetParam().Setup)
        GetParam().Setup(*this, *shown, *study);

    if (GetParam().Setup) {
        for (int index = 0; SelectableBodiesListBox* list = BodyList(*shown, index); ++index)
            ASSERT_FALSE(qobject_cast<BodySelectionList*>(list->ItemsSource())->SelectedNumbers().empty());
    }
    EXPECT_FALSE(shown->RunButton()->isEnabled());
    EXPECT_TRUE(shown->RefusalText()->isVisibleTo(shown));
    const QString reason = shown->RefusalText()->text();
    for (const char* place : GetParam().Named)
        EXPECT_TRUE(reason.contains(QString::fromLatin1(place))) << place << " in \"" << reason.toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReasonsBesideRun, testing::ValuesIn(LeftOutCases),
                         [](const testing::TestParamInfo<LeftOut>& info) { return std::string(info.param.Name); });

// Whether the colour is within a few steps of another, channel by channel.
bool Near(const QColor& colour, const QColor& other)
{
    return std::abs(colour.red() - other.red()) <= 40 && std::abs(colour.green() - other.green()) <= 40 &&
           std::abs(colour.blue() - other.blue()) <= 40;
}

int PixelsNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Near(image.pixelColor(x, y), colour) ? 1 : 0;
    return count;
}

// The colour of a framed box's left border, half way down.
QColor BorderOf(QWidget* box)
{
    const QImage image = box->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

// The frame of each empty list the form needs, beside that of a list with a body ticked, and
// the line beside Run: none in the error colour, the empty lists set apart as required.
void ExpectNeedsWithoutTheErrorColour(StudyForm& form, ThemeVariant variant)
{
    const QColor error = ThemeColorValue(ThemeColor::SystemControlErrorTextForegroundBrush, variant);
    SelectableBodiesListBox* ticked = BodyList(form, 0);
    SelectableBodiesListBox* empty = BodyList(form, 1);
    ASSERT_NE(ticked, nullptr);
    ASSERT_NE(empty, nullptr);
    TickFirst(ticked);
    QApplication::processEvents();
    ASSERT_FALSE(form.RunButton()->isEnabled());

    for (QWidget* box : form.findChildren<QWidget*>())
        EXPECT_FALSE(InputError::Has(box)) << InputError::Reason(box).toStdString();
    const QColor plain = BorderOf(ticked->Frame());
    const QColor required = BorderOf(empty->Frame());
    EXPECT_FALSE(Near(required, error)) << required.name().toStdString();
    EXPECT_NE(required, plain) << "the empty list is not set apart";
    for (const StudyForm::BuiltPane& pane : form.Panes())
        if (auto* angles = qobject_cast<NumericDataGrid*>(pane.Control)) {
            EXPECT_FALSE(Near(BorderOf(angles->Grid()), error)) << pane.Pane->Header.toStdString();
        }

    ASSERT_TRUE(form.RefusalText()->isVisibleTo(&form));
    const QImage line = form.RefusalText()->grab().toImage();
    EXPECT_EQ(PixelsNear(line, error), 0) << form.RefusalText()->text().toStdString();
}

const char* VariantName(ThemeVariant variant)
{
    return variant == ThemeVariant::Light ? "Light" : "Dark";
}

class NewFormLook : public KindFormFixture, public testing::TestWithParam<ThemeVariant> {
protected:
    void SetUp() override { ThemeManager::Instance().Apply(GetParam()); }
    void TearDown() override { ThemeManager::Instance().Apply(ThemeVariant::Light); }
};

// A new Mundane Aspects study with one body list ticked needs a body in the other and an
// aspect: said beside Run, and shown on the lists, without the error's colour.
TEST_P(NewFormLook, NeedsAreNotShownAsErrors)
{
    StudyForm* shown = Show(NewStudy("MundaneAspects"));
    ASSERT_NE(shown, nullptr);
    ExpectNeedsWithoutTheErrorColour(*shown, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Themes, NewFormLook, testing::Values(ThemeVariant::Light, ThemeVariant::Dark),
                         [](const testing::TestParamInfo<ThemeVariant>& info) { return std::string(VariantName(info.param)); });

class NewFormLookInTheMainWindow : public MainWindowFormFixture, public testing::TestWithParam<ThemeVariant> {
protected:
    void SetUp() override
    {
        StartApp();
        ThemeManager::Instance().Apply(GetParam());
    }
    void TearDown() override
    {
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        StopApp();
    }
};

// The main window's own sheet, which frames its studies list, leaves the forms it shows the
// look every form has.
TEST_P(NewFormLookInTheMainWindow, NeedsAreNotShownAsErrors)
{
    StudyForm* shown = Create(QStringLiteral("MundaneAspectsMenuItem"));
    ASSERT_NE(shown, nullptr);
    ExpectNeedsWithoutTheErrorColour(*shown, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Themes, NewFormLookInTheMainWindow, testing::Values(ThemeVariant::Light, ThemeVariant::Dark),
                         [](const testing::TestParamInfo<ThemeVariant>& info) { return std::string(VariantName(info.param)); });

}  // namespace
}  // namespace orbalt::test
