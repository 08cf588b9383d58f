#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "controls/WidgetTestWindow.h"
#include "Views/Controls/BusyRing.h"
#include "Views/Controls/EventFilterEditor.h"
#include "Views/Controls/FilterSnippets.h"
#include "filter_script/FilterParser.h"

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

// "// ", forty Hebrew words, an emoji and a run of "x" without a blank or a line break: a line
// the box lays out in time that grows with the square of its length when it breaks lines
// between words (a megabyte takes minutes).
QString MixedLine(qsizetype xs)
{
    QString text = QStringLiteral("// ");
    for (int word = 0; word < 40; ++word)
        text += QString::fromUtf8("\u05de\u05d9\u05dc\u05d4 ");
    text += QString::fromUtf8("\U0001F52D");
    text += QString(xs, QLatin1Char('x'));
    return text;
}

constexpr qsizetype Limit = static_cast<qsizetype>(FilterParser::MaxLength);

// A long text as a failure shows it: its length and its first characters.
std::string Shown(const QString& text)
{
    return std::to_string(text.size()) + " characters: " + text.left(40).toStdString();
}

// The box's document layout, watched: it notes the longest text the document received and
// how lines broke when it came. A text beyond the limit is laid out breaking anywhere, so a
// box that took one fails the test instead of holding it for minutes.
class WatchedLayout final : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    int Longest = 0;
    QTextOption::WrapMode WrapThen = QTextOption::NoWrap;

protected:
    void documentChanged(int from, int removed, int added) override
    {
        if (added > Longest) {
            Longest = added;
            WrapThen = document()->defaultTextOption().wrapMode();
        }
        if (added > Limit && document()->defaultTextOption().wrapMode() != QTextOption::WrapAnywhere) {
            QTextOption option = document()->defaultTextOption();
            option.setWrapMode(QTextOption::WrapAnywhere);
            document()->setDefaultTextOption(option);
        }
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
    }
};

enum class Way { Paste, Drop };

class EventFilterEditorLimitTest : public EventFilterEditorTest, public testing::WithParamInterface<Way> {
protected:
    void SetUp() override
    {
        EventFilterEditorTest::SetUp();
        auto* document = new QTextDocument(editor->TextBox());
        layout = new WatchedLayout(document);
        document->setDocumentLayout(layout);
        editor->TextBox()->setDocument(document);
    }

    void TearDown() override { QApplication::clipboard()->clear(); }

    // Brings the text into the box as the user does: Ctrl+V from the clipboard, or a drop at
    // the end of the text.
    void Bring(Way way, const QString& text)
    {
        QPlainTextEdit* box = editor->TextBox();
        box->setFocus();
        if (way == Way::Paste) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        QMimeData data;
        data.setText(text);
        const QPoint at = box->cursorRect().center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &move);
        QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &drop);
    }

    WatchedLayout* layout = nullptr;
};

// A megabyte line, and one just beyond the limit, is not taken: the document never receives
// it, the box keeps its text and caret, nothing is edited, and the note in the box's place
// says why; OK goes back to the box as it was.
TEST_P(EventFilterEditorLimitTest, ATextBeyondTheLimitIsNotTakenAndTheNoteSaysWhy)
{
    const QString before = QStringLiteral("IsDirect(Mars) && ");
    editor->SetFilterScript(before);
    editor->TextBox()->moveCursor(QTextCursor::End);
    QSignalSpy edited(editor, &EventFilterEditor::FilterScriptChanged);
    const std::string word = GetParam() == Way::Paste ? "pasted" : "dropped";
    for (const qsizetype xs : {qsizetype{1} << 20, Limit - before.size() - 200}) {
        const QString text = MixedLine(xs);
        Bring(GetParam(), text);
        EXPECT_LE(layout->Longest, Limit);
        EXPECT_EQ(Shown(editor->FilterScript()), Shown(before));
        EXPECT_TRUE(edited.isEmpty());
        EXPECT_TRUE(editor->IsRefusing());
        EXPECT_FALSE(editor->IsHeld());
        EXPECT_TRUE(editor->Note()->isVisible());
        EXPECT_FALSE(editor->TextBox()->isVisible());
        EXPECT_TRUE(editor->OkButton()->isVisible());
        EXPECT_FALSE(editor->ClearButton()->isVisible());
        EXPECT_TRUE(editor->OkButton()->hasFocus());
        EXPECT_EQ(editor->NoteText()->text().toStdString(),
                  "The " + word + " text would give the filter " + std::to_string(before.size() + text.size())
                      + " characters, more than the 65536 a filter may have; it is not taken.");

        editor->OkButton()->click();
        EXPECT_FALSE(editor->IsRefusing());
        EXPECT_FALSE(editor->Note()->isVisible());
        EXPECT_TRUE(editor->TextBox()->isVisible());
        EXPECT_TRUE(editor->TextBox()->hasFocus());
        EXPECT_EQ(Shown(editor->TextBox()->toPlainText()), Shown(before));
        EXPECT_EQ(Caret(), before.size());
    }
}

