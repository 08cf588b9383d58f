/*
 * Checks that a refused drop-down really shows the error colour by reading one pixel of its frame
 * from a picture of the widget. Each case applies a theme, builds the box, samples the frame, sets
 * the error and samples again, so the change can come only from the refusal. The theme has to be
 * applied before the error colour is looked up.
 */
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

#include "controls/Dropdown.h"
#include "controls/InputError.h"
#include "controls/SearchableDropdown.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {
namespace {

// A box that refuses its value, in a theme: a stored place or natal record outside its rules
// marks a drop-down of either kind.
struct RefusedBoxCase {
    const char* Name;
    ThemeVariant Theme;
    // A factory and not a finished widget: the table is built before main() runs, and a widget
    // needs a QApplication first.
    std::function<QWidget*()> Make;
};

const RefusedBoxCase RefusedBoxCases[] = {
    {"Dropdown_Light", ThemeVariant::Light, [] { return static_cast<QWidget*>(new Dropdown); }},
    {"Dropdown_Dark", ThemeVariant::Dark, [] { return static_cast<QWidget*>(new Dropdown); }},
    {"SearchableDropdown_Light", ThemeVariant::Light, [] { return static_cast<QWidget*>(new SearchableDropdown); }},
    {"SearchableDropdown_Dark", ThemeVariant::Dark, [] { return static_cast<QWidget*>(new SearchableDropdown); }},
};

void PrintTo(const RefusedBoxCase& box, std::ostream* out) { *out << box.Name; }

// The theme manager is one shared object, so a dark case would colour later tests if light were
// not restored.
class RefusedBoxFrame : public testing::TestWithParam<RefusedBoxCase> {
protected:
    void TearDown() override { ThemeManager::Instance().Apply(ThemeVariant::Light); }
};

// Each channel may differ by up to 24: 200 against 224 is near, 200 against 225 is not, and one
// channel out of range is enough to fail.
bool Near(const QColor& one, const QColor& other)
{
    return std::abs(one.red() - other.red()) <= 24 && std::abs(one.green() - other.green()) <= 24 &&
           std::abs(one.blue() - other.blue()) <= 24;
}

// The frame of a refused box is drawn in the error colour, whichever kind of drop-down it is.
TEST_P(RefusedBoxFrame, IsDrawnInTheErrorColour)
{
    ThemeManager::Instance().Apply(GetParam().Theme);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* box = GetParam().Make();
    // The layout hands the box to the window, which deletes it at the end of the test.
    layout->addWidget(box);
    box->setFixedSize(200, 26);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QColor error = ThemeManager::CurrentColor(ThemeColor::SystemControlErrorTextForegroundBrush);
    // Takes a new picture at each call. The sample is the leftmost column at half height, row 13
    // of 26, well away from the corners.
    const auto leftEdge = [box] { return box->grab().toImage().pixelColor(0, box->height() / 2); };
    EXPECT_FALSE(Near(leftEdge(), error)) << "framed in the error colour before any refusal";

    InputError::Set(box, QStringLiteral("The stored latitude 400 is refused."));

    const QColor framed = leftEdge();
    EXPECT_TRUE(Near(framed, error)) << framed.name().toStdString() << " is not " << error.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedBoxFrame, testing::ValuesIn(RefusedBoxCases),
                         [](const testing::TestParamInfo<RefusedBoxCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
