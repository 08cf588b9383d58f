#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orbalt
