#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "controls/InputError.h"
#include "controls/RefusalLine.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

// Three boxes and the line of a view, and a box of another view beside it.
class RefusalLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        first = view.Add(new QLineEdit);
        second = view.Add(new QLineEdit);
        hidden = view.Add(new QLineEdit);
        hidden->hide();
        line = view.Add(new RefusalLine(&view));
        other = elsewhere.Add(new QLineEdit);
    }

    bool Shows() const { return line->isVisibleTo(&view); }

    test::WidgetTestWindow view;
    test::WidgetTestWindow elsewhere;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QLineEdit* hidden = nullptr;
    QLineEdit* other = nullptr;
    RefusalLine* line = nullptr;
};

// The line gives the reason of the first refusing box of its view, for as long as one
// refuses; a hidden box and a box of another view do not speak on it.
TEST_F(RefusalLineTest, TheFirstRefusingBoxOfTheViewSpeaks)
{
    EXPECT_FALSE(Shows());
    InputError::Set(other, QStringLiteral("elsewhere"));
    InputError::Set(hidden, QStringLiteral("hidden"));
    EXPECT_FALSE(Shows());

    InputError::Set(second, QStringLiteral("second"));
    EXPECT_TRUE(Shows());
    EXPECT_EQ(line->text(), "second");
    InputError::Set(first, QStringLiteral("first"));
    EXPECT_EQ(line->text(), "first");
    InputError::Set(first, QStringLiteral("first, another reason"));
    EXPECT_EQ(line->text(), "first, another reason");

    InputError::Clear(first);
    EXPECT_EQ(line->text(), "second");
    InputError::Clear(second);
    EXPECT_FALSE(Shows());
    EXPECT_TRUE(line->text().isEmpty());
}

// A view ranks its boxes its own way; once detached, the line no longer follows them.
TEST_F(RefusalLineTest, AViewsOwnChoiceSpeaksUntilDetached)
{
    auto* ranked = view.Add(new RefusalLine(&view, [this] { return InputError::Has(second) ? second : nullptr; }));
    InputError::Set(first, QStringLiteral("first"));
    EXPECT_FALSE(ranked->isVisibleTo(&view));
    InputError::Set(second, QStringLiteral("second"));
    EXPECT_EQ(ranked->text(), "second");
    ranked->Detach();
    InputError::Set(second, QStringLiteral("second, changed"));
    EXPECT_EQ(ranked->text(), "second");
}

// The line keeps the room of its lines whether it shows a reason or not, and whatever the
// reason's length: the box under it never moves. The whole reason stays its text and tooltip.
TEST_F(RefusalLineTest, TheLineKeepsItsRoomShownOrHidden)
{
    auto* below = view.Add(new QLineEdit);
    ASSERT_TRUE(view.Show());
    QApplication::processEvents();
    const int height = line->height();
    const int belowTop = below->y();
    EXPECT_GE(height, RefusalLine::DefaultLines * line->fontMetrics().lineSpacing());

    const QString longReason = QStringLiteral("\"31.02.2024x\" is not a date. Type it as dd.MM.yyyy, for example "
                                              "15.03.2024 or 15032024, and the box takes it when you leave it.");
    for (const QString& reason : {QStringLiteral("short"), longReason}) {
        InputError::Set(first, reason);
        QApplication::processEvents();
        EXPECT_TRUE(Shows()) << reason.toStdString();
        EXPECT_EQ(line->text(), reason);
        EXPECT_EQ(line->toolTip(), reason);
        EXPECT_EQ(line->height(), height) << reason.toStdString();
        EXPECT_EQ(below->y(), belowTop) << reason.toStdString();
    }
    InputError::Clear(first);
    QApplication::processEvents();
    EXPECT_FALSE(Shows());
    EXPECT_EQ(below->y(), belowTop);

    line->SetLines(3);
    QApplication::processEvents();
    EXPECT_EQ(line->height(), height + line->fontMetrics().lineSpacing());
}

}  // namespace
}  // namespace orbalt
