#pragma once

// A study form without the main window: a study made by the new-study
// catalogue (or around a model, as a document is read) and its form, built through the
// registered forms as the main window builds it, with the shared natal records "Alice" and
// "Bob". Edits go through the form's widgets as a user makes them.

#include <memory>
#include <vector>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/NumericDataGrid.h"
#include "Views/SelectableTypesListBox.h"
#include "Views/StudyDataTemplateSelector.h"
#include "Views/ViewsTestServices.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/SearchableDropdown.h"
#include "controls/SelectableBodiesListBox.h"
#include "models/StudyKinds.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {

inline NatalRecord SharedRecord(const char* name, int year)
{
    return NatalRecord(name, LocalDateTime::FromFields(year, 5, 17, 14, 30), "America/New_York", "New York", 40.7128,
                       -74.0060, 10.0);
}

class KindFormFixture {
public:
    KindFormFixture()
    {
        EnsurePool();
        records->Append(SharedRecord("Alice", 1980));
        records->Append(SharedRecord("Bob", 1990));
        workspace.Defaults.Location = NewYork();
        workspace.Defaults.StartDateTime = LocalDateTime::FromFields(2024, 1, 1);
        workspace.Defaults.EndDateTime = LocalDateTime::FromFields(2024, 2, 1);
        // The fresh default settings' orbs, house system and record.
        workspace.Defaults.TransitOrb = 3.0;
        workspace.Defaults.AspectOrb = 3.0;
        workspace.Defaults.HouseSystem = HouseSystem::WholeSign;
        workspace.Defaults.NatalRecord = SharedRecord("Default", 1970);
        catalogue = std::make_unique<NewStudyCommandManager>(workspace, std::make_shared<TestDefaultPresets>(), Services());
        StudyForms::Register(selector);
    }

    StudyServices Services()
    {
        StudyServices bundle = recording.Bundle();
        bundle.NatalRecords = records;
        return bundle;
    }

    // A new study of the kind, as the menu makes it.
    KindStudyViewModel* NewStudy(const char* stem)
    {
        return catalogue->CreateStudy(QString::fromLatin1(stem) + QStringLiteral("Study"));
    }

    // A study around a stored model, as the document reader makes it.
    KindStudyViewModel* Open(std::shared_ptr<EventGeneratorStudy> model)
    {
        opened.push_back(StudyKindTable::CreateViewModel(std::move(model), Services()));
        return opened.back().get();
    }

    // The study's form, shown, as the main window builds it.
    StudyForm* Show(KindStudyViewModel* study)
    {
        form.reset(static_cast<StudyForm*>(selector.Build(study->TypeName())));
        if (form == nullptr)
            return nullptr;
        form->resize(1200, 760);
        form->show();
        form->SetDataContext(study);
        return form.get();
    }

    // A stored study of the kind that holds an event, and so is locked, shown in its form;
    // null (with the failure reported) when it is not locked or has no form.
    KindStudyViewModel* ShowLocked(const char* stem)
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(std::string(stem) + "Study", "Locked", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
        model->Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
        KindStudyViewModel* study = Open(std::move(model));
        EXPECT_TRUE(study->IsLocked());
        EXPECT_NE(Show(study), nullptr);
        return study->IsLocked() && form != nullptr ? study : nullptr;
    }

    // Every input of the shown form refuses edits but the study's name, and so does every pane.
    void ExpectOnlyTheNameTakesEdits() const
    {
        for (const StudyForm::BuiltRow& row : form->Rows()) {
            SCOPED_TRACE(row.Row->Label.toStdString());
            EXPECT_EQ(RefusesEdits(row.Input), row.Row->Kind != SettingKind::StudyName);
        }
        for (const StudyForm::BuiltPane& pane : form->Panes())
            EXPECT_TRUE(RefusesEdits(pane.Control)) << pane.Pane->Header.toStdString();
    }

    // Ticks (or unticks) the listed bodies as a click on their check boxes does.
    static void TickBodies(SelectableBodiesListBox* box, const std::vector<int>& numbers, bool ticked = true)
    {
        auto* list = qobject_cast<BodySelectionList*>(box->ItemsSource());
        QAbstractItemModel* shown = box->List()->model();
        for (int number : numbers)
            for (int row = 0; row < list->Count(); ++row)
                if (list->BodyAt(row).Nbr() == number)
                    shown->setData(shown->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    // Ticks or unticks rows of a type check-list as clicks do.
    static void TickTypes(SelectableTypesListBox* box, const std::vector<int>& rows, bool ticked)
    {
        QAbstractItemModel* shown = box->List()->model();
        for (int row : rows)
            shown->setData(shown->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    // Types a value into an angle list's entry box and presses Enter.
    static void TypeAngle(NumericDataGrid* list, const QString& text)
    {
        list->EntryBox()->clear();
        QTest::keyClicks(list->EntryBox(), text);
        QTest::keyClick(list->EntryBox(), Qt::Key_Return);
    }

    // Replaces the text of a number box as typing does, and ends the edit with Enter.
    static void TypeNumber(NumericTextBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Whether an input refuses the user's edits: locked by its own lock, or disabled.
    static bool RefusesEdits(QWidget* input)
    {
        if (!input->isEnabled())
            return true;
        if (auto* box = qobject_cast<Dropdown*>(input))
            return box->IsLocked();
        if (auto* box = qobject_cast<DateBoxPicker*>(input))
            return box->IsLocked();
        if (auto* box = qobject_cast<SearchableDropdown*>(input))
            return box->IsLocked();
        if (auto* box = qobject_cast<CheckListBox*>(input))
            return box->IsLocked();
        if (auto* grid = qobject_cast<NumericDataGrid*>(input))
            return grid->IsLocked();
        if (auto* location = input->findChild<Dropdown*>())
            return location->IsLocked();
        return false;
    }

    template <typename Control>
    Control* Named(const QString& name) const
    {
        return form->findChild<Control*>(name);
    }

    ViewsTestServices views;
    RecordingServices recording;
    std::shared_ptr<ObservableCollection<NatalRecord>> records = std::make_shared<ObservableCollection<NatalRecord>>();
    TestWorkspace workspace;
    std::unique_ptr<NewStudyCommandManager> catalogue;
    StudyDataTemplateSelector selector;
    std::vector<std::unique_ptr<KindStudyViewModel>> opened;
    std::unique_ptr<StudyForm> form;
};

}  // namespace orbalt::test
