#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QScrollArea>

#include <gtest/gtest.h>

#include "Views/Forms/MainWindowFormFixture.h"
#include "controls/Dropdown.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt::test {
namespace {

// A study at the main window's smallest size whose location has a name far longer than its
// drop-down: after a theme switch the form is laid out as one built in the new theme, its
// settings column whole (the long name cut, every arrow and button in view).
const QString LongPlace = QStringLiteral("Sigmaringen an der Donau im Landkreis Sigmaringen, Baden-Wuerttemberg, Germany");

struct SwitchCase {
    const char* Stem;
    ThemeVariant From;
};

std::string SwitchName(const SwitchCase& switched)
{
    return std::string(switched.Stem) + (switched.From == ThemeVariant::Light ? "_LightToDark" : "_DarkToLight");
}

void PrintTo(const SwitchCase& switched, std::ostream* out) { *out << SwitchName(switched); }

ThemeVariant Other(ThemeVariant theme)
{
    return theme == ThemeVariant::Light ? ThemeVariant::Dark : ThemeVariant::Light;
}

// A widget of the form, where it lies in the form and how large it is.
struct Placed {
    std::string Name;
    QRect Place;
};

class ThemeSwitchLayoutTest : public MainWindowFormFixture, public testing::TestWithParam<SwitchCase> {
protected:
    void SetUp() override
    {
        sandbox_.WriteSharedFile(QStringLiteral("Locations.json"),
                                 QStringLiteral(R"([{"Name":"%1","TimeZoneId":"Europe/Berlin","Latitude":48.0878,)"
                                                R"("Longitude":9.2164,"Height":580}])")
                                     .arg(LongPlace)
                                     .toUtf8());
        ThemeManager::Instance().Apply(GetParam().From);
        StartApp();
        window_->resize(MainWindow::MinimumWidth, MainWindow::MinimumHeight);
    }
    void TearDown() override
    {
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        StopApp();
    }

    static void SettleLayouts()
    {
        for (int level = 0; level < 12; ++level)
            QApplication::processEvents();
    }

    StudyForm* Shown() const { return qobject_cast<StudyForm*>(window_->ContentArea()->Form()); }

    // The form built again for the same study, as when the user selects another study and
    // comes back.
    StudyForm* Rebuilt()
    {
        WorkspaceViewModel* workspace = app_->MainViewModel()->WorkspaceViewModel();
        StudyViewModel* study = workspace->SelectedStudyViewModel();
        workspace->SetSelectedStudyViewModel(nullptr);
        workspace->SetSelectedStudyViewModel(study);
        SettleLayouts();
        return Shown();
    }

    // Every widget the form shows, in the order the form holds them.
    static std::vector<Placed> Layout(StudyForm& form)
    {
        std::vector<Placed> placed;
        for (const QWidget* widget : form.findChildren<QWidget*>())
            if (widget->isVisibleTo(&form) && !widget->isWindow())
                placed.push_back({std::string(widget->metaObject()->className()) + " " + widget->objectName().toStdString(),
                                  QRect(widget->mapTo(&form, QPoint()), widget->size())});
        return placed;
    }

    // The settings column holds its content within its width, its scrollbar's room beside it.
    static void ExpectColumnWhole(StudyForm& form)
    {
        const QScrollArea* column = form.SettingsColumn();
        EXPECT_LE(column->widget()->width(), column->viewport()->width()) << "the settings column cuts its content";
        for (const QWidget* widget : column->widget()->findChildren<QWidget*>()) {
            if (widget->isVisibleTo(column->widget())) {
                EXPECT_LE(widget->mapTo(column->viewport(), QPoint(widget->width(), 0)).x(), column->viewport()->width())
                    << widget->metaObject()->className() << " " << widget->objectName().toStdString()
                    << " reaches past the column";
            }
        }
        const Dropdown* place = form.LocationDropdown();
        EXPECT_LT(place->TextRoom(), place->fontMetrics().horizontalAdvance(LongPlace)) << "the long name is not elided";
    }
};

TEST_P(ThemeSwitchLayoutTest, TheFormAfterASwitchIsTheFormBuiltInTheNewTheme)
{
    StudyForm* form = Create(QString::fromLatin1(GetParam().Stem) + QStringLiteral("MenuItem"));
    ASSERT_NE(form, nullptr);
    Dropdown* place = form->LocationDropdown();
    ASSERT_EQ(place->count(), 1);
    emit place->activated(0);
    ASSERT_EQ(place->Text(), LongPlace);
    SettleLayouts();
    {
        SCOPED_TRACE("before the switch");
        ExpectColumnWhole(*form);
    }

    ThemeManager::Instance().Apply(Other(GetParam().From));
    SettleLayouts();
    {
        SCOPED_TRACE("after the switch");
        ExpectColumnWhole(*form);
    }
    const std::vector<Placed> switched = Layout(*form);

    StudyForm* fresh = Rebuilt();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, form);
    {
        SCOPED_TRACE("built in the new theme");
        ExpectColumnWhole(*fresh);
    }
    const std::vector<Placed> built = Layout(*fresh);
    ASSERT_EQ(switched.size(), built.size());
    for (std::size_t index = 0; index < built.size(); ++index) {
        EXPECT_EQ(switched[index].Name, built[index].Name);
        EXPECT_EQ(switched[index].Place, built[index].Place) << built[index].Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ThemeSwitchLayoutTest,
                         testing::Values(SwitchCase{"MundaneAspects", ThemeVariant::Light},
                                         SwitchCase{"MundaneAspects", ThemeVariant::Dark},
                                         SwitchCase{"TransitingAspects", ThemeVariant::Light},
                                         SwitchCase{"LunarEclipses", ThemeVariant::Dark},
                                         SwitchCase{"StationActivations", ThemeVariant::Light}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return SwitchName(info.param); });

}  // namespace
}  // namespace orbalt::test
