#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>

#include "controls/WidgetTestWindow.h"
#include "Views/Controls/BusyRing.h"
#include "Views/Controls/EventFilterEditor.h"
#include "Views/Controls/FilterSnippets.h"

namespace orbalt {
namespace {

class EventFilterEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        editor = window.Add(new EventFilterEditor);
        ASSERT_TRUE(window.Show());
    }

    // Chooses an item of a submenu of the snippet menu, as a click does.
    void Choose(const QString& group, const QString& item)
    {
        std::unique_ptr<QMenu> menu(editor->CreateSnippetMenu());
        for (QAction* entry : menu->actions()) {
            if (entry->text() != group)
                continue;
            for (QAction* action : entry->menu()->actions())
                if (action->text() == item) {
                    action->trigger();
                    return;
                }
        }
        FAIL() << "no item " << item.toStdString() << " in " << group.toStdString();
    }

    void SetCaret(int position)
    {
        QTextCursor cursor = editor->TextBox()->textCursor();
        cursor.setPosition(position);
        editor->TextBox()->setTextCursor(cursor);
    }

    int Caret() const { return editor->TextBox()->textCursor().position(); }

    test::WidgetTestWindow window;
    EventFilterEditor* editor = nullptr;
};

TEST_F(EventFilterEditorTest, InsertsABodyAtTheCaretAndTakesTheFocus)
{
    QSignalSpy edited(editor, &EventFilterEditor::FilterScriptChanged);
    Choose(QStringLiteral("Bodies"), QStringLiteral("Sun"));
    EXPECT_EQ(editor->FilterScript().toStdString(), "Sun");
    EXPECT_EQ(Caret(), 3);
    EXPECT_TRUE(editor->TextBox()->hasFocus());
    ASSERT_FALSE(edited.isEmpty());
    EXPECT_EQ(edited.last().at(0).toString().toStdString(), "Sun");

    Choose(QStringLiteral("Comparison Operators"), QStringLiteral("Greater Than"));
    EXPECT_EQ(editor->FilterScript().toStdString(), "Sun > ");
    EXPECT_EQ(Caret(), 6);
}

TEST_F(EventFilterEditorTest, ASelectionIsReplacedBySnippet)
{
    editor->SetFilterScript(QStringLiteral("IsParallel(Body1,Body2,1)"));
    QTextCursor cursor = editor->TextBox()->textCursor();
    cursor.setPosition(11);
    cursor.setPosition(16, QTextCursor::KeepAnchor);
    editor->TextBox()->setTextCursor(cursor);
    Choose(QStringLiteral("Bodies"), QStringLiteral("Moon"));
    EXPECT_EQ(editor->FilterScript().toStdString(), "IsParallel(Moon,Body2,1)");
}

TEST_F(EventFilterEditorTest, ASnippetInTheMiddleMovesTheRestRight)
{
    editor->SetFilterScript(QStringLiteral("Moon && Sun"));
    SetCaret(4);
    Choose(QStringLiteral("Body Properties"), QStringLiteral(".Longitude"));
    EXPECT_EQ(editor->FilterScript().toStdString(), "Moon.Longitude && Sun");
    EXPECT_EQ(Caret(), 14);
    SetCaret(editor->FilterScript().size());
    Choose(QStringLiteral("Logical Operators"), QStringLiteral("Or"));
    EXPECT_EQ(editor->FilterScript().toStdString(), "Moon.Longitude && Sun || ");
}

TEST_F(EventFilterEditorTest, TheMenuHoldsTheSevenGroupsInOrder)
{
    std::unique_ptr<QMenu> menu(editor->CreateSnippetMenu());
    QStringList groups;
    std::vector<qsizetype> sizes;
    for (QAction* entry : menu->actions()) {
        groups << entry->text();
        ASSERT_NE(entry->menu(), nullptr);
        sizes.push_back(entry->menu()->actions().size());
    }
    EXPECT_EQ(groups.join(u',').toStdString(),
              "Functions,Generic Bodies,Bodies,Body Properties,Zodiac Signs,Comparison Operators,Logical Operators");
    EXPECT_EQ(sizes, (std::vector<qsizetype>{21, 4, 15, 6, 12, 4, 2}));
    EXPECT_EQ(FilterSnippets::TextToInsert(QStringLiteral("Less Than Or Equal To")).toStdString(), " <= ");
    EXPECT_EQ(FilterSnippets::TextToInsert(QStringLiteral("And")).toStdString(), " && ");
    EXPECT_EQ(FilterSnippets::TextToInsert(QStringLiteral("InSign(Body,Aries)")).toStdString(), "InSign(Body,Aries)");
}

