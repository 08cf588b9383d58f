/*
 * Feeds scripts to FilterParser::Parse and checks what comes back: the syntax tree under Root and
 * the list of Diagnostics. Most checks are tables of cases, each run by one parameterized test
 * body, and they share the helper Errors, which flattens the error findings into one string that
 * is empty when the script parsed without error. The tables go from node kinds, grouping and
 * literal values to the text and offset of error messages. The last part builds very long or
 * deeply nested scripts with Repeat to pin down the limits on depth and length, and the exact
 * offset at which each limit is reported.
 */
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ParamNames.h"
#include "base/Errors.h"
#include "filter_script/FilterParser.h"

namespace orbalt {
namespace {

// Writes each error as "message @offset" and a newline, in the order of Diagnostics, so one string
// comparison checks the wording, place, number and order of the errors. For example "(1 + 2" gives
// ") expected @6\n". Warnings are left out, so an empty result means no errors, not no
// diagnostics.
std::string Errors(const FilterParser::Result& result)
{
    std::string text;
    for (const FilterDiagnostic& diagnostic : result.Diagnostics)
        if (diagnostic.Severity == FilterDiagnosticSeverity::Error)
            text += diagnostic.Message + " @" + std::to_string(diagnostic.Offset) + "\n";
    return text;
}

// The kind names of the C# grammar, which the refusal messages print.
struct KindCase {
    const char* Script;
    // Expected KindName() of the root node only; the kinds of the nodes below it are not checked
    // by this table.
    const char* RootKind;
};

class FilterParserKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(FilterParserKindTest, ParsesToTheKindOfCSharp)
{
    // The result is kept in a local because both the diagnostics and the tree are read from it in
    // the checks that follow.
    FilterParser::Result result = FilterParser::Parse(GetParam().Script);
    ASSERT_EQ(Errors(result), "") << GetParam().Script;
    // The ASSERT leaves the test body here if there is no root, so the next line does not
    // dereference a null one.
    ASSERT_TRUE(result.Root);
    EXPECT_EQ(result.Root->KindName(), GetParam().RootKind) << GetParam().Script;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FilterParserKindTest,
    testing::Values(
        KindCase{"42", "NumericLiteralExpression"}, KindCase{"\"text\"", "StringLiteralExpression"},
        KindCase{"@\"C:\\dir\"", "StringLiteralExpression"}, KindCase{"'x'", "CharacterLiteralExpression"},
        KindCase{"true", "TrueLiteralExpression"}, KindCase{"false", "FalseLiteralExpression"},
        KindCase{"null", "NullLiteralExpression"}, KindCase{"default", "DefaultLiteralExpression"},
        KindCase{"Sun", "IdentifierName"}, KindCase{"@Sun", "IdentifierName"},
        KindCase{"(Sun)", "ParenthesizedExpression"}, KindCase{"(Sun, Moon)", "TupleExpression"},
        KindCase{"Sun.Longitude", "SimpleMemberAccessExpression"},
        KindCase{"Sun->Longitude", "PointerMemberAccessExpression"},
        KindCase{"Sun?.Longitude", "ConditionalAccessExpression"},
        KindCase{"IsDirect(Sun)", "InvocationExpression"}, KindCase{"Sun.IsDirect()", "InvocationExpression"},
        KindCase{"IsDirect<int>(Sun)", "InvocationExpression"}, KindCase{"Body[0]", "ElementAccessExpression"},
        KindCase{"x++", "PostIncrementExpression"}, KindCase{"x--", "PostDecrementExpression"},
        KindCase{"x!", "SuppressNullableWarningExpression"}, KindCase{"+x", "UnaryPlusExpression"},
        KindCase{"-x", "UnaryMinusExpression"}, KindCase{"!x", "LogicalNotExpression"},
        KindCase{"~x", "BitwiseNotExpression"}, KindCase{"++x", "PreIncrementExpression"},
        KindCase{"--x", "PreDecrementExpression"}, KindCase{"&x", "AddressOfExpression"},
        KindCase{"*x", "PointerIndirectionExpression"}, KindCase{"^x", "IndexExpression"},
        KindCase{"(int)x", "CastExpression"}, KindCase{"(int)-1", "CastExpression"},
        KindCase{"(Body)(Sun)", "CastExpression"}, KindCase{"(double?)x", "CastExpression"},
        KindCase{"(Sun) - 1", "SubtractExpression"}, KindCase{"a ? b : c", "ConditionalExpression"},
        KindCase{"a + b", "AddExpression"}, KindCase{"a - b", "SubtractExpression"},
        KindCase{"a * b", "MultiplyExpression"}, KindCase{"a / b", "DivideExpression"},
        KindCase{"a % b", "ModuloExpression"}, KindCase{"a << b", "LeftShiftExpression"},
        KindCase{"a >> b", "RightShiftExpression"}, KindCase{"a >>> b", "UnsignedRightShiftExpression"},
        KindCase{"a || b", "LogicalOrExpression"}, KindCase{"a && b", "LogicalAndExpression"},
        KindCase{"a | b", "BitwiseOrExpression"}, KindCase{"a & b", "BitwiseAndExpression"},
        KindCase{"a ^ b", "ExclusiveOrExpression"}, KindCase{"a == b", "EqualsExpression"},
        KindCase{"a != b", "NotEqualsExpression"}, KindCase{"a < b", "LessThanExpression"},
        KindCase{"a <= b", "LessThanOrEqualExpression"}, KindCase{"a > b", "GreaterThanExpression"},
        KindCase{"a >= b", "GreaterThanOrEqualExpression"}, KindCase{"a is Sun", "IsExpression"},
        KindCase{"a is int", "IsExpression"}, KindCase{"a as Sun", "AsExpression"},
        KindCase{"a ?? b", "CoalesceExpression"}, KindCase{"a is null", "IsPatternExpression"},
        KindCase{"a is not null", "IsPatternExpression"}, KindCase{"a is > 5 and < 9", "IsPatternExpression"},
        KindCase{"a is int n", "IsPatternExpression"}, KindCase{"a..b", "RangeExpression"},
        KindCase{"a = b", "SimpleAssignmentExpression"}, KindCase{"a += b", "AddAssignmentExpression"},
        KindCase{"a -= b", "SubtractAssignmentExpression"}, KindCase{"a *= b", "MultiplyAssignmentExpression"},
        KindCase{"a /= b", "DivideAssignmentExpression"}, KindCase{"a %= b", "ModuloAssignmentExpression"},
        KindCase{"a &= b", "AndAssignmentExpression"}, KindCase{"a |= b", "OrAssignmentExpression"},
        KindCase{"a ^= b", "ExclusiveOrAssignmentExpression"}, KindCase{"a <<= b", "LeftShiftAssignmentExpression"},
        KindCase{"a >>= b", "RightShiftAssignmentExpression"},
        KindCase{"a >>>= b", "UnsignedRightShiftAssignmentExpression"},
        KindCase{"a ?\?= b", "CoalesceAssignmentExpression"}, KindCase{"x => x.Longitude > 1", "SimpleLambdaExpression"},
        KindCase{"(x, y) => true", "ParenthesizedLambdaExpression"},
        KindCase{"() => true", "ParenthesizedLambdaExpression"},
        KindCase{"(int x, Body y) => true", "ParenthesizedLambdaExpression"},
        KindCase{"((x, y) => true)", "ParenthesizedExpression"}, KindCase{"(x, (y) => y)", "TupleExpression"},
        KindCase{"(Sun) + (Moon)", "AddExpression"},
        KindCase{"$\"{Sun.Longitude:F2} {{x}}\"", "InterpolatedStringExpression"},
        KindCase{"$@\"{\"}\"}\"", "InterpolatedStringExpression"}, KindCase{"this", "ThisExpression"},
        KindCase{"base", "BaseExpression"}, KindCase{"typeof(int)", "TypeOfExpression"},
        KindCase{"sizeof(int)", "SizeOfExpression"}, KindCase{"default(int)", "DefaultExpression"},
        KindCase{"checked(1 + 2)", "CheckedExpression"}, KindCase{"unchecked(1)", "UncheckedExpression"},
        KindCase{"new Foo(1)", "ObjectCreationExpression"}, KindCase{"new()", "ImplicitObjectCreationExpression"},
        KindCase{"int", "PredefinedType"}, KindCase{"Foo<int>", "GenericName"},
        KindCase{"/* note */ Sun // end", "IdentifierName"}),
    test::NamedBy<KindCase>([](const KindCase& c) { return std::string(c.Script); }));

// Precedence and associativity as in C#: the root, and the kind of the side that shows
// the grouping.
struct GroupingCase {
    const char* Script;
    const char* RootKind;
    // Index passed to Child(): 0 is the left operand and 1 the right one. For a conditional
    // expression 2 is the branch after the colon, and for an invocation 0 is the callee.
    int Side;
    const char* SideKind;
};

class FilterParserGroupingTest : public testing::TestWithParam<GroupingCase> {};

// The root kind alone cannot tell "(1 - 2) - 3" from "1 - (2 - 3)", as both are subtractions. The
// kind of one chosen child settles it: here child 0 must itself be a SubtractExpression, which
// proves grouping from the left.
TEST_P(FilterParserGroupingTest, GroupsAsCSharp)
{
    FilterParser::Result result = FilterParser::Parse(GetParam().Script);
    ASSERT_EQ(Errors(result), "") << GetParam().Script;
    EXPECT_EQ(result.Root->KindName(), GetParam().RootKind) << GetParam().Script;
    EXPECT_EQ(result.Root->Child(GetParam().Side)->KindName(), GetParam().SideKind) << GetParam().Script;
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, FilterParserGroupingTest,
    testing::Values(GroupingCase{"a || b && c", "LogicalOrExpression", 1, "LogicalAndExpression"},
                    GroupingCase{"a && b || c", "LogicalOrExpression", 0, "LogicalAndExpression"},
                    GroupingCase{"1 + 2 * 3", "AddExpression", 1, "MultiplyExpression"},
                    GroupingCase{"1 - 2 - 3", "SubtractExpression", 0, "SubtractExpression"},
                    GroupingCase{"a ?? b ?? c", "CoalesceExpression", 1, "CoalesceExpression"},
                    GroupingCase{"a = b = c", "SimpleAssignmentExpression", 1, "SimpleAssignmentExpression"},
                    GroupingCase{"a == b < c", "EqualsExpression", 1, "LessThanExpression"},
                    GroupingCase{"!a && b", "LogicalAndExpression", 0, "LogicalNotExpression"},
                    GroupingCase{"-Sun.Latitude > 1", "GreaterThanExpression", 0, "UnaryMinusExpression"},
                    GroupingCase{"a & b == c", "BitwiseAndExpression", 1, "EqualsExpression"},
                    GroupingCase{"a ? b : c ? d : e", "ConditionalExpression", 2, "ConditionalExpression"},
                    GroupingCase{"Sun.Longitude < Moon.Longitude", "LessThanExpression", 1,
                                 "SimpleMemberAccessExpression"},
                    GroupingCase{"a < b > c", "GreaterThanExpression", 0, "LessThanExpression"},
                    GroupingCase{"Sun.IsDirect(Moon)", "InvocationExpression", 0, "SimpleMemberAccessExpression"}),
    test::NamedBy<GroupingCase>([](const GroupingCase& c) { return std::string(c.Script); }));

TEST(FilterParserTest, KeepsTheCalleeTextAndTheMemberName)
{
    // The blanks are deliberate: the text of an invocation is its callee as written, with the
    // inner blanks kept and those at both ends dropped.
    FilterParser::Result call = FilterParser::Parse("  Sun . IsDirect ( Moon ) ");
    ASSERT_EQ(Errors(call), "");
    EXPECT_EQ(call.Root->Text(), "Sun . IsDirect");
    // Child 0 of the call is the member access, whose own text is only the member name.
    EXPECT_EQ(call.Root->Child(0)->Text(), "IsDirect");

    // Type arguments on a member change neither the kind of the node nor its text, which stays the
    // bare name.
    FilterParser::Result generic = FilterParser::Parse("Sun.Longitude<int>");
    ASSERT_EQ(Errors(generic), "");
    EXPECT_EQ(generic.Root->KindName(), "SimpleMemberAccessExpression");
    EXPECT_EQ(generic.Root->Text(), "Longitude");

    // The @ prefix is only a way of writing an identifier, so it must not show up in the text of
    // either name.
    FilterParser::Result verbatim = FilterParser::Parse("@Sun.@Longitude");
    ASSERT_EQ(Errors(verbatim), "");
    EXPECT_EQ(verbatim.Root->Child(0)->Text(), "Sun");
    EXPECT_EQ(verbatim.Root->Text(), "Longitude");

    // For a binary node Text() is the operator. The three signs must be read as one token, not as
    // ">>" followed by ">".
    EXPECT_EQ(FilterParser::Parse("a >>> b").Root->Text(), ">>>");
    // With a gap they are two operators in a row, which is no expression.
    EXPECT_NE(Errors(FilterParser::Parse("a > > b")), "");
}

// The literal kinds of C#, as the expression's values print them.
struct LiteralCase {
    const char* Script;
    // Name of the .NET type the value must carry, or "null" for both the null and default
    // literals.
    const char* TypeName;
    // Expected value as a double. The table uses numbers a double holds exactly, such as 0.25 or 2
    // to the power 63, because the comparison is made with no tolerance. A character is given as
    // its code unit, true as 1 and null as 0.
    double Number;
};

class FilterParserLiteralTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(FilterParserLiteralTest, FollowsTheCSharpLiteralRules)
{
    FilterParser::Result result = FilterParser::Parse(GetParam().Script);
    ASSERT_EQ(Errors(result), "") << GetParam().Script;
    FilterValue value = result.Root->Value();
    EXPECT_EQ(value.TypeName(), GetParam().TypeName) << GetParam().Script;
    // A character is read through As<char16_t>() and compared by its code unit, so 'a' must equal
    // 97; the other kinds go through ToNumber().
    if (value.GetKind() == FilterValue::Kind::Char)
        EXPECT_EQ(value.As<char16_t>(), GetParam().Number) << GetParam().Script;
    else
        EXPECT_EQ(value.ToNumber(), GetParam().Number) << GetParam().Script;
}

// An integer without suffix takes the first of Int32, UInt32, Int64 and UInt64 that can hold it,
// so the first four cases sit at the edges: 2147483647 is still Int32, and one more makes it
// UInt32. A suffix narrows the choice but does not stop the widening: "1u" is UInt32, while
// "4294967296u" needs UInt64. The character written as the bytes C3 A9 is a single code unit, 233.
INSTANTIATE_TEST_SUITE_P(
    Literals, FilterParserLiteralTest,
    testing::Values(LiteralCase{"2147483647", "Int32", 2147483647.0}, LiteralCase{"2147483648", "UInt32", 2147483648.0},
                    LiteralCase{"4294967296", "Int64", 4294967296.0},
                    LiteralCase{"9223372036854775808", "UInt64", 9223372036854775808.0},
                    LiteralCase{"1u", "UInt32", 1}, LiteralCase{"4294967296u", "UInt64", 4294967296.0},
                    LiteralCase{"1L", "Int64", 1}, LiteralCase{"1UL", "UInt64", 1}, LiteralCase{"1lu", "UInt64", 1},
                    LiteralCase{"0xFFFFFFFF", "UInt32", 4294967295.0}, LiteralCase{"0x7F", "Int32", 127},
                    LiteralCase{"0b1010", "Int32", 10}, LiteralCase{"1_000_000", "Int32", 1000000},
                    LiteralCase{"1.5", "Double", 1.5}, LiteralCase{".25", "Double", 0.25},
                    LiteralCase{"1e3", "Double", 1000}, LiteralCase{"2.5E-1", "Double", 0.25},
                    LiteralCase{"1.5f", "Single", 1.5}, LiteralCase{"3F", "Single", 3}, LiteralCase{"2d", "Double", 2},
                    LiteralCase{"1.5m", "Decimal", 1.5}, LiteralCase{"7M", "Decimal", 7},
                    LiteralCase{"'a'", "Char", 97}, LiteralCase{"'\\n'", "Char", 10},
                    LiteralCase{"'\\u0041'", "Char", 65}, LiteralCase{"'\\x42'", "Char", 66},
                    LiteralCase{"'\\''", "Char", 39}, LiteralCase{"'\xC3\xA9'", "Char", 233},
                    LiteralCase{"true", "Boolean", 1}, LiteralCase{"null", "null", 0},
                    LiteralCase{"default", "null", 0}),
    test::NamedBy<LiteralCase>([](const LiteralCase& c) { return std::string(c.Script); }));

TEST(FilterParserTest, DecodesStringLiterals)
{
    EXPECT_EQ(FilterParser::Parse(R"("a\tb\"c\\")").Root->Text(), "a\tb\"c\\");
    // In a verbatim string a doubled quote stands for one quote, and a backslash is an ordinary
    // character, so \n stays a backslash and an n.
    EXPECT_EQ(FilterParser::Parse(R"(@"a""b\n")").Root->Text(), "a\"b\\n");
    // Unicode escapes are decoded and returned as UTF-8: U+00E9 takes two bytes and U+1F600 takes
    // four.
    EXPECT_EQ(FilterParser::Parse(R"("\u00e9\U0001F600")").Root->Text(), "\xC3\xA9\xF0\x9F\x98\x80");
}

// Faults with the offsets the compiler prints. Offsets count UTF-16 code units.
struct ErrorCase {
    const char* Script;
    // The whole output expected from Errors(), one line per error in order, so an additional or a
    // missing error fails the case as well as a wrong one.
    const char* Errors;
};

class FilterParserErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(FilterParserErrorTest, ReportsEachFaultAtItsOffset)
{
    EXPECT_EQ(Errors(FilterParser::Parse(GetParam().Script)), GetParam().Errors) << GetParam().Script;
}

// A missing token is reported at the start of the token found in its place, or at the end of the
// text if nothing follows: "IsDirect(Sun Moon)" gives 13, where Moon begins, and "IsDirect(Sun"
// gives 12, its length. Parsing goes on after some faults, so one script can yield several errors.
// In "\"ab\nc\"" the first string breaks off at the newline (3), c is then a stray token (4), and
// the last quote opens another string that never closes (5).
INSTANTIATE_TEST_SUITE_P(
    Faults, FilterParserErrorTest,
    testing::Values(
        ErrorCase{"", "Expected expression @0\n"}, ErrorCase{"Sun Moon", "Unexpected token 'Moon' @4\n"},
        ErrorCase{"IsDirect(Sun) IsDirect(Moon)", "Unexpected token 'IsDirect' @14\n"},
        ErrorCase{"IsDirect(Sun", ") expected @12\n"}, ErrorCase{"IsDirect(Sun Moon)", ") expected @13\n"},
        ErrorCase{"(1 + 2", ") expected @6\n"}, ErrorCase{"Body[0", "] expected @6\n"},
        ErrorCase{"1 +", "Expected expression @3\n"}, ErrorCase{"1 + )", "Invalid expression term ')' @4\n"},
        ErrorCase{"Sun.Longitude > && Moon.Latitude < )",
                  "Invalid expression term '&&' @16\nInvalid expression term ')' @35\n"},
        ErrorCase{"Sun.", "Identifier expected @4\n"}, ErrorCase{"Sun.1", "Unexpected token '.1' @3\n"},
        ErrorCase{"a ? b", "Syntax error, ':' expected @5\n"},
        ErrorCase{"typeof int", "Syntax error, '(' expected @7\n"}, ErrorCase{"a as 5", "Type expected @5\n"},
        ErrorCase{"if", "Invalid expression term 'if' @0\n"},
        ErrorCase{"Sun # Moon", "Unexpected character '#' @4\nUnexpected token 'Moon' @6\n"}, ErrorCase{"\"abc", "Newline in constant @0\n"},
        ErrorCase{"\"ab\nc\"", "Newline in constant @3\nUnexpected token 'c' @4\nNewline in constant @5\n"},
        ErrorCase{"''", "Empty character literal @0\n"},
        ErrorCase{"'ab'", "Too many characters in character literal @0\n"},
        ErrorCase{"'\\q'", "Unrecognized escape sequence @1\n"},
        ErrorCase{"\"\\q\"", "Unrecognized escape sequence @1\n"},
        ErrorCase{"99999999999999999999", "Integral constant is too large @0\n"},
        ErrorCase{"1e999", "Floating-point constant is outside the range of type 'double' @0\n"},
        ErrorCase{"1e39f", "Floating-point constant is outside the range of type 'float' @0\n"},
        ErrorCase{"1e30m", "Floating-point constant is outside the range of type 'decimal' @0\n"},
        ErrorCase{"1_", "Invalid number @0\n"}, ErrorCase{"0x", "Invalid number @0\n"},
        ErrorCase{"Sun /* open", "End-of-file found, '*/' expected @4\n"},
        ErrorCase{"$\"{Sun", "Unterminated string literal @0\n"},
        // Offsets count characters as a text box does: the e-acute is one, the emoji two.
        ErrorCase{"\"\xC3\xA9\" + # 1", "Unexpected character '#' @6\n"},
        ErrorCase{"\"\xF0\x9F\x98\x80\" + # 1", "Unexpected character '#' @7\n"}),
    test::NamedBy<ErrorCase>([](const ErrorCase& c) { return std::string(c.Script); }));

// A warning must leave the script usable: no errors, exactly one diagnostic and still a root.
TEST(FilterParserTest, ParserWarningsAreNoErrors)
{
    FilterParser::Result result = FilterParser::Parse("Body1.BodyNbr == 5l");
    EXPECT_EQ(Errors(result), "");
    ASSERT_EQ(result.Diagnostics.size(), 1u);
    EXPECT_EQ(result.Diagnostics[0].Severity, FilterDiagnosticSeverity::Warning);
    EXPECT_EQ(result.Diagnostics[0].Message,
              "The 'l' suffix is easily confused with the digit '1' -- use 'L' for clarity");
    // The offset is the start of the literal 5l, not of its suffix, which stands at 18.
    EXPECT_EQ(result.Diagnostics[0].Offset, 17);
    EXPECT_TRUE(result.Root);
}

TEST(FilterParserTest, RefusesTextThatIsNotUtf8)
{
    // Malformed encoding is thrown as an exception rather than listed as a diagnostic. The byte FF
    // cannot occur anywhere in UTF-8.
    EXPECT_THROW(FilterParser::Parse("Sun\xFF"), FormatError);
    // C3 announces a two-byte character, but the quote after it is no continuation byte.
    EXPECT_THROW(FilterParser::Parse("\"\xC3\""), FormatError);
}

// Returns piece written count times in a row, or an empty string when count is zero.
std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Nesting and length within the limits parse; beyond them the parser stops with one error
// instead of exhausting the stack.
TEST(FilterParserTest, LimitsNestingAndLength)
{
    const int limit = SyntaxNode::MaxDepth;
    const std::string tooDeep = "An expression is too long or complex to compile";

    // Each parenthesis is one level and the "true" inside is one more, so limit - 1 pairs use up
    // the limit exactly, as the check of Depth() confirms.
    FilterParser::Result deepest = FilterParser::Parse(Repeat("(", limit - 1) + "true" + Repeat(")", limit - 1));
    EXPECT_EQ(Errors(deepest), "");
    EXPECT_EQ(deepest.Root->Depth(), limit);

    // Reported where the level beyond the deepest begins: here the "true" within the 256th
    // parenthesis.
    FilterParser::Result tooMany = FilterParser::Parse(Repeat("(", limit) + "true" + Repeat(")", limit));
    EXPECT_EQ(Errors(tooMany), tooDeep + " @" + std::to_string(limit) + "\n");
    // Passing the limit gives no partial tree, so callers must look at Root before using it.
    EXPECT_FALSE(tooMany.Root);

    // Each script stays under the length limit, so that it is the depth check that stops it; the
    // longest are the 60000-character ones and those built from them. They cover the different
    // ways a tree can get deep: by nesting, by chains growing to the left or to the right, and by
    // type arguments.
    const std::vector<std::string> runaways = {
        Repeat("(", 60000),                 // unclosed parentheses
        Repeat("!", 60000) + "true",        // prefix chain
        "true" + Repeat(" || true", 7000),  // left-deep operator chain
        "a" + Repeat(" ?? a", 10000),       // right-associative chain
        Repeat("IsDirect(", 6000) + "Sun",  // nested calls
        "Sun" + Repeat(".Longitude", 6000), // member chain
        Repeat("x => ", 10000) + "true",    // nested lambdas
        Repeat("a ? ", 10000) + "b",        // nested conditionals
        Repeat("(int)", 10000) + "x",       // nested casts
        Repeat("Foo<", 10000) + "int",      // unclosed type arguments
    };
    for (const std::string& script : runaways) {
        FilterParser::Result result = FilterParser::Parse(script);
        // Only the presence of the depth error is required, since the offset differs from script
        // to script. The message shows just the first 20 characters, as the full text runs to tens
        // of thousands.
        EXPECT_NE(Errors(result).find(tooDeep), std::string::npos) << script.substr(0, 20);
    }

    // A long but flat script is fine up to the length limit.
    std::string flat = "IsBodyPresent(Sun" + Repeat(", Sun", 10000) + ")";
    // The 10001 arguments stand side by side in one call, so they add length, about 50000
    // characters, but no depth.
    EXPECT_EQ(Errors(FilterParser::Parse(flat)), "");
    // One blank more than allowed. The error points at offset 65536, the first character beyond
    // the limit, and it is the only one: the missing expression is not reported as well.
    std::string tooLong(FilterParser::MaxLength + 1, ' ');
    EXPECT_EQ(Errors(FilterParser::Parse(tooLong)), "The filter script is longer than 65536 characters @65536\n");
}

// A script of one fault repeated up to the length limit, a fault at every character or two,
// is read in the time of its length (each finding's place was once counted from the start of
// the text): every fault is told where it stands, in UTF-16 units past what comes before it.
struct RepeatedFaultCase {
    const char* Name;
    std::string Piece;
    // The UTF-16 units of the piece, and where in it the fault stands.
    int Units;
    // Offset of the # within one piece, in UTF-16 units from the start of the piece.
    int FaultAt;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by its name;
// without it the struct would be shown as a dump of its bytes.
void PrintTo(const RepeatedFaultCase& c, std::ostream* os) { *os << c.Name; }

class FilterParserRepeatedFaultTest : public testing::TestWithParam<RepeatedFaultCase> {};

TEST_P(FilterParserRepeatedFaultTest, TellsEveryFaultWhereItStands)
{
    const RepeatedFaultCase& c = GetParam();
    // As many whole pieces as fit the limit, counted in UTF-16 units and not in bytes. With 65536
    // units and pieces of 3 units that is 21845 pieces, or 65535 units.
    const int pieces = static_cast<int>(FilterParser::MaxLength) / c.Units;
    const FilterParser::Result result = FilterParser::Parse(Repeat(c.Piece, pieces));
    std::vector<int> offsets;
    // Only the findings about # are collected, because the characters between them may lead to
    // diagnostics of their own.
    for (const FilterDiagnostic& diagnostic : result.Diagnostics)
        if (diagnostic.Message == "Unexpected character '#'")
            offsets.push_back(diagnostic.Offset);
    // Must hold before the loop, which indexes offsets by piece number. It also shows that the
    // list of findings is not cut short at some maximum.
    ASSERT_EQ(offsets.size(), static_cast<std::size_t>(pieces));
    // Piece number n begins at n times Units. With 3 units per piece and the fault at 2, the third
    // piece (n = 2) must report 2 * 3 + 2 = 8.
    for (int piece = 0; piece < pieces; ++piece)
        if (offsets[static_cast<std::size_t>(piece)] != piece * c.Units + c.FaultAt) {
            ADD_FAILURE() << "fault " << piece << " told at " << offsets[static_cast<std::size_t>(piece)];
            // One wrong offset usually shifts all that follow, so the loop stops at the first
            // instead of printing thousands of failures.
            break;
        }
}

// The three pieces differ in how UTF-8 bytes relate to UTF-16 units: # is 1 byte and 1 unit, the
// accented letter 2 bytes and 1 unit, the moon sign 4 bytes and 2 units. An offset counted in
// bytes or in code points would fail at least one of them.
INSTANTIATE_TEST_SUITE_P(
    Limits, FilterParserRepeatedFaultTest,
    testing::Values(RepeatedFaultCase{"UnknownCharacters", "#", 1, 0},
                    RepeatedFaultCase{"AfterAccents", "\u00E9#", 2, 1},
                    RepeatedFaultCase{"AfterCharactersOfTwoUnits", "\U0001F319#", 3, 2}),
    [](const testing::TestParamInfo<RepeatedFaultCase>& info) { return std::string(info.param.Name); });

// An expression nested too deep is refused at the token where it passes the deepest level
// (256 below the root): the token that opens the level beyond it, or, in a chain that grows
// at its root ("a || a || ..."), the operator that makes the chain one level too deep.
struct TooDeepCase {
    const char* Name;
    std::string Script;
    // Expected place of the error. The cases write it as a sum, so that the lengths of the
    // repeated pieces can be followed.
    int Offset;
};

class FilterParserTooDeepTest : public testing::TestWithParam<TooDeepCase> {};

TEST_P(FilterParserTooDeepTest, PointsAtWhereTheLimitIsPassed)
{
    const FilterParser::Result result = FilterParser::Parse(GetParam().Script);
    // The full comparison also demands that the depth error is the only one: once the limit is
    // passed, the rest of the script adds no further errors.
    EXPECT_EQ(Errors(result), "An expression is too long or complex to compile @" +
                                  std::to_string(GetParam().Offset) + "\n");
    EXPECT_FALSE(result.Root);
}

// The sums follow the length of the pieces. "IsDirect(" has 9 characters, so the 257th call begins
// at 256 * 9 = 2304. In the operator chain 4 is the length of "true", 8 that of " || true", and
// the final 1 skips the blank before the operator, which gives 2045. In the member chain the 256th
// dot stands at 3 + 255 * 10 = 2553. Changing SyntaxNode::MaxDepth means working these numbers out
// again, as they are not derived from it.
INSTANTIATE_TEST_SUITE_P(
    Limits, FilterParserTooDeepTest,
    testing::Values(
        // The 257th "(" (offset 256) opens the level beyond the 256th.
        TooDeepCase{"Parentheses", Repeat("(", 300) + "true" + Repeat(")", 300), 256},
        TooDeepCase{"PrefixOperators", Repeat("!", 300) + "true", 256},
        TooDeepCase{"NestedCalls", Repeat("IsDirect(", 300) + "Sun" + Repeat(")", 300), 256 * 9},
        // The 256th "||" makes a chain of 257 levels: "true" and 255 times " || true" before it.
        TooDeepCase{"OperatorChain", "true" + Repeat(" || true", 300), 4 + 255 * 8 + 1},
        TooDeepCase{"MemberChain", "Sun" + Repeat(".Longitude", 300), 3 + 255 * 10},
        // Within 200 parentheses a chain may grow 56 levels: its 56th "||" is one too many.
        TooDeepCase{"ChainWithinParentheses", Repeat("(", 200) + "true" + Repeat(" || true", 100) + Repeat(")", 200),
                    200 + 4 + 55 * 8 + 1}),
    [](const testing::TestParamInfo<TooDeepCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
