/*
 * Runs small filter scripts and checks the value or the error each one gives. Most go through a
 * table: Outcome parses the script, runs it against a fixed set of bodies and folds the result or
 * the exception into one string to compare. Later tests cover what a string cannot show, such as
 * the cause kept inside a wrapped error and the effect of the current culture. The last ones skip
 * the parser and hand the interpreter trees that are too deep or lack operands, because it has to
 * hold its limits by itself.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ParamNames.h"
#include "base/Culture.h"
#include "base/Errors.h"
#include "filter_script/FilterParser.h"
#include "filter_script/GeoFilterBodyPositions.h"
#include "filter_script/ParameterCountError.h"
#include "filter_script/SyntaxTreeFilterScriptRunner.h"
#include "filter_script/SyntaxTreeInterpreter.h"

namespace orbalt {
namespace {

// The common end of the message for a refused construct; the cases put the name of the syntax kind
// before it.
const std::string supported =
    " is not supported in filter scripts. Filter scripts support: boolean expressions, method calls, property "
    "access, logical operators (&&, ||, !), and comparison operators (==, !=, <, >, <=, >=).";

// Parses a script that is meant to be free of syntax errors. An error is recorded as a test
// failure without stopping, and the tree is still returned, so the outcome is reported as well.
// Warnings are let through.
std::shared_ptr<const SyntaxNode> ParseOrFail(const std::string& script)
{
    FilterParser::Result result = FilterParser::Parse(script);
    for (const FilterDiagnostic& diagnostic : result.Diagnostics)
        if (diagnostic.Severity == FilterDiagnosticSeverity::Error)
            ADD_FAILURE() << script << ": " << diagnostic.Message;
    // Ownership moves from the parse result to the shared pointer, so the tree outlives the
    // result.
    return std::shared_ptr<const SyntaxNode>(std::move(result.Root));
}

// What running a script gives: its result, or the kind of its error and the message
// where the message is ours (the platform-level kinds are checked by kind only).
std::string Outcome(const std::string& script, IFilterBodyPositions& globals)
{
    // Handlers are tried from top to bottom, so a type derived from another must stay above it or
    // its own prefix would be lost. An exception of a type not listed here leaves the function and
    // fails the test.
    try {
        SyntaxTreeFilterScriptRunner runner(ParseOrFail(script), &GeoFilterBodyPositions::Type());
        return runner.Run(&globals) ? "true" : "false";
    } catch (const ParameterCountError& error) {
        return std::string("ParameterCount: ") + error.what();
    } catch (const InvalidCastError&) {
        return "InvalidCast";
    } catch (const NullReferenceError&) {
        return "NullReference";
    } catch (const FormatError&) {
        return "Format";
    } catch (const NotSupportedError& error) {
        return std::string("NotSupported: ") + error.what();
    } catch (const InvalidOperationError& error) {
        return std::string("InvalidOperation: ") + error.what();
    }
}

// A one-body event (Mercury retrograde in Gemini as Body1) and a few named bodies.
class OneBodyGlobals : public GeoFilterBodyPositions {
public:
    // Body2 is left unset on purpose: it is the absent body of the cases. It compares equal to
    // null, reading a member of it is an error, and a function sees it as the all-zero position,
    // whose speed of 0 counts as direct and not as retrograde.
    OneBodyGlobals()
    {
        // Sun and Moon stand 84.5 degrees apart (100 - 15.5). An aspect of 85 with orb 1 therefore
        // holds, being 0.5 off, while 90 with orb 3 does not, being 5.5 off. The Sun's number 0 is
        // also that of the all-zero position.
        Sun() = BodyPosition{0, 100.0, 0.0, 1.0, 0.98, 0.0, 0.0};
        Moon() = BodyPosition{1, 15.5, -5.1, 0.0025, 13.2, 0.1, 0.0};
        // Longitude 75 lies in Gemini (60 to 90) and in the first quadrant, and the negative speed
        // makes the body retrograde.
        Mercury() = BodyPosition{2, 75.0, 1.5, 0.6, -0.5, 0.0, 0.0};
        // Longitude 95 lies in Cancer, the sign of Jupiter's exaltation.
        Jupiter() = BodyPosition{5, 95.0, 0.2, 4.5, 0.1, 0.0, 0.0};
        MeanNode() = BodyPosition{10, 150.0, 0.0, 0.0, -0.05, 0.0, 0.0};
        // These two copy Mercury, so they must come after it is set. The copies compare equal to
        // each other, as the case Body == Body1 expects.
        Body() = Mercury();
        Body1() = Mercury();
    }
};

// Expected holds what Outcome returns: true, false, or an error kind with its message where there
// is one. It is a std::string because some cases are joined with the shared message end.
struct OutcomeCase {
    const char* Script;
    std::string Expected;
};

// Cases for refused operators also fix the order of work: operands are evaluated first, so true &
// Foo reports the unknown name and not the operator.
class SyntaxTreeInterpreterOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(SyntaxTreeInterpreterOutcomeTest, EvaluatesAsTheLanguageSays)
{
    // Each case gets fresh globals, so no script can affect the next.
    OneBodyGlobals globals;
    EXPECT_EQ(Outcome(GetParam().Script, globals), GetParam().Expected) << GetParam().Script;
}

// Equality compares kind as well as value, so a longitude of 100.0 differs from the integer 100,
// while < and > convert both sides to Double. NaN equals itself and sorts below every number,
// hence 0.0 / 0 < -1e308. Arithmetic gives a Double, even a minus sign: InQuadrant takes 1 but
// refuses -1. Characters widen to their code: 'a' is 97, so 100 lies between 'a' and 101L. With &&
// and ||, an undecided left side lets the right run before either is checked: 5 && Foo reports
// Foo.
INSTANTIATE_TEST_SUITE_P(
    Values, SyntaxTreeInterpreterOutcomeTest,
    testing::Values(
        // Numbers: literals keep their kind, so equality does not convert.
        OutcomeCase{"Sun.Longitude > 99.5", "true"}, OutcomeCase{"Sun.Longitude > 100", "false"},
        OutcomeCase{"Sun.Longitude == 100", "false"}, OutcomeCase{"Sun.Longitude == 100.0", "true"},
        OutcomeCase{"Sun.BodyNbr == 0", "true"}, OutcomeCase{"Sun.BodyNbr == 0L", "false"},
        OutcomeCase{"1 == 1.0", "false"}, OutcomeCase{"1.5m == 1.5m", "true"}, OutcomeCase{"2147483648 > 0", "true"},
        OutcomeCase{"1.5f + 1 > 2.4", "true"}, OutcomeCase{"Sun.Longitude % 30 < 15", "true"},
        OutcomeCase{"-Moon.Latitude > 1", "true"}, OutcomeCase{"+Moon.Latitude < -5", "true"},
        OutcomeCase{"1 / 0 > 1e308", "true"}, OutcomeCase{"0.0 / 0 == 0.0 / 0", "true"},
        OutcomeCase{"0.0 / 0 < -1e308", "true"}, OutcomeCase{"0.0 / 0 >= 0.0 / 0", "true"},
        OutcomeCase{"true + true == 2.0", "true"}, OutcomeCase{"null + 1 == 1.0", "true"},
        OutcomeCase{"\"12.5\" > 12", "true"}, OutcomeCase{"\"abc\" > 1", "Format"},
        OutcomeCase{"'a' + 1 > 0", "InvalidCast"}, OutcomeCase{"Aries + 1 > 0", "InvalidCast"},
        OutcomeCase{"Sun + 1 > 0", "InvalidCast"}, OutcomeCase{"\"a\" == \"a\"", "true"},
        // Both operands fail to convert: the left one is converted first and its error wins.
        OutcomeCase{"Aries + \"x\" > 0", "InvalidCast"}, OutcomeCase{"Aries - \"x\" > 0", "InvalidCast"},
        OutcomeCase{"Aries * \"x\" > 0", "InvalidCast"}, OutcomeCase{"Aries / \"x\" > 0", "InvalidCast"},
        OutcomeCase{"Aries % \"x\" > 0", "InvalidCast"}, OutcomeCase{"Aries < \"x\"", "InvalidCast"},
        OutcomeCase{"\"x\" % Aries > 0", "Format"},
        OutcomeCase{"'a' == 'a'", "true"}, OutcomeCase{"Sun == Sun", "true"}, OutcomeCase{"Sun == Moon", "false"},
        OutcomeCase{"Aries == Aries", "true"}, OutcomeCase{"Aries == Taurus", "false"},
        OutcomeCase{"default == null", "true"}, OutcomeCase{"Sun->Longitude > 1", "true"},
        OutcomeCase{"(Sun).Longitude > 1", "true"},
        // An absent body is null, and the all-zero position when a function takes it.
        OutcomeCase{"Body2 == null", "true"}, OutcomeCase{"Body2 != null", "false"},
        OutcomeCase{"Body == Body1", "true"}, OutcomeCase{"Body2.Longitude > 0",
                                                              "InvalidOperation: Cannot access member 'Longitude' on null object."},
        OutcomeCase{"IsRetrograde(Body2)", "false"}, OutcomeCase{"IsDirect(Body2)", "true"},
        OutcomeCase{"IsBodyPresent(Sun, Body2)", "true"},
        // A function of several forms is named with all of them, not with the first alone.
        OutcomeCase{"IsBodyPresent(Jupiter, Body1, Body2)",
                    "ParameterCount: Parameter count mismatch. Method 'IsBodyPresent' takes 2 to 5 body positions, "
                    "but got (BodyPosition, BodyPosition, null)."},
        OutcomeCase{"IsBodyPresent(Mercury, Sun, Moon, Jupiter, MeanNode, Body1)",
                    "ParameterCount: Parameter count mismatch. Method 'IsBodyPresent' takes 2 to 5 body positions, "
                    "but got (BodyPosition, BodyPosition, BodyPosition, BodyPosition, BodyPosition, BodyPosition)."},
        OutcomeCase{"IsBodyPresent(Mercury)", "ParameterCount: Parameter count mismatch. Method 'IsBodyPresent' "
                                              "takes 2 to 5 body positions, but got (BodyPosition)."},
        OutcomeCase{"IsBodyPresent(Mercury, Sun, 1.5)",
                    "ParameterCount: Parameter count mismatch. Method 'IsBodyPresent' takes 2 to 5 body positions, "
                    "but got (BodyPosition, BodyPosition, Double)."},
        OutcomeCase{"IsBodyPresent(Mercury, Sun, Moon)", "false"},
        OutcomeCase{"IsBodyPresent(Mercury, Sun, Moon, Body1)", "true"},
        OutcomeCase{"IsBodyPresent(Mercury, Sun, Moon, Jupiter, MeanNode)", "false"},
        OutcomeCase{"IsRetrograde(Sun, Moon)", "ParameterCount: Parameter count mismatch. Method 'IsRetrograde' expects "
                                               "(BodyPosition), but got (BodyPosition, BodyPosition)."},
        // Functions: integers and characters widen; other kinds do not.
        OutcomeCase{"IsAspecting(Sun, Moon, 85, 1)", "true"}, OutcomeCase{"IsAspecting(Sun, Moon, 90, 3)", "false"},
        OutcomeCase{"IsAspecting(Sun, Moon, 84.5f, 0u)", "true"}, OutcomeCase{"InRange(Sun, 'a', 101L)", "true"},
        OutcomeCase{"InQuadrant(Body, 'a')", "false"}, OutcomeCase{"InQuadrant(Body, 1)", "true"},
        OutcomeCase{"InQuadrant(Body, 1.0)",
                    "InvalidOperation: Invalid arguments for method 'InQuadrant'. Expected (BodyPosition, Int32), but "
                    "got (BodyPosition, Double)."},
        OutcomeCase{"InQuadrant(Body, -1)",
                    "InvalidOperation: Invalid arguments for method 'InQuadrant'. Expected (BodyPosition, Int32), but "
                    "got (BodyPosition, Double)."},
        OutcomeCase{"IsAspecting(Sun, Moon, 1.5m, null)",
                    "InvalidOperation: Invalid arguments for method 'IsAspecting'. Expected (BodyPosition, "
                    "BodyPosition, Double, Double), but got (BodyPosition, BodyPosition, Decimal, null)."},
        OutcomeCase{"IsDirect(Aries)", "InvalidOperation: Invalid arguments for method 'IsDirect'. Expected "
                                       "(BodyPosition), but got (SignRange)."},
        OutcomeCase{"InSign(Body, Gemini)", "true"}, OutcomeCase{"InSign(Body, Taurus)", "false"},
        OutcomeCase{"InSign(Body, null)", "InvalidOperation: Error executing method 'InSign': Object reference not "
                                          "set to an instance of an object."},
        OutcomeCase{"InExaltation(Jupiter)", "true"}, OutcomeCase{"InDomicile(MeanNode)", "false"},
        OutcomeCase{"Sun.IsDirect(Sun)", "InvalidOperation: Unknown function 'Sun.IsDirect'."},
        OutcomeCase{"isDirect(Sun)", "InvalidOperation: Unknown function 'isDirect'."},
        OutcomeCase{"IsDirect", "InvalidOperation: Unknown identifier 'IsDirect'."},
        OutcomeCase{"sun.Longitude > 1", "InvalidOperation: Unknown identifier 'sun'."},
        OutcomeCase{"Sun.longitude > 1",
                    "InvalidOperation: Type 'BodyPosition' does not have a public property or field named "
                    "'longitude'."},
        OutcomeCase{"Aries.Start == 0.0",
                    "InvalidOperation: Type 'SignRange' does not have a public property or field named 'Start'."},
        OutcomeCase{"\"abc\".Length > 1",
                    "InvalidOperation: Type 'String' does not have a public property or field named 'Length'."},
        // Logical operators: short circuit, then both sides must be booleans.
        OutcomeCase{"false && Foo", "false"}, OutcomeCase{"true || Foo", "true"},
        OutcomeCase{"true && Foo", "InvalidOperation: Unknown identifier 'Foo'."},
        OutcomeCase{"5 && true", "InvalidCast"}, OutcomeCase{"5 && Foo", "InvalidOperation: Unknown identifier 'Foo'."},
        OutcomeCase{"true && 5", "InvalidCast"}, OutcomeCase{"null && true", "NullReference"},
        OutcomeCase{"false || null", "NullReference"}, OutcomeCase{"!Body2", "NullReference"},
        OutcomeCase{"!5", "InvalidCast"}, OutcomeCase{"!(Sun.Longitude > 100)", "true"},
        // Refused constructs, by the parser's kind names.
        OutcomeCase{"Sun.Longitude > 1 ? true : false", "NotSupported: Syntax 'ConditionalExpression'" + supported},
        OutcomeCase{"(int)Sun.Longitude > 1", "NotSupported: Syntax 'CastExpression'" + supported},
        OutcomeCase{"Sun.Longitude++ > 1", "NotSupported: Syntax 'PostIncrementExpression'" + supported},
        OutcomeCase{"Body[0] == null", "NotSupported: Syntax 'ElementAccessExpression'" + supported},
        OutcomeCase{"x => true", "NotSupported: Syntax 'SimpleLambdaExpression'" + supported},
        OutcomeCase{"$\"{Sun}\" == null", "NotSupported: Syntax 'InterpolatedStringExpression'" + supported},
        OutcomeCase{"int.MaxValue > 0", "NotSupported: Syntax 'PredefinedType'" + supported},
        OutcomeCase{"Sun = Moon", "NotSupported: Syntax 'SimpleAssignmentExpression'" + supported},
        OutcomeCase{"Sun is null", "NotSupported: Syntax 'IsPatternExpression'" + supported},
        OutcomeCase{"new Foo() == null", "NotSupported: Syntax 'ObjectCreationExpression'" + supported},
        OutcomeCase{"true & false",
                    "NotSupported: Binary operator '&' (BitwiseAndExpression) is not supported in filter scripts."},
        OutcomeCase{"true >> false",
                    "NotSupported: Binary operator '>>' (RightShiftExpression) is not supported in filter scripts."},
        OutcomeCase{"Sun is Moon",
                    "NotSupported: Binary operator 'is' (IsExpression) is not supported in filter scripts."},
        OutcomeCase{"Sun ?? Moon",
                    "NotSupported: Binary operator '?\?' (CoalesceExpression) is not supported in filter scripts."},
        OutcomeCase{"Foo & true", "InvalidOperation: Unknown identifier 'Foo'."},
        OutcomeCase{"true & Foo", "InvalidOperation: Unknown identifier 'Foo'."},
        OutcomeCase{"~1 == 1",
                    "NotSupported: Unary operator '~' (BitwiseNotExpression) is not supported in filter scripts."},
        OutcomeCase{"^Sun", "NotSupported: Unary operator '^' (IndexExpression) is not supported in filter scripts."},
        OutcomeCase{"~Foo", "InvalidOperation: Unknown identifier 'Foo'."},
        // The result must be a boolean.
        OutcomeCase{"Sun", "InvalidOperation: Filter script must return a boolean value (true/false), but returned "
                           "'BodyPosition'."},
        OutcomeCase{"1 + 1", "InvalidOperation: Filter script must return a boolean value (true/false), but "
                             "returned 'Double'."},
        OutcomeCase{"null", "InvalidOperation: Filter script must return a boolean value (true/false), but returned "
                            "'null'."},
        OutcomeCase{"Aries", "InvalidOperation: Filter script must return a boolean value (true/false), but "
                             "returned 'SignRange'."},
        OutcomeCase{"1", "InvalidOperation: Filter script must return a boolean value (true/false), but returned "
                         "'Int32'."}),
    test::NamedBy<OutcomeCase>([](const OutcomeCase& c) { return std::string(c.Script); }));

// Text is turned into a number by the current culture, while number literals in a script keep the
// point as their decimal sign whatever the culture is.
TEST(SyntaxTreeInterpreterTest, ReadsTextAsANumberInTheCurrentCulture)
{
    OneBodyGlobals globals;
    Culture comma;
    comma.DecimalSeparator = ",";
    comma.GroupSeparator = ".";
    // The scope has to be a named local: a temporary would end with its own statement, before the
    // first script runs.
    CultureScope scope(comma);
    // The point groups and the comma starts the fraction, so the text reads as 1012.5, just above
    // the literal 1012.4.
    EXPECT_EQ(Outcome("\"1.012,5\" > 1012.4", globals), "true");
    EXPECT_EQ(Outcome("\"12.5\" > 12", globals), "true");  // 125
    EXPECT_EQ(Outcome("\" -2,5e1 \" == -25.0", globals), "false");  // equality does not convert
    // Blanks around the number, a sign and an exponent are accepted: the text reads as -25. The
    // line before uses the same text with == and gets false, because there it stays a string.
    EXPECT_EQ(Outcome("\" -2,5e1 \" < -24.9", globals), "true");
}

// An error thrown while a function runs, or while its arguments are matched, is reported as
// InvalidOperationError with the first error nested inside. Code that needs the real reason can
// then still reach it.
TEST(SyntaxTreeInterpreterTest, WrappedErrorsKeepTheirCause)
{
    OneBodyGlobals globals;
    // A null sign gets past the argument check and fails only inside the function, so the cause is
    // a null reference.
    SyntaxTreeFilterScriptRunner failing(ParseOrFail("InSign(Body, null)"), &GeoFilterBodyPositions::Type());
    try {
        failing.Run(&globals);
        FAIL();
    } catch (const InvalidOperationError& error) {
        // The caught type does not show the nested part, so it is looked for at run time; the cast
        // gives null if the error was thrown without a cause.
        const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
        // Has to stop the test here, since the next line uses the pointer.
        ASSERT_NE(nested, nullptr);
        EXPECT_THROW(nested->rethrow_nested(), NullReferenceError);
    }
    // Here the function is never entered: 1.5-style Doubles do not narrow to the Int32 that
    // InQuadrant wants, so the cause is an ArgumentError.
    SyntaxTreeFilterScriptRunner mismatched(ParseOrFail("InQuadrant(Body, 1.0)"), &GeoFilterBodyPositions::Type());
    try {
        mismatched.Run(&globals);
        FAIL();
    } catch (const InvalidOperationError& error) {
        const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
        ASSERT_NE(nested, nullptr);
        EXPECT_THROW(nested->rethrow_nested(), ArgumentError);
    }
}

TEST(SyntaxTreeInterpreterTest, NeedsAContext)
{
    try {
        // The constructor itself refuses the null, so the mistake shows before any node is
        // visited.
        SyntaxTreeInterpreter interpreter(nullptr);
        FAIL();
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "context");
    }
}

// A tree deeper than the limit, built without the parser (which refuses it), is refused by
// the interpreter too, before it walks far.
TEST(SyntaxTreeInterpreterTest, RefusesTreesDeeperThanTheLimit)
{
    // Builds a tree of exactly the given number of levels from the inside out: the literal true is
    // level 1, and each turn of the loop wraps the tree so far in one more pair of parentheses.
    // chain(3) is therefore true inside two parenthesised nodes.
    const auto chain = [](int depth) {
        std::unique_ptr<const SyntaxNode> node =
            std::make_unique<SyntaxNode>(SyntaxKind::TrueLiteralExpression, 0, 4, std::vector<std::unique_ptr<const SyntaxNode>>{},
                                         "true", FilterValue(true));
        // Starts at 1 because the literal already counts as a level; starting at 0 would make the
        // tree one level too deep and fail the check at the limit.
        for (int i = 1; i < depth; ++i) {
            // The list is filled with push_back because an initializer list copies its elements,
            // and a unique_ptr cannot be copied.
            std::vector<std::unique_ptr<const SyntaxNode>> children;
            children.push_back(std::move(node));
            node = std::make_unique<SyntaxNode>(SyntaxKind::ParenthesizedExpression, 0, 4, std::move(children));
        }
        return node;
    };
    // An empty context is enough, as the trees contain no names to look up.
    FilterContext context;
    // The limit itself is still allowed, and the value true has to come up unchanged through every
    // level.
    auto deepest = chain(SyntaxNode::MaxDepth);
    EXPECT_TRUE(SyntaxTreeInterpreter(&context).Visit(*deepest).As<bool>());
    // One level more is the smallest tree that must be refused; together the two checks pin the
    // limit from both sides.
    auto tooDeep = chain(SyntaxNode::MaxDepth + 1);
    try {
        SyntaxTreeInterpreter(&context).Visit(*tooDeep);
        FAIL();
    } catch (const InvalidOperationError& error) {
        // The message spells out the limit, so this text and SyntaxNode::MaxDepth have to change
        // together.
        EXPECT_STREQ(error.what(), "The filter script is nested more than 256 levels deep.");
    }
}

// A node built by hand can lack the children its kind calls for. The interpreter has to answer
// with an error of its own instead of reaching for a child that is not there.
TEST(SyntaxTreeInterpreterTest, RefusesNodesWithoutTheirOperands)
{
    FilterContext context;
    // The kinds stand for different shapes of node: two operands, a call, one operand and a member
    // access.
    for (SyntaxKind kind : {SyntaxKind::LogicalAndExpression, SyntaxKind::InvocationExpression,
                            SyntaxKind::LogicalNotExpression, SyntaxKind::SimpleMemberAccessExpression}) {
        // No children are passed, so the node has its kind and nothing to work on.
        SyntaxNode bare(kind, 0, 0);
        // The kind's name is added to the failure text because the loop would otherwise not show
        // which kind failed.
        EXPECT_THROW(SyntaxTreeInterpreter(&context).Visit(bare), InvalidOperationError) << SyntaxKindName(kind);
    }
}

}  // namespace
}  // namespace orbalt
