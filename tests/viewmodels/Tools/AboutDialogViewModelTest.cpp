/*
 * Checks how a view model turns an informational version text, or an optional four-part number,
 * into the short version shown. The cases pass both stamps in, while the last test uses the
 * default constructor and expects the program's own version.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "viewmodels/Tools/AboutDialogViewModel.h"

namespace orbalt {
namespace {

struct VersionCase {
    const char* Name;
    const char* Informational;
    std::optional<AboutDialogViewModel::NumericVersion> Numeric;
    const char* Shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VersionCase.
void PrintTo(const VersionCase& version, std::ostream* out)
{
    *out << version.Name;
}

class AboutVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(AboutVersion, ShowsTheVersionTheStampsGive)
{
    const VersionCase& version = GetParam();
    AboutDialogViewModel viewModel(QString::fromUtf8(version.Informational), version.Numeric);
    EXPECT_EQ(viewModel.VersionNumber().toStdString(), version.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, AboutVersion,
    testing::Values(VersionCase{"BuildTailDropped", "2.1.0+build.7", std::nullopt, "2.1.0"},
                    VersionCase{"LabelAndBuildDropped", "2.1.0-rc.1+build.7", std::nullopt, "2.1.0"},
                    VersionCase{"FourthPartDropped", "1.2.3.4", std::nullopt, "1.2.3"},
                    VersionCase{"TwoPartsKeptWhole", "1.2+build.7", std::nullopt, "1.2+build.7"},
                    VersionCase{"PreviewLabel", "10.0.0-preview", std::array{9, 9, 9, 9}, "10.0.0"},
                    VersionCase{"NumericWithoutRevision", "", std::array{3, 0, 5, 0}, "3.0.5"},
                    VersionCase{"NoStamp", "", std::nullopt, ""}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.Name); });

TEST(AboutDialogViewModelTest, TheProgramShowsItsProjectVersion)
{
    AboutDialogViewModel viewModel;
    EXPECT_EQ(viewModel.VersionNumber().toStdString(), "0.1.0");
}

}  // namespace
}  // namespace orbalt
