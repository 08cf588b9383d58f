/*
 * Follows one refused value from the model to the screen and back to a study that can run. SetUp
 * creates the study through the command manager, writes the arcs into its model, ticks a body in
 * each list, and then builds, shows and binds the form. The test reads the mark on the grid, the
 * text beside Run and the button, deletes the bad row, and expects all three to change together.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "controls/InputError.h"
#include "models/MundaneArcsStudy.h"
#include "Views/NumericDataGrid.h"
#include "viewmodels/KindStudyViewModel.h"
#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/StudyDataTemplateSelector.h"
#include "Views/ViewsTestServices.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// A mundane-arcs study whose document holds the arcs 0 and 30: 0 is no arc, and Run stays off.
class StoredArcRefusal : public testing::Test {
protected:
    void SetUp() override
    {
        EnsurePool();
        const StudyFormDescription* description = StudyFormDescriptions::ByStem(QStringLiteral("MundaneArcs"));
        ASSERT_NE(description, nullptr);
        // The new study is made from these defaults, so they are set before CreateStudy is called.
        workspace.Defaults.Location = NewYork();
        workspace.Defaults.StartDateTime = LocalDateTime::FromFields(2024, 1, 1);
        workspace.Defaults.EndDateTime = LocalDateTime::FromFields(2024, 2, 1);
        catalogue = std::make_unique<NewStudyCommandManager>(workspace, std::make_shared<TestDefaultPresets>(),
                                                             recording.Bundle());
        study = catalogue->CreateStudy(description->ModelTypeName());
        ASSERT_NE(study, nullptr);
        auto* arcs = dynamic_cast<MundaneArcsStudy*>(&study->EventModel());
        ASSERT_NE(arcs, nullptr);
        // Written to the model directly, as a stored document would have it. The valid 30 is there
        // so that an arc remains once the 0 is deleted.
        arcs->Arcs = {0, 30};
        // With a body ticked in each list, the arc of 0 is the only thing that keeps Run off, so
        // deleting it must be enough to turn Run on.
        for (BodySelectionList* list : study->BodyLists())
            list->SetSelected(0, true);
        StudyForms::Register(selector);
        // Build finds the form by the model's type name, so Register has to come first. The
        // fixture owns the widget it returns.
        form.reset(static_cast<StudyForm*>(selector.Build(description->ModelTypeName())));
        ASSERT_NE(form, nullptr);
        form->resize(1200, 760);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->SetDataContext(study);
    }

    ViewsTestServices services;
    RecordingServices recording;
    TestWorkspace workspace;
    std::unique_ptr<NewStudyCommandManager> catalogue;
    // Created through the catalogue and not deleted by the fixture.
    KindStudyViewModel* study = nullptr;
    StudyDataTemplateSelector selector;
    // Declared last and so destroyed first, while the members above still exist.
    std::unique_ptr<StudyForm> form;
};

// As a refused orb does, the refused arc says why Run is off: the arcs' grid is marked and the
// reason stands beside Run, until the arc is deleted.
TEST_F(StoredArcRefusal, SaysWhyRunIsOffUntilTheArcIsDeleted)
{
    auto* arcs = form->findChild<NumericDataGrid*>();
    ASSERT_NE(arcs, nullptr);
    // The grid was found by its type alone, so this makes sure it is the one that shows the arcs.
    ASSERT_EQ(arcs->ItemsSource(), study->DegreeList(DegreeListRole::Arcs));
    const QString reason = QStringLiteral("An arc is greater than 0, not 0.");

    EXPECT_FALSE(form->RunButton()->isEnabled());
    EXPECT_TRUE(InputError::Has(arcs->Grid()));
    EXPECT_EQ(InputError::Reason(arcs->Grid()), reason);
    EXPECT_TRUE(form->RefusalText()->isVisibleTo(form.get()));
    // Beside Run, the reason names the list it speaks of.
    EXPECT_EQ(form->RefusalText()->text(), QStringLiteral("Arcs: ") + reason);

    // Row 0 holds the arc of 0, and DeleteSelected works on the selected rows.
    arcs->Grid()->selectRow(0);
    arcs->DeleteSelected();

    EXPECT_EQ(study->DegreeList(DegreeListRole::Arcs)->Values(), std::vector<double>{30});
    EXPECT_FALSE(InputError::Has(arcs->Grid()));
    EXPECT_FALSE(form->RefusalText()->isVisibleTo(form.get()));
    EXPECT_TRUE(form->RunButton()->isEnabled());
}

}  // namespace
}  // namespace orbalt::test
