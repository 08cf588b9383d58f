/*
 * Tests what a style class does to a widget beyond its looks: the sizes it sets, press feedback,
 * fading when disabled, focus tracking and hover progress. The tests set a class, send events or
 * move the focus, and read the outcome from the helper object or dynamic property attached to the
 * widget. Immediate effects are checked straight after the event, while animated ones are waited
 * for with the event loop running. The lamp painter is tested apart, by sampling a pixel of an
 * image.
 */
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/Styles/ButtonFeedback.h"
#include "controls/Styles/ScaledOpacityEffect.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/FocusWithinTracker.h"
#include "controls/Styles/HoverTransition.h"
#include "controls/Styles/IndicatorPainter.h"
#include "controls/Styles/OpacityFader.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {
namespace {

// The theme belongs to the whole process, so it is set again before each test rather than trusted
// to be what the last one left.
class StyleClassTest : public testing::Test {
protected:
    void SetUp() override { ThemeManager::Instance().Apply(ThemeVariant::Light); }
};

ButtonFeedback* FeedbackOf(QWidget* widget)
{
    return ButtonFeedback::Of(widget);
}

TEST_F(StyleClassTest, KeepsTheClassesAsOneSpaceSeparatedText)
{
    QPushButton button;
    // Stray spaces at the ends and between the names have to collapse. Adding "wide" again must
    // not double it, because the single removal further down has to leave no trace of it.
    StyleClass::Set(&button, QStringLiteral("  regularButton   wide "));
    EXPECT_EQ(button.property(StyleClass::PropertyName).toString(), QStringLiteral("regularButton wide"));
    StyleClass::Add(&button, QStringLiteral("wide"));
    StyleClass::Add(&button, QStringLiteral("narrow"));
    StyleClass::Remove(&button, QStringLiteral("wide"));
    EXPECT_EQ(StyleClass::Of(&button), (QStringList{QStringLiteral("regularButton"), QStringLiteral("narrow")}));
    EXPECT_TRUE(StyleClass::Has(&button, QStringLiteral("narrow")));
    EXPECT_FALSE(StyleClass::Has(&button, QStringLiteral("wide")));
}

TEST_F(StyleClassTest, AClassGivesItsSizesAndFeedbackAndTakesThemBack)
{
    // The long caption asks for more room than the class allows, so the sizes below can't come
    // from the text.
    QPushButton button(QStringLiteral("A caption much longer than the button"));
    StyleClass::Set(&button, QStringLiteral("regularButton"));
    // The button is never shown, and Qt normally polishes a widget just before showing it, so the
    // polishing is forced here.
    button.ensurePolished();
    EXPECT_EQ(button.minimumSize(), QSize(ControlSizes::RegularButtonWidth, ControlSizes::RegularButtonHeight));
    EXPECT_EQ(button.maximumSize(), QSize(ControlSizes::RegularButtonWidth, ControlSizes::RegularButtonHeight));
    ASSERT_NE(FeedbackOf(&button), nullptr);
    EXPECT_DOUBLE_EQ(FeedbackOf(&button)->Current().PressScale, ControlSizes::PressScale);
    // Enabled and at rest it paints as any widget; disabled it fades.
    EXPECT_EQ(button.graphicsEffect(), nullptr);
    button.setEnabled(false);
    auto* effect = qobject_cast<ScaledOpacityEffect*>(button.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->Opacity(), ControlSizes::DisabledButtonOpacity);
    button.setEnabled(true);
    EXPECT_EQ(button.graphicsEffect(), nullptr);
    // An empty class text takes the feedback object off again, which callers see as a null result.
    StyleClass::Set(&button, QString());
    EXPECT_EQ(FeedbackOf(&button), nullptr);
}

TEST_F(StyleClassTest, ToolbarButtonsTakeNoFocusAndShowSixteenPixelIcons)
{
    QToolButton button;
    StyleClass::Set(&button, QStringLiteral("toolbarButton"));
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button.iconSize(), QSize(16, 16));
    EXPECT_EQ(button.size(), QSize(ControlSizes::ToolbarButtonSize, ControlSizes::ToolbarButtonSize));
}