// A text within the limit is taken whole, its one long line laid out breaking anywhere from
// its first layout (between words it would hold the window for a second or more).
TEST_P(EventFilterEditorLimitTest, ATextWithinTheLimitIsTakenAndLaidOutBreakingAnywhere)
{
    const QString before = QStringLiteral("IsDirect(Mars) && ");
    editor->SetFilterScript(before);
    editor->TextBox()->moveCursor(QTextCursor::End);
    QSignalSpy edited(editor, &EventFilterEditor::FilterScriptChanged);
    const QString text = MixedLine(Limit - before.size() - 205);
    ASSERT_EQ(before.size() + text.size(), Limit);
    Bring(GetParam(), text);
    EXPECT_TRUE(editor->FilterScript() == before + text) << Shown(editor->FilterScript());
    EXPECT_FALSE(editor->IsRefusing());
    EXPECT_FALSE(editor->Note()->isVisible());
    EXPECT_EQ(layout->Longest, text.size());
    EXPECT_EQ(layout->WrapThen, QTextOption::WrapAnywhere);
    ASSERT_FALSE(edited.isEmpty());
    EXPECT_TRUE(edited.last().at(0).toString() == before + text);
}

INSTANTIATE_TEST_SUITE_P(Ways, EventFilterEditorLimitTest, testing::Values(Way::Paste, Way::Drop),
                         [](const testing::TestParamInfo<Way>& info) {
                             return std::string(info.param == Way::Paste ? "Paste" : "Drop");
                         });

// At the limit a key, an input method's commit or a snippet is not taken either, and the note
// names how the text came; one character less, a key is taken.
TEST_F(EventFilterEditorTest, AtTheLimitAKeyACommitOrASnippetIsNotTaken)
{
    QSignalSpy edited(editor, &EventFilterEditor::FilterScriptChanged);
    const QString almost(Limit - 1, QLatin1Char('x'));
    editor->SetFilterScript(almost);
    editor->TextBox()->setFocus();
    editor->TextBox()->moveCursor(QTextCursor::End);
    QTest::keyClick(editor->TextBox(), Qt::Key_Y);
    const QString full = almost + QStringLiteral("y");
    ASSERT_EQ(Shown(editor->FilterScript()), Shown(full));
    ASSERT_EQ(edited.size(), 1);

    const auto expectRefused = [&](const std::string& word, const std::string& length) {
        EXPECT_EQ(Shown(editor->FilterScript()), Shown(full));
        EXPECT_EQ(edited.size(), 1);
        EXPECT_TRUE(editor->IsRefusing());
        EXPECT_TRUE(editor->Note()->isVisible());
        EXPECT_EQ(editor->NoteText()->text().toStdString(),
                  "The " + word + " text would give the filter " + length
                      + " characters, more than the 65536 a filter may have; it is not taken.");
        editor->OkButton()->click();
        EXPECT_TRUE(editor->TextBox()->hasFocus());
    };
    QTest::keyClick(editor->TextBox(), Qt::Key_Z);
    expectRefused("typed", "65537");
    QTest::keyClick(editor->TextBox(), Qt::Key_Return);
    expectRefused("typed", "65537");
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\u65e5\u672c"));
    QApplication::sendEvent(editor->TextBox(), &commit);
    expectRefused("typed", "65538");
    Choose(QStringLiteral("Bodies"), QStringLiteral("Moon"));
    expectRefused("inserted", "65540");

    // A selection's place counts as free: typing over it stays within the limit.
    QTextCursor cursor = editor->TextBox()->textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 4);
    editor->TextBox()->setTextCursor(cursor);
    Choose(QStringLiteral("Bodies"), QStringLiteral("Moon"));
    EXPECT_FALSE(editor->IsRefusing());
    EXPECT_TRUE(editor->FilterScript() == almost.left(Limit - 4) + QStringLiteral("Moon"))
        << Shown(editor->FilterScript());
}

}  // namespace
}  // namespace orbalt
