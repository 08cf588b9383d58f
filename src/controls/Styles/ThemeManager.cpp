/*
 * Puts a theme into force for the whole application in a fixed order. The file-level variant is
 * set first, because painting code reads it through the static getters while the later steps
 * trigger repaints. The first call also installs the style, the font and the focus tracker; each
 * call then sets the palette and the style sheet, repaints the widgets and emits the signal last.
 */
#include "controls/Styles/ThemeManager.h"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/FocusWithinTracker.h"
#include "controls/Styles/OrbaltStyle.h"
#include "controls/Styles/StyleImages.h"
#include "controls/Styles/StyleSheet.h"
#include "controls/Styles/ThemePalette.h"

namespace orbalt {
namespace {

// Read by every painter on the user-interface thread.
ThemeVariant currentVariant = ThemeVariant::Light;

}  // namespace

ThemeManager& ThemeManager::Instance()
{
    // The pointer turns null when the application deletes the manager as its child, so no dangling
    // object is returned.
    static QPointer<ThemeManager> instance;
    if (!instance)
        instance = new ThemeManager(qApp);
    return *instance;
}

ThemeManager::ThemeManager(QObject* parent)
    : QObject(parent)
    , images_(std::make_unique<StyleImages>())
{
}

ThemeManager::~ThemeManager() = default;

ThemeVariant ThemeManager::CurrentVariant()
{
    return currentVariant;
}

QColor ThemeManager::CurrentColor(ThemeColor color)
{
    return ThemeColorValue(color, currentVariant);
}

void ThemeManager::Apply(ThemeVariant variant)
{
    variant_ = variant;
    currentVariant = variant;
    // These parts do not depend on the variant, so switching themes later leaves them alone.
    if (!styleInstalled_) {
        QApplication::setStyle(new OrbaltStyle);
        QFont font = QApplication::font();
        font.setFamilies({QStringLiteral("Inter")});
        font.setPixelSize(ControlSizes::ControlContentFontSize);
        QApplication::setFont(font);
        focusWithin_ = new FocusWithinTracker(this);
        styleInstalled_ = true;
    }
    QApplication::setPalette(ThemePalette::Build(variant));
    // Setting the sheet re-polishes every widget, so each takes the new colours.
    qApp->setStyleSheet(StyleSheet::Build(variant, *images_));
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
    emit ThemeChanged(variant);
}

}  // namespace orbalt
