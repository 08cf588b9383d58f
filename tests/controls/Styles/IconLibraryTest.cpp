/*
 * Checks the icon library from its table of outlines to the painted pixels. The key list below is
 * the reference: the table is compared with it as a whole, and it also feeds the parameterised
 * test that examines the outlines one by one. The later tests render icons into images and compare
 * pixels with the theme's colours. Those tests switch the theme of the one shared ThemeManager, so
 * they put Light back at the end for whatever runs next in the same process.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls/Styles/ControlGeometry.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {
namespace {

// The application's icon keys, in the order of its resource dictionary.
const std::vector<std::string> kApplicationIconKeys = {
    "AppIconGeometry", "ErrorDialogGeometry", "InformationDialogGeometry", "QuestionDialogGeometry",
    "BirthGeometry", "CalculatorGeometry", "CopyItemGeometry", "CopyItemSimpleGeometry", "DeleteItemGeometry",
    "ExitApplicationGeometry", "LocationGeometry", "QuestionGeometry", "InformationGeometry", "NewItemGeometry",
    "OpenFolderGeometry", "SaveGeometry", "SaveAsGeometry", "WrenchGeometry", "ToggleGeometry", "TrashGeometry",
    "SearchGeometry", "ImportGeometry", "ExportGeometry",
    "ChevronRightGeometry", "ChevronLeftGeometry", "ChevronUpGeometry", "ChevronDownGeometry", "PlayRightGeometry",
    "PlayLeftGeometry",
    "EditIconGeometry", "DeleteIconGeometry", "TrashIconGeometry", "AddIconGeometry", "NewIconGeometry",
    "AspectActivationsStudyGeometry", "AspectHotspotsStudyGeometry", "BalancedParallelsStudyGeometry",
    "ConjunctionActivationsStudyGeometry", "GrandTrinesStudyGeometry", "GrandTrineActivationsStudyGeometry",
    "HeliacalPhenomenonStudyGeometry", "HotspotTransitsStudyGeometry", "HouseIngressesStudyGeometry",
    "InferiorPlanetaryCyclesStudyGeometry", "LatitudeExtremaStudyGeometry", "LunarEclipseActivationsStudyGeometry",
    "LunarEclipseHotspotsStudyGeometry", "LunarEclipsesStudyGeometry", "LunarPhasesStudyGeometry",
    "MaximumElongationsStudyGeometry", "MidpointParallelsStudyGeometry", "MundaneArcsStudyGeometry",
    "MundaneAspectsStudyGeometry", "MundaneParallelsStudyGeometry", "MundaneStationsStudyGeometry",
    "NodalTransitsStudyGeometry", "ParallelActivationsStudyGeometry", "RetrogradeCyclesStudyGeometry",
    "SignIngressesStudyGeometry", "SolarEclipseActivationsStudyGeometry", "SolarEclipseHotspotsStudyGeometry",
    "SolarEclipsesStudyGeometry", "SolarLimitTransitsStudyGeometry", "SpeedExtremaStudyGeometry",
    "StationActivationsStudyGeometry", "StationHotspotsStudyGeometry", "StelliumsStudyGeometry",
    "StelliumActivationsStudyGeometry", "SuperiorPlanetaryCyclesStudyGeometry", "TimelineStudyGeometry",
    "TransitingAspectsStudyGeometry", "TransitingMidpointParallelsStudyGeometry", "TransitingParallelsStudyGeometry",
    "TSquareActivationsStudyGeometry", "TSquaresStudyGeometry", "YodsStudyGeometry", "YodActivationsStudyGeometry",
    "MundaneChartGeometry", "NatalChartGeometry", "TransitChartGeometry",
    "AriesGeometry", "TaurusGeometry", "GeminiGeometry", "CancerGeometry", "LeoGeometry", "VirgoGeometry",
    "LibraGeometry", "ScorpioGeometry", "SagittariusGeometry", "CapricornGeometry", "AquariusGeometry",
    "PiscesGeometry",
    "SunGeometry", "MoonGeometry", "MercuryGeometry", "VenusGeometry", "EarthGeometry", "MarsGeometry",
    "JupiterGeometry", "SaturnGeometry", "UranusGeometry", "NeptuneGeometry", "PlutoGeometry", "NorthNodeGeometry",
    "SouthNodeGeometry", "MeanNorthNodeGeometry", "MeanSouthNodeGeometry", "LunarApogeeGeometry",
    "MeanLunarApogeeGeometry", "VestaGeometry", "JunoGeometry", "CeresGeometry", "PallasGeometry", "ChironGeometry",
    "PholusGeometry",
};

// Comparing the two sequences whole catches a missing key, an extra one, a duplicate and a changed
// order alike. An icon added to the table therefore needs its key at the same place in the list
// above.
TEST(IconLibraryTest, HoldsEveryKeyOnceInDictionaryOrder)
{
    std::vector<std::string> keys;
    for (const IconGeometry& geometry : ApplicationIconTable())
        keys.emplace_back(geometry.Key);
    EXPECT_EQ(keys, kApplicationIconKeys);
}

class IconOutlineTest : public testing::TestWithParam<std::string> {};

// Runs once per key. The assertions come in order of need: the key must exist and its outline and
// box must be non-empty before the bounds are compared, since the last check divides by the box's
// width and height.
TEST_P(IconOutlineTest, ParsesToAnOutlineInsideItsBox)
{
    const std::string& key = GetParam();
    ASSERT_TRUE(IconLibrary::Contains(key));
    const QPainterPath& path = IconLibrary::Path(key);
    ASSERT_FALSE(path.isEmpty());
    // With the odd-even rule a contour inside another cuts a hole whatever direction it is drawn
    // in. Under the winding rule the same data could fill solid.
    EXPECT_EQ(path.fillRule(), Qt::OddEvenFill);
    const QRectF box = IconLibrary::Box(key);
    ASSERT_FALSE(box.isEmpty());
    const QRectF bounds = path.boundingRect();
    // The small tolerance absorbs floating-point rounding in the bounds, so an outline that
    // touches the edge of its box still passes.
    EXPECT_GE(bounds.left(), box.left() - 1e-6);
    EXPECT_GE(bounds.top(), box.top() - 1e-6);
    EXPECT_LE(bounds.right(), box.right() + 1e-6);
    EXPECT_LE(bounds.bottom(), box.bottom() + 1e-6);
    // The outline uses its box: it is not a speck in a corner.
    EXPECT_GT(std::max(bounds.width() / box.width(), bounds.height() / box.height()), 0.6);
}

// The key itself becomes the test's name. GoogleTest accepts only letters, digits and underscores
// there and wants names to be unique, so a key with other characters or a repeated key would break
// the suite's registration.
INSTANTIATE_TEST_SUITE_P(ApplicationIcons, IconOutlineTest, testing::ValuesIn(kApplicationIconKeys),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(IconLibraryTest, ControlGeometriesParse)
{
    for (const ControlGeometry geometry :
        {ControlGeometry::ChevronRight, ControlGeometry::ChevronLeft, ControlGeometry::ChevronUp,
            ControlGeometry::ChevronDown, ControlGeometry::TimeSeparator, ControlGeometry::ThemeSwitchMoon,
            ControlGeometry::ThemeSwitchSun, ControlGeometry::DropDownGlyph}) {
        // The enum value is printed as a number, which tells the failing geometry apart from the
        // others in the loop.
        EXPECT_FALSE(IconLibrary::Path(geometry).isEmpty()) << static_cast<int>(geometry);
        EXPECT_FALSE(IconLibrary::Box(geometry).isEmpty()) << static_cast<int>(geometry);
    }
}

// The four chevrons are one outline turned: left is right by a half turn, up is right by a
// quarter turn, down is up by a half turn.
TEST(IconLibraryTest, ChevronsAreOneOutlineTurned)
{
    const QPainterPath right = IconLibrary::Path(ControlGeometry::ChevronRight);
    // Rebuilds the outline point by point through the map and returns only its bounding rectangle.
    // Every element that is not a move becomes a line, which suits straight-sided outlines; the
    // control points of a curve would be taken as corners.
    const auto turned = [](const QPainterPath& path, auto map) {
        QPainterPath result;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF p = map(QPointF(e.x, e.y));
            e.isMoveTo() ? result.moveTo(p) : result.lineTo(p);
        }
        return result.boundingRect();
    };
    // Both maps turn about the origin, in coordinates where y grows downwards. The quarter turn
    // takes a tip at (1, 0) to (0, -1), so right becomes up; the half turn then takes (0, -1) to
    // (0, 1), so up becomes down.
    const auto halfTurn = [](QPointF p) { return QPointF(-p.x(), -p.y()); };
    const auto quarterTurn = [](QPointF p) { return QPointF(p.y(), -p.x()); };
    EXPECT_EQ(turned(right, halfTurn), IconLibrary::Path(ControlGeometry::ChevronLeft).boundingRect());
    EXPECT_EQ(turned(right, quarterTurn), IconLibrary::Path(ControlGeometry::ChevronUp).boundingRect());
    EXPECT_EQ(turned(IconLibrary::Path(ControlGeometry::ChevronUp), halfTurn),
        IconLibrary::Path(ControlGeometry::ChevronDown).boundingRect());
}

// Compares addresses, not contents: two equal copies would fail. Callers can hold the reference
// without paying for a second parse.
TEST(IconLibraryTest, LooksAKeyUpOnceAndSharesTheOutline)
{
    const QPainterPath& first = IconLibrary::Path("TimelineStudyGeometry");
    const QPainterPath& second = IconLibrary::Path("TimelineStudyGeometry");
    EXPECT_EQ(&first, &second);
}

TEST(IconLibraryTest, AMissingKeyPaintsNothingAndSaysSo)
{
    // Capturing starts before the first use of the unknown key, so a message written on any of the
    // lookups below is caught. The capture lasts until the text is fetched.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(IconLibrary::Contains("NoSuchGeometry"));
    EXPECT_TRUE(IconLibrary::Path("NoSuchGeometry").isEmpty());
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; clearing them makes the alpha check below meaningful.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read. Both ways of painting are
        // tried, directly and through a QIcon.
        QPainter painter(&image);
        IconLibrary::Paint(painter, QRectF(0, 0, 16, 16), "NoSuchGeometry", Qt::red);
        IconLibrary::Icon("NoSuchGeometry").paint(&painter, QRect(0, 0, 16, 16));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("NoSuchGeometry"), std::string::npos);
    // The assertion stops at the first painted pixel instead of reporting up to 256 failures.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
}

QRgb CentreOfDisc(const QIcon& icon, QIcon::Mode mode)
{
    // The theme switch's sun has a solid disc in the middle of its box.
    const QImage image = icon.pixmap(QSize(32, 32), 1.0, mode).toImage();
    // The pixmap is asked for at a device pixel ratio of 1.0, so it is 32 pixels wide on any
    // screen and (16, 16) is its middle, away from the blended edge of the disc.
    return image.pixel(16, 16);
}

// One icon is made before the theme is set and then rendered under Light and Dark. It passes only
// if the colour is looked up at painting time; an icon that stored its colour when created would
// keep the same one after the switch.
TEST(IconLibraryTest, AnIconTakesTheColoursOfTheThemeInForceWhenPainted)
{
    ThemeManager& themes = ThemeManager::Instance();
    const QIcon icon = IconLibrary::Icon(ControlGeometry::ThemeSwitchSun, ThemeColor::GlyphType3Color);
    themes.Apply(ThemeVariant::Light);
    EXPECT_EQ(CentreOfDisc(icon, QIcon::Normal), ThemeColorValue(ThemeColor::GlyphType3Color, ThemeVariant::Light).rgba());
    EXPECT_EQ(
        CentreOfDisc(icon, QIcon::Disabled), ThemeColorValue(ThemeColor::TextFillColorDisabled, ThemeVariant::Light).rgba());
    themes.Apply(ThemeVariant::Dark);
    EXPECT_EQ(CentreOfDisc(icon, QIcon::Normal), ThemeColorValue(ThemeColor::GlyphType3Color, ThemeVariant::Dark).rgba());
    themes.Apply(ThemeVariant::Light);
}

// Counts the pixels that match the expected colour exactly. Edge pixels are blended with the
// transparent surroundings and don't match, so the test asks for more than 50 of the 4096 pixels
// rather than for a full count of the shape.
TEST(IconLibraryTest, AGlyphFamilyPaintsItsColourAndItsDisabledColour)
{
    ThemeManager::Instance().Apply(ThemeVariant::Dark);
    const QIcon icon = IconLibrary::Icon("AppIconGeometry", GlyphClass::Type5);
    QImage normal = icon.pixmap(QSize(64, 64), 1.0, QIcon::Normal).toImage();
    QImage disabled = icon.pixmap(QSize(64, 64), 1.0, QIcon::Disabled).toImage();
    const QRgb glyph = ThemeColorValue(ThemeColor::GlyphType5Color, ThemeVariant::Dark).rgba();
    const QRgb grey = ThemeColorValue(ThemeColor::GlyphDisabledColor, ThemeVariant::Dark).rgba();
    int glyphPixels = 0, greyPixels = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A comparison adds 1 when it holds and 0 when it does not.
            glyphPixels += normal.pixel(x, y) == glyph;
            greyPixels += disabled.pixel(x, y) == grey;
        }
    EXPECT_GT(glyphPixels, 50);
    EXPECT_GT(greyPixels, 50);
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

}  // namespace
}  // namespace orbalt
