#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "TestSupport.h"
#include "Views/FormBindings.h"
#include "Views/StudyNameBinding.h"
#include "controls/WidgetTestWindow.h"
#include "services/ShownText.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// A text brought into the name box, where it lands, and the name it gives.
struct NameDrop {
    const char* Name;
    QString Box;       // the box's text before
    bool AtEnd;        // dropped after the text, else before it
    QString Dropped;
    QString Named;
};

void PrintTo(const NameDrop& drop, std::ostream* out) { *out << drop.Name; }

const NameDrop Drops[] = {
    {"TimelineRowsIntoAnEmptyBox", {}, true,
     QStringLiteral("Date Time\tEvent\r\n2024-03-20 03:06\tSun enters Aries\r\n"),
     QStringLiteral("Date Time Event 2024-03-20 03:06 Sun enters Aries")},
    {"TwoLinesWithATab", {}, true, QStringLiteral("Sun\tAries\nMoon"), QStringLiteral("Sun Aries Moon")},
    {"BreaksAtBothEndsGo", {}, true, QStringLiteral("\r\n\t Equinox \t\r\n"), QStringLiteral("Equinox")},
    {"AfterTheName", QStringLiteral("Spring "), true, QStringLiteral("Equinox\r\n"), QStringLiteral("Spring Equinox")},
    {"BeforeTheName", QStringLiteral(" 2024"), false, QStringLiteral("\tSpring\r\n\r\nEquinox"),
     QStringLiteral("Spring Equinox 2024")},
    {"OneLineAsItIs", QStringLiteral("Spring"), true, QStringLiteral(" Equinox"), QStringLiteral("Spring Equinox")},
};

// A name box bound to a study named "Stored", shown in an active window.
class NameBox {
protected:
    void Start(const QString& stored = QStringLiteral("Stored"))
    {
        EnsurePool();
        auto model = std::make_shared<ScriptedStudy>();
        model->SetName(stored.toStdString());
        study = std::make_unique<ScriptedStudyViewModel>(model, recording.Bundle());
        box = window.Add(new QLineEdit);
        StudyNameBinding::Bind(box, study.get(), bindings);
        ASSERT_TRUE(window.Show());
    }

    // Drags the text over the box and drops it at the point given, as Qt delivers a drop.
    void Drop(const QString& text, QPoint at) const
    {
        QMimeData data;
        data.setText(text);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        EXPECT_TRUE(drop.isAccepted());
    }

    RecordingServices recording;
    std::unique_ptr<ScriptedStudyViewModel> study;
    WidgetTestWindow window;
    QLineEdit* box = nullptr;
    FormBindings bindings;
};

class StudyNameBindingTest : public NameBox, public testing::Test {
protected:
    void SetUp() override { Start(); }
};

class StudyNameDropTest : public NameBox, public testing::TestWithParam<NameDrop> {
protected:
    void SetUp() override { Start(); }
};

// A dropped text with tabs and line breaks names the study in one line: each run of white
// space holding one becomes one space, none at either end of the name; the box shows that
// name. Spaces without a break stay as they are.
TEST_P(StudyNameDropTest, ADroppedTextNamesTheStudyInOneLine)
{
    const NameDrop& drop = GetParam();
    box->setText(drop.Box);
    const QPoint at = drop.AtEnd ? QPoint(box->width() - 4, box->height() / 2) : QPoint(1, box->height() / 2);
    Drop(drop.Dropped, at);
    EXPECT_EQ(study->Name().toStdString(), drop.Named.toStdString());
    EXPECT_EQ(box->text().toStdString(), drop.Named.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Drops, StudyNameDropTest, testing::ValuesIn(Drops),
                         [](const testing::TestParamInfo<NameDrop>& info) { return std::string(info.param.Name); });

// A paste of lines from the clipboard names the study in one line as a drop does, and the
// caret stands after what was pasted.
TEST_F(StudyNameBindingTest, APastedTextNamesTheStudyInOneLine)
{
    QApplication::clipboard()->setText(QStringLiteral("Mars\ttrine Saturn\r\nVenus"));
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(study->Name(), "Mars trine Saturn Venus");
    EXPECT_EQ(box->text(), "Mars trine Saturn Venus");

    box->setText(QStringLiteral("Spring 2024"));
    box->setCursorPosition(7);
    QApplication::clipboard()->setText(QStringLiteral("Equinox\r\n"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(study->Name(), "Spring Equinox 2024");
    EXPECT_EQ(box->cursorPosition(), 15);
}

// A name the study holds already (an opened workspace's) shows and stays as it is stored;
// typing in the box names the study in one line from then on, a space typed at its end kept.
TEST_F(StudyNameBindingTest, AStoredNameStaysAsItIsUntilTheUserEditsIt)
{
    const QString stored = QStringLiteral("Spring\tEquinox");
    study->SetName(stored);
    EXPECT_EQ(box->text(), stored);
    EXPECT_EQ(study->Name(), stored);
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral(" 2024"));
    EXPECT_EQ(study->Name(), "Spring Equinox 2024");
    EXPECT_EQ(box->text(), "Spring Equinox 2024");
}

// A stored name of megabytes, which the box would take minutes to lay out, shows cut and is
// kept whole until the user edits the box; an edit names the study with what the box holds.
TEST_F(StudyNameBindingTest, AHugeStoredNameShowsCutAndIsKeptUntilEdited)
{
    const QString huge(20 << 20, u'n');
    study->SetName(huge);
    // Compared, not printed: a failure would print megabytes.
    EXPECT_TRUE(box->text() == ShownText::Bounded(huge));
    EXPECT_EQ(study->Name().size(), huge.size());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(study->Name().size(), huge.size());

    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("!"));
    EXPECT_TRUE(study->Name() == ShownText::Bounded(huge) + QStringLiteral("!"));
    EXPECT_TRUE(box->text() == study->Name());
}

// A stored name longer than a list shows, and what typing at its end names the study.
struct LongName {
    const char* Name;
    QString Stored;
    QString Typed;
};

void PrintTo(const LongName& name, std::ostream* out) { *out << name.Name; }

const LongName LongNames[] = {
    {"TwoHundredFifty", QString(250, u'n'), QStringLiteral("!")},
    {"AMoonWhereAListCuts", QString(199, u'x') + QStringLiteral("\U0001F319y"), QStringLiteral("Q")},
    {"TenThousand", QString(10000, u'w'), QStringLiteral(" 2025")},
};

// The box of a study whose name is stored (a study selected again, a workspace opened).
class StudyLongNameTest : public NameBox, public testing::TestWithParam<LongName> {
protected:
    void SetUp() override { Start(GetParam().Stored); }
};

// Editing a long name cut it: a 250-character name, selected again and edited with End and
// "!", was stored as its first 200 characters, "..." and "!". The box holds the whole name;
// leaving it unchanged keeps the name, and a key at its end adds to it.
TEST_P(StudyLongNameTest, TheBoxHoldsTheWholeNameAndAnEditAddsToIt)
{
    const LongName& name = GetParam();
    EXPECT_TRUE(box->text() == name.Stored) << box->text().size();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(study->Name() == name.Stored) << study->Name().size();
    EXPECT_FALSE(study->IsDirty());

    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, name.Typed);
    EXPECT_TRUE(study->Name() == name.Stored + name.Typed) << study->Name().size();
    EXPECT_TRUE(box->text() == study->Name());
}

INSTANTIATE_TEST_SUITE_P(Names, StudyLongNameTest, testing::ValuesIn(LongNames),
                         [](const testing::TestParamInfo<LongName>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
