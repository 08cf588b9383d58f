/*
 * Checks that script text either compiles to a runner or fails with one exception that lists its
 * syntax errors and their positions. The error cases go through CompileError, which turns success
 * and failure into one string that can be compared whole. Later tests run compiled scripts against
 * a globals object: a runner is bound to one globals class, reads its values at each Run and keeps
 * nothing from a run that would spoil the next. That is what lets several threads share one
 * runner, as long as each thread brings its own globals.
 */
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ParamNames.h"
#include "base/Errors.h"
#include "filter_script/FilterScriptCompilationException.h"
#include "filter_script/FilterScriptCompiler.h"
#include "filter_script/GeoFilterBodyPositions.h"
#include "filter_script/HelioFilterBodyPositions.h"
#include "filter_script/SyntaxTreeFilterScriptRunner.h"

namespace orbalt {
namespace {

// Both the call and its get() stand inside the try, so a compile error is caught whichever of the
// two throws it. An exception of another type passes through and fails the calling test.
std::string CompileError(const std::string& script)
{
    try {
        FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(script).get();
    } catch (const FilterScriptCompilationException& error) {
        return error.what();
    }
    return "compiled";
}

// Script is a C string and so ends at its first NUL; scripts that contain one need ControlCase
// below.
struct CompileCase {
    const char* Script;
    const char* Message;
};

class FilterScriptCompilerErrorTest : public testing::TestWithParam<CompileCase> {};

TEST_P(FilterScriptCompilerErrorTest, ListsEverySyntaxErrorWithItsPosition)
{
    // The whole message is compared, so the CRLF between errors, their order and their number are
    // fixed as well as their wording.
    EXPECT_EQ(CompileError(GetParam().Script), GetParam().Message);
}

// Positions count from zero: in the first script the call IsDirect(Sun) fills 0 to 12 and a space
// 13, so the second call is reported at 14. An error at the end of the text takes the length as
// its position, 12 for the unclosed call and 0 for the empty script.
INSTANTIATE_TEST_SUITE_P(
    Messages, FilterScriptCompilerErrorTest,
    testing::Values(
        CompileCase{"IsDirect(Sun) IsDirect(Moon)",
                    "Syntax errors in filter script:\r\nUnexpected token 'IsDirect' at position 14"},
        CompileCase{"Sun.Longitude > && Moon.Latitude < )",
                    "Syntax errors in filter script:\r\nInvalid expression term '&&' at position 16\r\nInvalid "
                    "expression term ')' at position 35"},
        CompileCase{"IsDirect(Sun", "Syntax errors in filter script:\r\n) expected at position 12"},
        CompileCase{"", "Syntax errors in filter script:\r\nExpected expression at position 0"},
        // Warnings alone do not stop a script.
        CompileCase{"Body1.BodyNbr == 5l", "compiled"},
        // Names, functions and kinds are not checked here but when the filter runs.
        CompileCase{"Nonsense(Foo) + \"x\"", "compiled"},
        CompileCase{"Sun\xFF", "Failed to compile filter script: The filter script is not valid UTF-8 text."}),
    test::NamedBy<CompileCase>([](const CompileCase& c) { return std::string(c.Script); }));

// Name serves as the test name because these scripts hold characters that a name cannot show.
// Script is a std::string so that it can carry a NUL.
struct ControlCase {
    const char* Name;
    std::string Script;
    const char* Message;
};

class FilterScriptCompilerControlTest : public testing::TestWithParam<ControlCase> {};

// A character that would not show is named by its code; a NUL must not end the message where
// it is read as a C string, before its position and the errors after it.
TEST_P(FilterScriptCompilerControlTest, IsNamedByItsCodeWithItsPosition)
{
    // CompileError copies what() as a C string, so a raw NUL in the message would cut off the rest
    // and make this comparison fail.
    EXPECT_EQ(CompileError(GetParam().Script), GetParam().Message);
}

// The lengths 14 and 10 are given by hand because a std::string built from a bare literal stops at
// the first NUL. They count the NUL: 13 characters of IsDirect(Sun) plus one make 14. A changed
// script needs its length changed too.
INSTANTIATE_TEST_SUITE_P(
    Characters, FilterScriptCompilerControlTest,
    testing::Values(ControlCase{"Nul", std::string("IsDirect(Sun)\0", 14),
                                "Syntax errors in filter script:\r\nUnexpected character U+0000 at position 13"},
                    ControlCase{"NulBetween", std::string("Sun \0 Moon", 10),
                                "Syntax errors in filter script:\r\nUnexpected character U+0000 at position 4\r\n"
                                "Unexpected token 'Moon' at position 6"},
                    ControlCase{"Escape", "IsDirect(Sun)\x1B", "Syntax errors in filter script:\r\nUnexpected character U+001B at position 13"},
                    ControlCase{"Delete", "\x7F", "Syntax errors in filter script:\r\nUnexpected character U+007F at position 0\r\n"
                                                  "Expected expression at position 1"},
                    ControlCase{"Printable", "Sun # Moon",
                                "Syntax errors in filter script:\r\nUnexpected character '#' at position 4\r\n"
                                "Unexpected token 'Moon' at position 6"}),
    [](const testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.Name); });

TEST(FilterScriptCompilerTest, WrapsOtherFailuresWithTheirCause)
{
    try {
        // The bytes C0 AF are never valid in UTF-8, so this fails on the text itself, before there
        // is any syntax to report.
        FilterScriptCompiler::CompileInternal("\xC0\xAF").get();
        FAIL();
    } catch (const FilterScriptCompilationException& error) {
        // This has to be an ASSERT: rethrowing an empty exception_ptr on the next line would be
        // undefined behaviour.
        ASSERT_TRUE(error.InnerError());
        EXPECT_THROW(std::rethrow_exception(error.InnerError()), FormatError);
    }
    try {
        FilterScriptCompiler::CompileInternal("1 +").get();
        FAIL();
    } catch (const FilterScriptCompilationException& error) {
        // Syntax errors are the compiler's own finding, so the exception carries no inner cause.
        EXPECT_FALSE(error.InnerError());
    }
}

TEST(FilterScriptCompilerTest, CompilesToIndependentRunnersOfTheGlobalsClass)
{
    GeoFilterBodyPositions globals;
    // The second field is the longitude, here 100, which makes Sun.Longitude > 50 true.
    globals.Sun() = BodyPosition{0, 100.0, 0.0, 1.0, 1.0, 0.0, 0.0};
    auto first = FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>("Sun.Longitude > 50").get();
    auto second = FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>("Sun.Longitude > 50").get();
    ASSERT_NE(first, second);
    EXPECT_TRUE(first->Run(&globals));
    EXPECT_TRUE(second->Run(&globals));
    // Changing the longitude in place between runs shows that a runner reads the globals afresh
    // instead of keeping the value it saw first.
    globals.Sun()->Longitude = 10.0;
    EXPECT_FALSE(first->Run(&globals));
    EXPECT_FALSE(second->Run(&globals));
    // The cast to a reference throws if the runner is of another class. The type descriptors are
    // compared by address, so both sides must come from the same Type() object.
    EXPECT_EQ(&dynamic_cast<SyntaxTreeFilterScriptRunner&>(*first).GlobalsType(), &GeoFilterBodyPositions::Type());

    auto always = FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>("true").get();
    EXPECT_TRUE(always->Run(&globals));
}

TEST(SyntaxTreeFilterScriptRunnerTest, RefusesMissingArguments)
{
    // Joins the parameter name and the message into one string, so that each check below covers
    // both.
    const auto paramName = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const ArgumentNullError& error) {
            return error.ParamName() + ": " + error.what();
        }
        return std::string("no error");
    };
    auto expression = FilterScriptCompiler::CompileInternal("true").get();
    EXPECT_EQ(paramName([] { SyntaxTreeFilterScriptRunner(nullptr, &GeoFilterBodyPositions::Type()); }),
              "expressionSyntax: Value cannot be null.");
    EXPECT_EQ(paramName([&] { SyntaxTreeFilterScriptRunner(expression, nullptr); }),
              "globalsType: Value cannot be null.");
    SyntaxTreeFilterScriptRunner runner(expression, &GeoFilterBodyPositions::Type());
    EXPECT_EQ(paramName([&] { runner.Run(nullptr); }), "globals: Globals context object cannot be null.");
}