TEST_F(EventFilterEditorTest, TheStudysTextReplacesTheBoxWithoutAnEdit)
{
    QSignalSpy edited(editor, &EventFilterEditor::FilterScriptChanged);
    editor->SetFilterScript(QStringLiteral("IsRetrograde(Mars)"));
    EXPECT_EQ(editor->TextBox()->toPlainText().toStdString(), "IsRetrograde(Mars)");
    EXPECT_TRUE(edited.isEmpty());
}

// A filter longer than the compiler takes is held, not laid out in the box: the note says why,
// the study's text is given back as it came, and nothing is emitted.
TEST_F(EventFilterEditorTest, AFilterTooLongToCompileIsHeldAndTheNoteSaysWhy)
{
    QSignalSpy edited(editor, &EventFilterEditor::FilterScriptChanged);
    const QString longest(65536, QLatin1Char('x'));
    editor->SetFilterScript(longest);
    EXPECT_FALSE(editor->IsHeld());
    EXPECT_EQ(editor->TextBox()->toPlainText(), longest);
    EXPECT_FALSE(editor->Note()->isVisible());

    const QString tooLong = longest + QStringLiteral("y");
    editor->SetFilterScript(tooLong);
    EXPECT_TRUE(editor->IsHeld());
    EXPECT_EQ(editor->FilterScript(), tooLong);
    EXPECT_TRUE(editor->TextBox()->toPlainText().isEmpty());
    EXPECT_FALSE(editor->TextBox()->isVisible());
    EXPECT_TRUE(editor->Note()->isVisible());
    EXPECT_EQ(editor->NoteText()->text().toStdString(),
              "This filter has 65537 characters, more than the 65536 a filter may have; it is kept as stored.");
    EXPECT_EQ(editor->Note()->toolTip().toStdString(),
              "This filter has 65537 characters, more than the 65536 a filter may have; it is kept as stored. It "
              "cannot be shown or compiled. Clear it, or apply a filter preset, to write another.");
    EXPECT_TRUE(edited.isEmpty());

    // Another text from the study (a preset) takes the box back.
    editor->SetFilterScript(QStringLiteral("IsDirect(Mars)"));
    EXPECT_FALSE(editor->IsHeld());
    EXPECT_TRUE(editor->TextBox()->isVisible());
    EXPECT_FALSE(editor->Note()->isVisible());
    EXPECT_EQ(editor->TextBox()->toPlainText().toStdString(), "IsDirect(Mars)");
    EXPECT_TRUE(edited.isEmpty());
}

TEST_F(EventFilterEditorTest, ClearingAHeldFilterEmptiesItAsAnEdit)
{
    QSignalSpy edited(editor, &EventFilterEditor::FilterScriptChanged);
    editor->SetFilterScript(QString(70000, QLatin1Char('x')));
    editor->SetIsLocked(true);
    EXPECT_FALSE(editor->ClearButton()->isEnabled());
    editor->SetIsLocked(false);
    editor->ClearButton()->click();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_TRUE(edited.front().front().toString().isEmpty());
    EXPECT_FALSE(editor->IsHeld());
    EXPECT_TRUE(editor->FilterScript().isEmpty());
    EXPECT_TRUE(editor->TextBox()->isVisible());
    EXPECT_TRUE(editor->TextBox()->hasFocus());
}

TEST_F(EventFilterEditorTest, LockedTheBoxTakesNoInputAndTheRingStillFollowsCompiling)
{
    editor->SetIsLocked(true);
    EXPECT_FALSE(editor->TextBox()->isEnabled());
    editor->SetIsCompiling(true);
    EXPECT_TRUE(editor->Ring()->isVisible());
    EXPECT_TRUE(editor->IsCompiling());
    editor->SetIsCompiling(false);
    EXPECT_FALSE(editor->Ring()->isVisible());
    editor->SetIsLocked(false);
    EXPECT_TRUE(editor->TextBox()->isEnabled());
}

}  // namespace
}  // namespace orbalt