// Sends a press or a release to the widget's centre, depending on the type. A release reports no
// button as still held, as Qt does for real mouse events. sendEvent delivers at once, so the
// effect can be checked on return.
void Press(QWidget* widget, QEvent::Type type)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The two classes differ in timing: the edit button must be at its new scale as soon as the event
// returns, while the regular one gets there over time and is polled.
TEST_F(StyleClassTest, APressedButtonShrinksAndGrowsBack)
{
    QPushButton animated, immediate;
    StyleClass::Set(&animated, QStringLiteral("regularButton"));
    StyleClass::Set(&immediate, QStringLiteral("editButton"));
    Press(&immediate, QEvent::MouseButtonPress);
    EXPECT_DOUBLE_EQ(FeedbackOf(&immediate)->Scale(), ControlSizes::PressScale);
    Press(&immediate, QEvent::MouseButtonRelease);
    EXPECT_DOUBLE_EQ(FeedbackOf(&immediate)->Scale(), 1.0);

    // Allows for rounding at the end of the animation and fetches the feedback anew on each poll.
    const auto scaledTo = [&](double scale) { return std::abs(FeedbackOf(&animated)->Scale() - scale) < 1e-9; };
    Press(&animated, QEvent::MouseButtonPress);
    EXPECT_TRUE(QTest::qWaitFor([&] { return scaledTo(ControlSizes::PressScale); }));
    Press(&animated, QEvent::MouseButtonRelease);
    EXPECT_TRUE(QTest::qWaitFor([&] { return scaledTo(1.0); }));
}

TEST_F(StyleClassTest, APickerKnowsWhenTheFocusIsWithinIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* picker = new QWidget;
    StyleClass::Set(picker, QStringLiteral("regularTimeBoxPicker"));
    auto* field = new QLineEdit(picker);
    auto* other = new QLineEdit;
    layout->addWidget(picker);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    // Focus changes only take effect in an active window, so the test can't go on without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    EXPECT_TRUE(picker->property(FocusWithinTracker::PropertyName).toBool());
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_FALSE(picker->property(FocusWithinTracker::PropertyName).toBool());
    // An invalid property means it was never set, which is different from false: the plain field
    // outside the picker is not tracked.
    EXPECT_FALSE(other->property(FocusWithinTracker::PropertyName).isValid());
}

TEST_F(StyleClassTest, AFaderRunsTheOpacityToItsTarget)
{
    QWidget widget;
    OpacityFader* fader = OpacityFader::Of(&widget);
    EXPECT_EQ(OpacityFader::Of(&widget), fader);
    fader->SetOpacity(0.0);
    EXPECT_DOUBLE_EQ(fader->Opacity(), 0.0);
    fader->FadeTo(1.0);
    // Read right after the call, before the event loop has run, so a fader that jumps to its
    // target fails here.
    EXPECT_LT(fader->Opacity(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fader->Opacity() == 1.0; }));
}

// Enter and leave are sent by hand, so the widget needn't be shown and the real pointer's place
// doesn't matter.
TEST_F(StyleClassTest, TheThemeSwitchFadesWhileThePointerEnters)
{
    QWidget widget;
    StyleClass::Set(&widget, QStringLiteral("themeSwitch"));
    EXPECT_DOUBLE_EQ(HoverTransition::Progress(&widget), 0.0);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&widget, &enter);
    EXPECT_TRUE(QTest::qWaitFor([&] { return HoverTransition::Progress(&widget) == 1.0; }));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return HoverTransition::Progress(&widget) == 0.0; }));
}

// The lamp's lower half shows its look: green, red or amber.
QColor LampColour(std::optional<bool> status)
{
    // Painted on white with the lamp filling the image. The pixel read at the end is on the centre
    // line (18 of 36) and below the middle, in row 25.
    QImage image(36, 36, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    IndicatorPainter::PaintStatusLamp(painter, QRectF(0, 0, 36, 36), status);
    painter.end();
    return image.pixelColor(18, 25);
}

// Compares channels instead of exact colours, which leaves room for gradients. Red and amber both
// have far more red than blue; amber is told from red by its greater share of green.
TEST(IndicatorPainterTest, TheLampShowsTheStatus)
{
    const QColor on = LampColour(true), off = LampColour(false), none = LampColour(std::nullopt);
    EXPECT_GT(on.green(), on.red());
    EXPECT_GT(off.red(), off.blue() + 60);
    EXPECT_GT(none.red(), none.blue() + 60);
    EXPECT_GT(none.green(), off.green());
}

}  // namespace
}  // namespace orbalt
