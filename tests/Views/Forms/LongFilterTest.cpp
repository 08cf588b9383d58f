#include <string>

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "Views/Controls/EventFilterEditor.h"
#include "Views/Forms/MainWindowFormFixture.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {
namespace {

QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One line of filter text without a blank: the hardest text for a box to lay out.
QString OneLongLine(qsizetype length)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += QStringLiteral("IsDirect(Sun)&&");
    text.truncate(length);
    return text;
}

class LongFilterTest : public test::MainWindowFormFixture, public testing::Test {
protected:
    void SetUp() override { StartApp(); }
    void TearDown() override { StopApp(); }
};

// A workspace whose study holds a 1 MiB filter opens at once (a stuck window ends in the test
// program's timeout), shows the study's form with the filter's note in the filter's place, and
// is saved back byte for byte.
TEST_F(LongFilterTest, AWorkspaceWithAMegabyteFilterOpensShowsItsFormAndSavesBackAsStored)
{
    MainViewModel& main = *app_->MainViewModel();
    ASSERT_NE(Create(QStringLiteral("LunarPhasesMenuItem")), nullptr);
    auto* study = qobject_cast<EventGeneratorStudyViewModel*>(main.WorkspaceViewModel()->SelectedStudyViewModel());
    ASSERT_NE(study, nullptr);
    const QString filter = OneLongLine(1 << 20);
    study->SetFilterScript(filter);
    const QString path = QDir(sandbox_.Root.path()).filePath(QStringLiteral("Long.orbalt"));
    sandbox_.Dialogs->ChooseSaveFile(path);
    QCoro::waitFor(main.ExecuteSaveWorkspaceAsCmd());
    ASSERT_FALSE(main.WorkspaceViewModel()->IsDirty());
    const QByteArray stored = BytesOf(path);
    ASSERT_GT(stored.size(), 1 << 20);

    sandbox_.Dialogs->ChooseOpenFile(path);
    QCoro::waitFor(main.ExecuteNewWorkspaceCmd());
    QCoro::waitFor(main.ExecuteOpenWorkspaceCmd());
    ASSERT_EQ(main.WorkspaceViewModel()->StudyViewModels().size(), 1);
    auto* opened = qobject_cast<EventGeneratorStudyViewModel*>(main.WorkspaceViewModel()->SelectedStudyViewModel());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->FilterScript(), filter);

    auto* form = qobject_cast<StudyForm*>(window_->ContentArea()->Form());
    ASSERT_NE(form, nullptr);
    EventFilterEditor* editor = form->FilterEditor();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->Note()->isVisible());
    EXPECT_TRUE(editor->NoteText()->text().contains(QStringLiteral("65536"))) << editor->NoteText()->text().toStdString();
    EXPECT_FALSE(main.WorkspaceViewModel()->IsDirty());

    sandbox_.Dialogs->ChooseSaveFile(path);
    QCoro::waitFor(main.ExecuteSaveWorkspaceAsCmd());
    EXPECT_EQ(sandbox_.Dialogs->CountOf(test::DialogKind::Error), 0);
    EXPECT_TRUE(BytesOf(path) == stored) << "the saved document differs from the one opened";
}

// The note in the filter box's place, held filter or refused paste, leaves the form as it was:
// the settings column keeps the window's height and its lists their size.
TEST_F(LongFilterTest, TheNoteInTheFilterBoxsPlaceKeepsTheFormsShape)
{
    StudyForm* form = Create(QStringLiteral("MundaneAspectsMenuItem"));
    ASSERT_NE(form, nullptr);
    window_->resize(1200, 600);
    QApplication::processEvents();
    auto* column = form->findChild<QScrollArea*>();
    ASSERT_NE(column, nullptr);
    const auto shape = [&] {
        QApplication::processEvents();
        return std::to_string(column->widget()->height()) + " high, scrolls: "
               + std::to_string(column->verticalScrollBar()->maximum() > 0);
    };
    const std::string before = shape();
    EventFilterEditor* editor = form->FilterEditor();

    editor->SetFilterScript(OneLongLine(70000));
    ASSERT_TRUE(editor->Note()->isVisible());
    EXPECT_EQ(shape(), before) << "held";
    editor->ClearButton()->click();
    ASSERT_TRUE(editor->TextBox()->isVisible());

    QApplication::clipboard()->setText(OneLongLine(70000));
    editor->TextBox()->setFocus();
    QTest::keyClick(editor->TextBox(), Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(editor->Note()->isVisible());
    EXPECT_EQ(shape(), before) << "refused";
}

}  // namespace
}  // namespace orbalt
