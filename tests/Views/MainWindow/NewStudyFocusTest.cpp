#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>

#include "Views/Forms/MainWindowFormFixture.h"
#include "Views/Forms/StudyFormDescriptions.h"

namespace orbalt::test {
namespace {

// How a study is made: its entry in a study menu, or in a toolbar drop-down.
struct Entry {
    const char* Name;
    const char* Suffix;
};

const Entry Entries[] = {{"Menu", "MenuItem"}, {"ToolbarFlyout", "FlyoutMenuItem"}};

class NewStudyFocusTest : public MainWindowFormFixture,
                          public testing::TestWithParam<std::tuple<const StudyFormDescription*, Entry>> {
protected:
    void SetUp() override
    {
        StartApp();
        ASSERT_TRUE(ActivateWindow());
    }
    void TearDown() override { StopApp(); }
};

// A study of any kind made from a menu or a toolbar drop-down takes the keyboard in its
// form's first input, the name box: what is typed next names it, and no key goes to the
// toolbar or opens a drop-down.
TEST_P(NewStudyFocusTest, TheNewStudysFirstInputHasTheKeyboard)
{
    const auto& [description, entry] = GetParam();
    const QString name = description->Stem + QString::fromLatin1(entry.Suffix);
    if (window_->findChild<QAction*>(name) == nullptr && std::string(entry.Name) == "ToolbarFlyout")
        GTEST_SKIP() << "no toolbar drop-down offers " << description->Stem.toStdString();
    StudyForm* form = Create(name);
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, form->FirstInput());
    EXPECT_EQ(focused, form->StudyNameTextBox());
    QTest::keyClicks(focused, QStringLiteral("Mine"));
    EXPECT_EQ(study_->Name(), "Mine");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

std::vector<const StudyFormDescription*> Kinds()
{
    std::vector<const StudyFormDescription*> kinds;
    for (const StudyFormDescription& description : StudyFormDescriptions::All())
        kinds.push_back(&description);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, NewStudyFocusTest, testing::Combine(testing::ValuesIn(Kinds()), testing::ValuesIn(Entries)),
                         [](const testing::TestParamInfo<std::tuple<const StudyFormDescription*, Entry>>& info) {
                             return std::get<0>(info.param)->Stem.toStdString() + "_" + std::get<1>(info.param).Name;
                         });

}  // namespace
}  // namespace orbalt::test
