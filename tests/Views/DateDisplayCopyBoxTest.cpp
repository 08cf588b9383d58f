/*
 * Checks that the box shows a date with the month's name but copies it in digits, both following
 * the current culture's short date pattern. The first two tests click the button, run the pending
 * events and then ask the dialog service what reached the clipboard; the last reads the copy text
 * directly.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "base/Culture.h"
#include "Views/Controls/DateDisplayCopyBox.h"
#include "Views/ViewsTestServices.h"

namespace orbalt {
namespace {

TEST(DateDisplayCopyBox, ShowsTheLongDateAndCopiesTheShortOne)
{
    Culture english = Culture::Invariant();
    // Single letters in the pattern still give two digits in the copy: March 5 becomes 03/05/2024.
    english.ShortDatePattern = "M/d/yyyy";
    CultureScope scope(english);
    test::ViewsTestServices services;
    services.Dialogs->SetAnswerAtOnce(true);
    DateDisplayCopyBox box;
    box.SetDateTime(QDate(2024, 3, 5));
    EXPECT_EQ(box.TextBox()->text().toStdString(), "Mar 05, 2024");
    EXPECT_EQ(box.TextBox()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(box.TextBox()->isReadOnly());
    box.CopyButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(services.Dialogs->ClipboardText().toStdString(), "03/05/2024");
}

TEST(DateDisplayCopyBox, WithoutADateNothingIsCopied)
{
    test::ViewsTestServices services;
    services.Dialogs->SetAnswerAtOnce(true);
    DateDisplayCopyBox box;
    EXPECT_EQ(box.TextBox()->text().toStdString(), "");
    box.CopyButton()->click();
    // Run before the count, so that a copy queued by the click would show up in it.
    QCoreApplication::processEvents();
    EXPECT_EQ(services.Dialogs->CountOf(test::DialogKind::Clipboard), 0);
}

TEST(DateDisplayCopyBox, ADayFirstCultureCopiesWithItsSeparator)
{
    Culture german = Culture::Invariant();
    // The pattern's order also rules the shown text: "05 Mar 2024" here, "Mar 05, 2024" with the
    // month first.
    german.ShortDatePattern = "dd.MM.yyyy";
    CultureScope scope(german);
    DateDisplayCopyBox box;
    box.SetDateTime(QDate(2024, 3, 5));
    EXPECT_EQ(box.CopyText().toStdString(), "05.03.2024");
    EXPECT_EQ(box.TextBox()->text().toStdString(), "05 Mar 2024");
}

}  // namespace
}  // namespace orbalt