// A runner reads the members of its own class only: on an object of the other class the
// context stays empty and the first name fails as unknown.
TEST(SyntaxTreeFilterScriptRunnerTest, ReadsOnlyItsOwnGlobalsClass)
{
    auto helioRunner = FilterScriptCompiler::CompileAsync<HelioFilterBodyPositions>("Mercury == null").get();
    auto& runner = dynamic_cast<SyntaxTreeFilterScriptRunner&>(*helioRunner);
    GeoFilterBodyPositions geo;
    HelioFilterBodyPositions helio;
    // Size tells the two classes apart before anything runs: no names are taken from the foreign
    // object, 17 from the runner's own.
    EXPECT_EQ(runner.BuildContext(&geo).Size(), 0u);
    EXPECT_EQ(runner.BuildContext(&helio).Size(), 17u);
    // Mercury was never set, so it is null and the comparison holds. On the geocentric object
    // below the name itself is unknown, which is an error and not a null.
    EXPECT_TRUE(runner.Run(&helio));
    try {
        runner.Run(&geo);
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Unknown identifier 'Mercury'.");
    }
    // A failed run leaves the runner usable.
    EXPECT_TRUE(runner.Run(&helio));
}

// One runner serves several generator threads at once, each with its own globals.
TEST(SyntaxTreeFilterScriptRunnerTest, ServesSeveralThreadsAtOnce)
{
    auto runner = FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(
                      "InFireSign(Sun) && Sun.Longitude >= 120 && IsDirect(Body)")
                      .get();
    // Each thread writes only its own element and the vector never grows while they run, so no
    // lock is needed.
    std::vector<int> kept(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it; the rest is captured by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            GeoFilterBodyPositions globals;
            for (int degree = 0; degree < 360; ++degree) {
                globals.Sun() = BodyPosition{0, static_cast<double>(degree), 0.0, 1.0, 1.0, 0.0, 0.0};
                // Odd threads get a negative speed, so IsDirect(Body) fails for them at every
                // degree.
                globals.Body() = BodyPosition{t, 0.0, 0.0, 0.0, t % 2 == 0 ? 1.0 : -1.0, 0.0, 0.0};
                kept[t] += runner->Run(&globals) ? 1 : 0;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Aries is a fire sign too, but its degrees 0 to 29 fall to the >= 120 condition. That leaves
    // 120 to 149 and 240 to 269, which is 60 degrees for even threads.
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(kept[t], t % 2 == 0 ? 60 : 0);  // Leo and Sagittarius, 30 degrees each
}

}  // namespace
}  // namespace orbalt
