/*
 * Builds a syntax tree and a list of diagnostics from the text of a filter script, by recursive
 * descent over the tokens of FilterLexer. Parse checks the text and starts at ParseExpression;
 * control then goes down through ParseConditional, ParseBinary, ParseRange and ParseUnary to
 * ParsePostfix and ParsePrimary, and nested expressions enter again at ParseExpression. The
 * methods share the cursor pos_, which trial readings of types, casts and generic names save and
 * put back when the guess fails. A syntax error is recorded and a Missing node fills the gap, so
 * that parsing goes on, while excessive depth ends it through TooDeep. Positions are byte offsets
 * until Parse sorts the findings and converts them to UTF-16 units.
 */
#include "filter_script/FilterParser.h"

#include <algorithm>
#include <iterator>

#include "base/Errors.h"

namespace orbalt {

namespace {

constexpr std::string_view predefinedTypes[] = {"bool",   "byte",  "char", "decimal", "double", "float",
                                                "int",    "long",  "object", "sbyte", "short",  "string",
                                                "uint",   "ulong", "ushort", "void"};

// Kind and text must both match, so a token of another kind that happens to have the text of a
// type keyword is no predefined type.
bool IsPredefinedType(const FilterToken& token)
{
    return token.Kind == FilterTokenKind::Keyword &&
           std::find(std::begin(predefinedTypes), std::end(predefinedTypes), token.Text) != std::end(predefinedTypes);
}

// Helps TryParseCast decide whether "(Name)" is followed by an operand. The words true, false and
// null are keywords and are not covered here; the cast test admits them through
// CanStartExpression.
bool IsLiteralToken(const FilterToken& token)
{
    return token.Kind == FilterTokenKind::NumericLiteral || token.Kind == FilterTokenKind::StringLiteral ||
           token.Kind == FilterTokenKind::CharacterLiteral || token.Kind == FilterTokenKind::InterpolatedString;
}

// Strict check: truncated sequences, overlong forms, surrogates and values above 0x10FFFF all
// fail. Utf16Offsets relies on it, because it looks at lead bytes alone and never checks what
// follows them.
bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t cp;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            // Lead bytes start at 0xC2 because 0xC0 and 0xC1 could only encode values below 0x80,
            // which belong in one byte. That is why the range check further down has no case for
            // two-byte sequences.
            extra = 1;
            cp = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            extra = 2;
            cp = byte & 0x0F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            extra = 3;
            cp = byte & 0x07;
        } else {
            // A continuation byte with no lead byte before it ends up here, as do 0xC0, 0xC1 and
            // everything from 0xF5 up.
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size())
                return false;
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: for E2 82 AC, cp goes from 0x2 to 0x82 to
            // 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        // The lead byte alone does not settle the range: E0 80 80 would decode to 0, ED A0 80 to
        // the surrogate 0xD800, and F4 can lead to values above 0x10FFFF.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// The number of UTF-16 code units before byte offsets of valid UTF-8 text. Offsets asked in
// ascending order (the findings, once sorted) are counted on from the last one, so that a
// script with a fault at every character costs no more than its length.
class Utf16Offsets {
public:
    explicit Utf16Offsets(std::string_view text) : text_(text) {}

    // Counts a character as soon as its lead byte lies before the offset. For the bytes C3 A9 F0
    // 9F 98 80 78, Of(2) is 1 and Of(6) is 3, since the four-byte character takes a surrogate
    // pair. An offset past the end gives the length of the whole text.
    int Of(std::size_t byteOffset)
    {
        const std::size_t end = std::min(byteOffset, text_.size());
        // A smaller offset than the last one cannot be counted backwards, so counting starts over.
        // The result stays right in any order; only the cost depends on ascending calls.
        if (end < counted_) {
            counted_ = 0;
            units_ = 0;
        }
        for (; counted_ < end; ++counted_) {
            auto byte = static_cast<unsigned char>(text_[counted_]);
            if ((byte & 0xC0) != 0x80)
                units_ += byte >= 0xF0 ? 2 : 1;
        }
        return units_;
    }

private:
    std::string_view text_;
    // Invariant: units_ is the number of UTF-16 units that begin in the first counted_ bytes, so
    // the two must be reset and advanced together.
    std::size_t counted_ = 0;
    int units_ = 0;
};

}  // namespace

// What PeekBinaryOperator finds at the cursor. ParseBinary compares Precedence (higher binds
// tighter), consumes TokenCount tokens and stores Text in the node.
struct FilterParser::BinaryOperator {
    SyntaxKind Kind;
    int Precedence;
    // More than one for the right shifts, whose ">" characters arrive as separate tokens: 2 for
    // ">>" and 3 for ">>>".
    std::size_t TokenCount;
    bool RightAssociative;
    std::string Text;
};

// Counts parser calls in progress, not levels of the tree. Make can only check depth once a node
// is finished, and a long run of "(" finishes none before its innermost operand, so this count is
// what bounds the stack there.
FilterParser::RecursionGuard::RecursionGuard(FilterParser& parser) : parser_(parser)
{
    // Every level of nesting takes a few nested calls; beyond this many the tree would be
    // refused anyway.
    if (++parser_.recursion_ > 4 * SyntaxNode::MaxDepth)
        throw TooDeep{parser_.Current().Start};
}

// LambdaParentheses reads the member tokens_, not the parameter, which has been moved from by
// then. Members are initialised in the order of their declaration, so tokens_ must be declared
// before lambdaParentheses_.
FilterParser::FilterParser(std::string_view text, std::vector<FilterToken> tokens)
    : text_(text), tokens_(std::move(tokens)), lambdaParentheses_(LambdaParentheses(tokens_))
{
}

// Throws FormatError for invalid UTF-8; other faults come back as diagnostics. Root stays null
// when the text is too long or nested too deeply, but a script with syntax errors still gets a
// tree, with Missing nodes in it. A caller must therefore look at the diagnostics and not only at
// Root.
FilterParser::Result FilterParser::Parse(std::string_view text)
{
    if (!IsValidUtf8(text))
        throw FormatError("The filter script is not valid UTF-8 text.");
    Result result;
    // The limit counts UTF-16 units, not bytes, so a text of MaxLength two-byte characters passes
    // although it has twice as many bytes. The check stands before the lexer, which thus never
    // runs on a text beyond the limit.
    if (static_cast<std::size_t>(Utf16Offsets(text).Of(text.size())) > MaxLength) {
        result.Diagnostics.push_back({FilterDiagnosticSeverity::Error,
                                      "The filter script is longer than " + std::to_string(MaxLength) + " characters",
                                      static_cast<int>(MaxLength)});
        return result;
    }

    FilterLexer lexer(text);
    std::vector<FilterToken> tokens = lexer.Tokenize();
    FilterParser parser(text, std::move(tokens));
    // The lexer's findings go in ahead of the parser's own, so the stable sort below keeps them
    // first where positions are equal. Their number, taken next, marks where the parser's own
    // begin.
    parser.findings_ = lexer.Findings();
    const std::size_t lexerFindings = parser.findings_.size();
    try {
        NodePtr root = parser.ParseExpression();
        const FilterToken& rest = parser.Current();
        if (rest.Kind != FilterTokenKind::EndOfFile) {
            // A leftover token is reported only if the parser has not already complained at that
            // place. "a )" gives one "Unexpected token", while in "a + )" ParsePrimary has
            // reported the ")" without consuming it, and a second message would say the same
            // again. Lexer findings at that position do not count.
            bool reported = std::any_of(parser.findings_.begin() + static_cast<std::ptrdiff_t>(lexerFindings),
                                        parser.findings_.end(),
                                        [&](const FilterLexer::Finding& f) { return f.Position == rest.Start; });
            if (!reported)
                parser.Report(rest.Start, "Unexpected token '" + std::string(rest.Text) + "'");
        }
        result.Root = std::move(root);
    } catch (const TooDeep& tooDeep) {
        // Root has not been assigned when this is reached, so the partial tree is lost, but the
        // findings gathered up to then are kept and returned with this one.
        parser.Report(tooDeep.Position, "An expression is too long or complex to compile");
    }

    // Ascending order serves the reader of the diagnostics and also lets Utf16Offsets convert all
    // positions in one pass over the text.
    std::stable_sort(parser.findings_.begin(), parser.findings_.end(),
                     [](const FilterLexer::Finding& a, const FilterLexer::Finding& b) { return a.Position < b.Position; });
    Utf16Offsets offsets(text);
    for (const FilterLexer::Finding& finding : parser.findings_)
        result.Diagnostics.push_back(
            {finding.IsWarning ? FilterDiagnosticSeverity::Warning : FilterDiagnosticSeverity::Error, finding.Message,
             offsets.Of(static_cast<std::size_t>(finding.Position))});
    return result;
}

// Looking past the end yields the last token again, so callers may peek ahead without a bounds
// check. The token list must not be empty, or size() - 1 would wrap around.
const FilterToken& FilterParser::Peek(std::size_t ahead) const
{
    return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)];
}

// True when no gap lies between the two tokens. This is what tells the shift ">>" from two
// separate ">" signs.
bool FilterParser::Adjacent(std::size_t first) const { return Peek(first).End == Peek(first + 1).Start; }

// The false marks the finding as an error rather than a warning. The position is a byte offset,
// which Parse converts at the end.
void FilterParser::Report(int position, std::string message) { findings_.push_back({false, std::move(message), position}); }

// Returns the end offset of the consumed token. On a mismatch it reports the message, leaves the
// cursor where it is and returns -1, which no real offset equals, so callers test for >= 0 and
// otherwise keep the end they have.
int FilterParser::Expect(std::string_view text, const char* message)
{
    if (At(text))
        return Consume().End;
    Report(Current().Start, message);
    return -1;
}

// Must be called at the nesting level where the node will stand, with its parts already built
// through Child, since the depth check adds level_ to the height of the node.
FilterParser::NodePtr FilterParser::Make(SyntaxKind kind, int start, int end, NodeList children, std::string text,
                                         FilterValue value)
{
    auto node = std::make_unique<const SyntaxNode>(kind, start, end, std::move(children), std::move(text),
                                                   std::move(value));
    // The lowest descendant stands at level_ + Depth() - 1: a node of depth 3 at level 5 reaches
    // down to level 7. Both parts are needed, because a long operator chain grows in height while
    // level_ stays the same.
    if (node->Depth() + level_ - 1 > SyntaxNode::MaxDepth)
        throw TooDeep{PlaceBeyondLimit(*node)};
    return node;
}

// Finds where to report excessive depth: the first token after the deepest direct child, which is
// where the tree grew too tall. For "a + b + c" the deepest child is "a + b", ending at offset 5,
// so the place is the second "+" at offset 6. A node without children gives its own start.
int FilterParser::PlaceBeyondLimit(const SyntaxNode& node) const
{
    const SyntaxNode* deepest = nullptr;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const SyntaxNode* child = node.Child(i);
        // Children can be null, as an open end of a range is. The strict comparison keeps the
        // leftmost of equally deep children.
        if (child && (!deepest || child->Depth() > deepest->Depth()))
            deepest = child;
    }
    if (!deepest)
        return node.Start();
    // The binary search needs the tokens in ascending order of Start, which is their order in the
    // text.
    const auto after = std::lower_bound(tokens_.begin(), tokens_.end(), deepest->End(),
                                        [](const FilterToken& token, int offset) { return token.Start < offset; });
    return after == tokens_.end() ? deepest->End() : after->Start;
}

// Stands in for a part that is absent, as a name of zero width at the current token. Callers
// report the fault before they ask for it, and they get a real node, so code that goes on to use
// Start() or End() needs no null check.
FilterParser::NodePtr FilterParser::Missing()
{
    return Make(SyntaxKind::IdentifierName, Current().Start, Current().Start);
}

// expression: conditional, or an assignment (right-associative) of one.
FilterParser::NodePtr FilterParser::ParseExpression()
{
    RecursionGuard guard(*this);
    NodePtr left = ParseConditional();
    SyntaxKind kind;
    std::size_t tokenCount;
    // The kind of the left side is not looked at, so "1 = 2" parses as an assignment as well.
    if (!PeekAssignmentOperator(kind, tokenCount))
        return left;
    std::string op;
    // Joins the pieces of an operator split over several tokens: ">" and ">=" become ">>=".
    for (std::size_t i = 0; i < tokenCount; ++i)
        op += Consume().Text;
    // Going back to ParseExpression makes the operator right-associative: "a = b = c" becomes a =
    // (b = c).
    NodePtr right = Child([this] { return ParseExpression(); });
    const int start = left->Start();
    const int end = right->End();
    NodeList children;
    children.push_back(std::move(left));
    children.push_back(std::move(right));
    return Make(kind, start, end, std::move(children), std::move(op));
}

// Only looks and consumes nothing. When it returns false, kind and tokenCount are left unset and
// must not be read.
bool FilterParser::PeekAssignmentOperator(SyntaxKind& kind, std::size_t& tokenCount) const
{
    // Tokens are compared as a whole, so the order of the entries does not matter. The backslash
    // in the last one keeps its characters from being read as the trigraph for "#".
    static constexpr std::pair<std::string_view, SyntaxKind> assignments[] = {
        {"=", SyntaxKind::SimpleAssignmentExpression},     {"+=", SyntaxKind::AddAssignmentExpression},
        {"-=", SyntaxKind::SubtractAssignmentExpression},  {"*=", SyntaxKind::MultiplyAssignmentExpression},
        {"/=", SyntaxKind::DivideAssignmentExpression},    {"%=", SyntaxKind::ModuloAssignmentExpression},
        {"&=", SyntaxKind::AndAssignmentExpression},       {"|=", SyntaxKind::OrAssignmentExpression},
        {"^=", SyntaxKind::ExclusiveOrAssignmentExpression}, {"<<=", SyntaxKind::LeftShiftAssignmentExpression},
        {"?\?=", SyntaxKind::CoalesceAssignmentExpression},
    };
    const FilterToken& token = Current();
    if (token.Kind != FilterTokenKind::Punctuation)
        return false;
    for (const auto& [text, assignmentKind] : assignments) {
        if (token.Text == text) {
            kind = assignmentKind;
            tokenCount = 1;
            return true;
        }
    }
    // ">>=" and ">>>=" arrive as ">" tokens followed by ">=", written without a gap.
    if (token.Is(">")) {
        // A ">=" by itself is a comparison; it belongs to an assignment only when a ">" touches it
        // from the left.
        if (Peek(1).Is(">=") && Adjacent(0)) {
            kind = SyntaxKind::RightShiftAssignmentExpression;
            tokenCount = 2;
            return true;
        }
        if (Peek(1).Is(">") && Adjacent(0) && Peek(2).Is(">=") && Adjacent(1)) {
            kind = SyntaxKind::UnsignedRightShiftAssignmentExpression;
            tokenCount = 3;
            return true;
        }
    }
    return false;
}

// Both branches are full expressions, so "a ? b : c ? d : e" nests to the right as a ? b : (c ? d
// : e). Without a "?" the condition is returned as it is, with no node around it.
FilterParser::NodePtr FilterParser::ParseConditional()
{
    NodePtr condition = ParseBinary(1);
    if (!At("?"))
        return condition;
    Consume();
    NodePtr whenTrue = Child([this] { return ParseExpression(); });
    // When the ":" is absent, no second branch is read: Expect has already reported the place, and
    // another attempt would add a further message about the same fault.
    NodePtr whenFalse =
        Expect(":", "Syntax error, ':' expected") >= 0 ? Child([this] { return ParseExpression(); }) : Missing();
    const int start = condition->Start();
    const int end = std::max(whenFalse->End(), whenTrue->End());
    NodeList children;
    children.push_back(std::move(condition));
    children.push_back(std::move(whenTrue));
    children.push_back(std::move(whenFalse));
    return Make(SyntaxKind::ConditionalExpression, start, end, std::move(children));
}

// Only looks and consumes nothing; op is filled in only when the result is true. ParseBinary
// compares the precedence before it takes the tokens, so an operator that binds too weakly stays
// for an outer call.
bool FilterParser::PeekBinaryOperator(BinaryOperator& op) const
{
    struct Entry {
        std::string_view Text;
        SyntaxKind Kind;
        int Precedence;
    };
    // A higher number binds tighter. ">" and the right shifts are not in the table because their
    // tokens must be counted first, which happens below with the same levels, 8 and 9.
    static constexpr Entry operators[] = {
        {"??", SyntaxKind::CoalesceExpression, 1},
        {"||", SyntaxKind::LogicalOrExpression, 2},
        {"&&", SyntaxKind::LogicalAndExpression, 3},
        {"|", SyntaxKind::BitwiseOrExpression, 4},
        {"^", SyntaxKind::ExclusiveOrExpression, 5},
        {"&", SyntaxKind::BitwiseAndExpression, 6},
        {"==", SyntaxKind::EqualsExpression, 7},
        {"!=", SyntaxKind::NotEqualsExpression, 7},
        {"<", SyntaxKind::LessThanExpression, 8},
        {"<=", SyntaxKind::LessThanOrEqualExpression, 8},
        {">=", SyntaxKind::GreaterThanOrEqualExpression, 8},
        {"is", SyntaxKind::IsExpression, 8},
        {"as", SyntaxKind::AsExpression, 8},
        {"<<", SyntaxKind::LeftShiftExpression, 9},
        {"+", SyntaxKind::AddExpression, 10},
        {"-", SyntaxKind::SubtractExpression, 10},
        {"*", SyntaxKind::MultiplyExpression, 11},
        {"/", SyntaxKind::DivideExpression, 11},
        {"%", SyntaxKind::ModuloExpression, 11},
    };
    const FilterToken& token = Current();
    if (token.Kind != FilterTokenKind::Punctuation && token.Kind != FilterTokenKind::Keyword)
        return false;
    for (const Entry& entry : operators) {
        if (token.Is(entry.Text)) {
            op = {entry.Kind, entry.Precedence, 1, entry.Kind == SyntaxKind::CoalesceExpression,
                  std::string(entry.Text)};
            return true;
        }
    }
    if (!token.Is(">"))
        return false;
    // ">", ">>" and ">>>" arrive as ">" tokens written without a gap.
    std::size_t count = 1;
    // For ">>" written without a gap the count reaches 2; for "> >" it stays at 1, and the second
    // ">" is left as an unexpected operand.
    while (count < 3 && Peek(count).Is(">") && Adjacent(count - 1))
        ++count;
    // ">>=" arrives as ">" and ">=", so the count is 1 with a ">=" touching it. Taking the ">" as
    // a comparison here would keep ParseExpression from ever seeing the assignment.
    if (count < 3 && Peek(count).Is(">=") && Adjacent(count - 1))
        return false;  // a shift assignment
    static constexpr SyntaxKind kinds[] = {SyntaxKind::GreaterThanExpression, SyntaxKind::RightShiftExpression,
                                           SyntaxKind::UnsignedRightShiftExpression};
    op = {kinds[count - 1], count == 1 ? 8 : 9, count, false, std::string(count, '>')};
    return true;
}

// Binary operators from ?? (lowest) to the multiplicative ones, by precedence climbing.
FilterParser::NodePtr FilterParser::ParseBinary(int minPrecedence)
{
    RecursionGuard guard(*this);
    NodePtr left = ParseRange();
    BinaryOperator op;
    // Each round wraps what has been read so far as the left operand of the next operator, so
    // equal levels group to the left. In "a - b - c" the right operand is read with minimum 11,
    // stops before the second "-" of level 10, and the loop then builds (a - b) - c.
    while (PeekBinaryOperator(op) && op.Precedence >= minPrecedence) {
        for (std::size_t i = 0; i < op.TokenCount; ++i)
            Consume();
        SyntaxKind kind = op.Kind;
        // The right operand is a child; the left one stays where the chain stands.
        NodePtr right = Child([&]() -> NodePtr {
            if (kind == SyntaxKind::IsExpression) {
                // "x is T" is first tried as a plain type test. "not", or a type followed by an
                // identifier as in "x is T t" or "x is A or B", makes it a pattern, which is read
                // again from the start. Going back by pos_ alone is enough, because TryParseType
                // records no findings.
                const std::size_t save = pos_;
                // Nullable types are not tried here, so that in "x is T ? a : b" the "?" is left
                // for ParseConditional.
                NodePtr type = TryParseType(false);
                const bool combinator = type && type->Kind() == SyntaxKind::IdentifierName && type->Text() == "not";
                if (type && !combinator && !(Current().Kind == FilterTokenKind::Identifier))
                    return type;
                pos_ = save;
                kind = SyntaxKind::IsPatternExpression;
                return ParsePattern();
            }
            if (kind == SyntaxKind::AsExpression)
                return ParseTypeOrReport();
            // The same level is admitted on the right only for a right-associative operator; the
            // others ask for one level more.
            return ParseBinary(op.RightAssociative ? op.Precedence : op.Precedence + 1);
        });
        const int start = left->Start();
        // A pattern node can end before its last token, because ParsePattern drops designations
        // and returns only the last part of a combination. In "x is T t" the type ends at offset 6
        // and "t" at 8, so the end of the last consumed token is taken into account.
        const int end = std::max(right->End(), pos_ > 0 ? tokens_[pos_ - 1].End : 0);
        NodeList children;
        children.push_back(std::move(left));
        children.push_back(std::move(right));
        left = Make(kind, start, end, std::move(children), op.Text);
    }
    return left;
}

// A pattern after "is": only its extent matters, an is-pattern is refused as a whole.
FilterParser::NodePtr FilterParser::ParsePattern()
{
    RecursionGuard guard(*this);
    NodePtr pattern;
    // "not", "and" and "or" arrive as identifiers, not keywords, so they are recognised by their
    // text.
    if (Current().Kind == FilterTokenKind::Identifier && Current().Text == "not") {
        Consume();
        pattern = Child([this] { return ParsePattern(); });
    } else if (At("<") || At("<=") || At(">") || At(">=")) {
        Consume();
        // Level 9 takes shifts, sums and products but stops before comparisons and logical
        // operators. In "x is > 3 && y" the pattern ends after the 3, and "&& y" belongs to the
        // outer expression.
        pattern = ParseBinary(9);
    } else {
        const std::size_t save = pos_;
        pattern = TryParseType(false);
        // A type followed by a further name declares a variable. "and" and "or" are excepted
        // because they join patterns, and they are handled by the loop below.
        if (pattern && Current().Kind == FilterTokenKind::Identifier && Current().Text != "and" &&
            Current().Text != "or") {
            Consume();  // the designation of a declaration pattern
        } else {
            pos_ = save;  // a constant or type pattern, which parses as an expression
            pattern = ParseBinary(9);
        }
    }
    while (Current().Kind == FilterTokenKind::Identifier && (Current().Text == "and" || Current().Text == "or")) {
        Consume();
        // The earlier part is overwritten, not combined, so the returned node covers the last part
        // only; ParseBinary stretches the extent of the whole expression.
        pattern = Child([this] { return ParsePattern(); });
    }
    return pattern;
}

// Either end may be left out, and its child is then a null pointer, so code that walks a
// RangeExpression must check for null. Without ".." this simply passes on the unary expression.
FilterParser::NodePtr FilterParser::ParseRange()
{
    NodePtr left;
    if (!At(".."))
        left = ParseUnary();
    if (!At(".."))
        return left;
    const FilterToken& dots = Consume();
    // In "a[1..]" the "]" cannot start an expression, so the range stays open instead of causing
    // an error.
    NodePtr right = CanStartExpression(Current()) ? Child([this] { return ParseUnary(); }) : nullptr;
    const int start = left ? left->Start() : dots.Start;
    const int end = right ? right->End() : dots.End;
    NodeList children;
    children.push_back(std::move(left));
    children.push_back(std::move(right));
    return Make(SyntaxKind::RangeExpression, start, end, std::move(children), "..");
}

// The operand is again a unary expression, so prefixes stack up from the right, and postfix parts
// bind tighter than prefixes: "-a.b" negates the member access a.b.
FilterParser::NodePtr FilterParser::ParseUnary()
{
    RecursionGuard guard(*this);
    static constexpr std::pair<std::string_view, SyntaxKind> prefixOperators[] = {
        {"+", SyntaxKind::UnaryPlusExpression},      {"-", SyntaxKind::UnaryMinusExpression},
        {"!", SyntaxKind::LogicalNotExpression},     {"~", SyntaxKind::BitwiseNotExpression},
        {"++", SyntaxKind::PreIncrementExpression},  {"--", SyntaxKind::PreDecrementExpression},
        {"&", SyntaxKind::AddressOfExpression},      {"*", SyntaxKind::PointerIndirectionExpression},
        {"^", SyntaxKind::IndexExpression},
    };
    const FilterToken& token = Current();
    if (token.Kind == FilterTokenKind::Punctuation) {
        for (const auto& [text, kind] : prefixOperators) {
            if (token.Text == text) {
                const int start = token.Start;
                Consume();
                NodePtr operand = Child([this] { return ParseUnary(); });
                const int end = operand->End();
                NodeList children;
                children.push_back(std::move(operand));
                return Make(kind, start, end, std::move(children), std::string(text));
            }
        }
        if (token.Is("(")) {
            // A cast is tried before an ordinary parenthesis. When it fails, the cursor is back at
            // the "(" and ParsePrimary reads the same tokens again.
            if (NodePtr cast = TryParseCast())
                return cast;
        }
    }
    return ParsePostfix(ParsePrimary());
}

// "(T)x" is a cast when T parses as a type and what follows can only be its operand; the
// rules are those of C#, so "(Sun) - 1" stays a subtraction.
FilterParser::NodePtr FilterParser::TryParseCast()
{
    // Returns null with the cursor at the "(" when this is no cast. The trial reading of the type
    // records no findings, so a failed attempt leaves no trace.
    const std::size_t save = pos_;
    const int start = Consume().Start;
    NodePtr type = Child([this] { return TryParseType(true); });
    if (!type || !At(")")) {
        pos_ = save;
        return nullptr;
    }
    Consume();
    const FilterToken& next = Current();
    bool isCast;
    if (type->Kind() == SyntaxKind::PredefinedType || type->Kind() == SyntaxKind::NullableType ||
        type->Kind() == SyntaxKind::ArrayType || type->Kind() == SyntaxKind::PointerType) {
        // Such a type cannot be a value in parentheses, so any start of an operand decides for a
        // cast: "(int)-1" is one. A ".." is left to ParseRange.
        isCast = CanStartExpression(next) && !next.Is("..");
    } else {
        // A plain name in parentheses may also be a value, so signs that could be binary
        // operators, such as "-", "+", "*" and "&", do not count as the start of an operand here.
        isCast = next.Kind == FilterTokenKind::Identifier || IsLiteralToken(next) || next.Is("(") || next.Is("~") ||
                 next.Is("!") ||
                 (next.Kind == FilterTokenKind::Keyword && !next.Is("is") && !next.Is("as") && CanStartExpression(next));
    }
    if (!isCast) {
        pos_ = save;
        return nullptr;
    }
    // The operand is a unary expression only, so "(T)a + b" means ((T)a) + b.
    NodePtr operand = Child([this] { return ParseUnary(); });
    const int end = operand->End();
    NodeList children;
    children.push_back(std::move(type));
    children.push_back(std::move(operand));
    return Make(SyntaxKind::CastExpression, start, end, std::move(children));
}

// Each round makes the expression read so far the first child of a new node, so "a.b(c)[0]"
// becomes an element access on a call on a member access, and they all start at the same offset.
FilterParser::NodePtr FilterParser::ParsePostfix(NodePtr expression)
{
    RecursionGuard guard(*this);
    for (;;) {
        const FilterToken& token = Current();
        const int start = expression->Start();
        NodeList children;
        if (token.Is(".") || token.Is("->")) {
            const SyntaxKind kind =
                token.Is(".") ? SyntaxKind::SimpleMemberAccessExpression : SyntaxKind::PointerMemberAccessExpression;
            const int dotEnd = Consume().End;
            NodePtr name = Child([this] { return ParseSimpleName(); });
            const int end = std::max(name->End(), dotEnd);
            std::string member = name->Text();
            children.push_back(std::move(expression));
            children.push_back(std::move(name));
            expression = Make(kind, start, end, std::move(children), std::move(member));
        } else if (token.Is("(") || token.Is("[")) {
            const bool call = token.Is("(");
            // The callee is kept as written in the script, gaps included: "Math . Abs(x)" gives
            // "Math . Abs". It must be copied before the expression is moved into the children.
            std::string callee(text_.substr(static_cast<std::size_t>(start),
                                            static_cast<std::size_t>(expression->End() - start)));
            int end = 0;
            NodeList arguments = call ? ParseArguments(")", ") expected", end) : ParseArguments("]", "] expected", end);
            children.push_back(std::move(expression));
            std::move(arguments.begin(), arguments.end(), std::back_inserter(children));
            expression = Make(call ? SyntaxKind::InvocationExpression : SyntaxKind::ElementAccessExpression, start, end,
                              std::move(children), call ? std::move(callee) : std::string());
        } else if (token.Is("++") || token.Is("--") || token.Is("!")) {
            const SyntaxKind kind = token.Is("++")   ? SyntaxKind::PostIncrementExpression
                                    : token.Is("--") ? SyntaxKind::PostDecrementExpression
                                                     : SyntaxKind::SuppressNullableWarningExpression;
            std::string op(token.Text);
            const int end = Consume().End;
            children.push_back(std::move(expression));
            expression = Make(kind, start, end, std::move(children), std::move(op));
        } else if (token.Is("?") && Peek(1).Is(".")) {
            Consume();
            const int dotStart = Consume().Start;
            // In "a?.b.c(d)" everything after the "?" hangs below the conditional access as one
            // operand. The inner ParsePostfix starts from the member binding and takes the rest of
            // the chain, so this branch returns instead of going round the loop again.
            NodePtr whenNotNull = Child([&, dotStart] {
                NodePtr name = Child([this] { return ParseSimpleName(); });
                std::string member = name->Text();
                const int nameEnd = std::max(name->End(), dotStart + 1);
                NodeList bindingChildren;
                bindingChildren.push_back(std::move(name));
                return ParsePostfix(Make(SyntaxKind::MemberBindingExpression, dotStart, nameEnd,
                                         std::move(bindingChildren), std::move(member)));
            });
            const int end = whenNotNull->End();
            children.push_back(std::move(expression));
            children.push_back(std::move(whenNotNull));
            return Make(SyntaxKind::ConditionalAccessExpression, start, end, std::move(children));
        } else {
            return expression;
        }
    }
}

// Call it with the cursor on the opening bracket. end is output only: it moves from that bracket
// over the arguments to the closing one, and stays at the last argument when the closing one is
// absent, which is reported. Empty brackets give an empty list without a report.
FilterParser::NodeList FilterParser::ParseArguments(std::string_view close, const char* message, int& end)
{
    end = Consume().End;  // the opening bracket
    NodeList arguments;
    if (At(close)) {
        end = Consume().End;
        return arguments;
    }
    for (;;) {
        // Names and ref, out or in are allowed and play no part.
        if (Current().Kind == FilterTokenKind::Identifier && Peek(1).Is(":")) {
            Consume();
            Consume();
        }
        if (At("ref") || At("out") || At("in"))
            Consume();
        // After a trailing comma, as in "f(a,)", ParseExpression reports the ")" and yields a
        // Missing node, so the list then has two entries.
        arguments.push_back(Child([this] { return ParseExpression(); }));
        end = std::max(end, arguments.back()->End());
        if (At(",")) {
            Consume();
            continue;
        }
        const int closeEnd = Expect(close, message);
        if (closeEnd >= 0)
            end = closeEnd;
        return arguments;
    }
}

FilterParser::NodePtr FilterParser::ParsePrimary()
{
    const FilterToken& token = Current();
    switch (token.Kind) {
    case FilterTokenKind::NumericLiteral:
        Consume();
        return Make(SyntaxKind::NumericLiteralExpression, token.Start, token.End, {}, std::string(token.Text),
                    token.Value);
    case FilterTokenKind::StringLiteral:
        Consume();
        // A string node carries the token's ValueText as its text and no separate value, whereas
        // numbers and characters keep the token's text and have their value beside it.
        return Make(SyntaxKind::StringLiteralExpression, token.Start, token.End, {}, token.ValueText);
    case FilterTokenKind::CharacterLiteral:
        Consume();
        return Make(SyntaxKind::CharacterLiteralExpression, token.Start, token.End, {}, std::string(token.Text),
                    token.Value);
    case FilterTokenKind::InterpolatedString:
        Consume();
        // Only the extent of an interpolated string goes into the tree, without text, value or
        // children.
        return Make(SyntaxKind::InterpolatedStringExpression, token.Start, token.End);
    case FilterTokenKind::Identifier:
        if (Peek(1).Is("=>"))
            return ParseLambda();
        return ParseSimpleName();
    case FilterTokenKind::Keyword:
        return ParseKeywordPrimary();
    case FilterTokenKind::Punctuation:
        if (token.Is("("))
            return IsParenthesizedLambda() ? ParseLambda() : ParseParenthesized();
        // The token is not consumed, so that an enclosing list or parenthesis can still match it,
        // and Parse can see that this place has been reported.
        Report(token.Start, "Invalid expression term '" + std::string(token.Text) + "'");
        return Missing();
    case FilterTokenKind::EndOfFile:
        break;
    }
    Report(token.Start, "Expected expression");
    return Missing();
}

FilterParser::NodePtr FilterParser::ParseKeywordPrimary()
{
    const FilterToken& token = Current();
    const int start = token.Start;
    const auto leaf = [&](SyntaxKind kind, FilterValue value = {}) {
        const FilterToken& keyword = Consume();
        return Make(kind, keyword.Start, keyword.End, {}, std::string(keyword.Text), std::move(value));
    };
    // keyword ( type-or-expression ): typeof, sizeof, default, checked, unchecked.
    const auto parenthesized = [&](SyntaxKind kind, bool isType) {
        int end = Consume().End;
        NodeList children;
        if (Expect("(", "Syntax error, '(' expected") >= 0) {
            children.push_back(Child([&] { return isType ? ParseTypeOrReport() : ParseExpression(); }));
            end = children.back()->End();
            const int closeEnd = Expect(")", ") expected");
            if (closeEnd >= 0)
                end = closeEnd;
        }
        return Make(kind, start, end, std::move(children));
    };

    if (token.Is("true"))
        return leaf(SyntaxKind::TrueLiteralExpression, true);
    if (token.Is("false"))
        return leaf(SyntaxKind::FalseLiteralExpression, false);
    if (token.Is("null"))
        return leaf(SyntaxKind::NullLiteralExpression);
    if (token.Is("default"))
        return Peek(1).Is("(") ? parenthesized(SyntaxKind::DefaultExpression, true)
                               : leaf(SyntaxKind::DefaultLiteralExpression);
    if (token.Is("this"))
        return leaf(SyntaxKind::ThisExpression);
    if (token.Is("base"))
        return leaf(SyntaxKind::BaseExpression);
    if (token.Is("typeof"))
        return parenthesized(SyntaxKind::TypeOfExpression, true);
    if (token.Is("sizeof"))
        return parenthesized(SyntaxKind::SizeOfExpression, true);
    if (token.Is("checked"))
        return parenthesized(SyntaxKind::CheckedExpression, false);
    if (token.Is("unchecked"))
        return parenthesized(SyntaxKind::UncheckedExpression, false);
    // A type keyword is accepted where a value is expected, so that ParsePostfix can go on from
    // it, as in "int.MaxValue".
    if (IsPredefinedType(token))
        return leaf(SyntaxKind::PredefinedType);
    // "new T(...)" has the type as its first child and the arguments after it; "new(...)" has
    // arguments only, and the node kind tells the two apart. The argument list is required in both
    // forms.
    if (token.Is("new")) {
        int end = Consume().End;
        NodeList children;
        SyntaxKind kind = SyntaxKind::ImplicitObjectCreationExpression;
        if (!At("(")) {
            kind = SyntaxKind::ObjectCreationExpression;
            children.push_back(Child([this] { return ParseTypeOrReport(); }));
            end = std::max(end, children.back()->End());
        }
        if (At("(")) {
            NodeList arguments = ParseArguments(")", ") expected", end);
            std::move(arguments.begin(), arguments.end(), std::back_inserter(children));
        } else {
            Report(Current().Start, "Syntax error, '(' expected");
        }
        return Make(kind, start, end, std::move(children));
    }
    Report(token.Start, "Invalid expression term '" + std::string(token.Text) + "'");
    // "is" and "as" stay in place because they are binary operators: ParseBinary goes on with the
    // Missing node as their left operand. Any other keyword that reaches this point is skipped.
    if (!token.Is("is") && !token.Is("as"))
        Consume();
    return Missing();
}

FilterParser::NodePtr FilterParser::ParseParenthesized()
{
    const int start = Consume().Start;
    const auto elementName = [this] {
        if (Current().Kind == FilterTokenKind::Identifier && Peek(1).Is(":")) {
            Consume();
            Consume();
            return true;
        }
        return false;
    };
    // A name before the first element makes even a single element a tuple: "(a: 1)" is one and
    // "(a)" is not. The names themselves are dropped from the tree.
    const bool named = elementName();
    NodeList children;
    children.push_back(Child([this] { return ParseExpression(); }));
    const bool tuple = named || At(",");
    while (At(",")) {
        Consume();
        // The result is not needed here, as the comma has already settled that this is a tuple.
        elementName();
        children.push_back(Child([this] { return ParseExpression(); }));
    }
    const int closeEnd = Expect(")", ") expected");
    const int end = closeEnd >= 0 ? closeEnd : children.back()->End();
    return Make(tuple ? SyntaxKind::TupleExpression : SyntaxKind::ParenthesizedExpression, start, end,
                std::move(children));
}

// The answer was worked out once for every token in the constructor; it has a meaning only while
// the cursor is at a "(".
bool FilterParser::IsParenthesizedLambda() const { return lambdaParentheses_[pos_]; }

// Gives one flag per token, true only for a "(" that opens a lambda's parameter list. In "(a, b)
// => a + (c)" the flag at index 0 is set, because "=>" follows its ")", and the one at index 8 is
// not.
std::vector<bool> FilterParser::LambdaParentheses(const std::vector<FilterToken>& tokens)
{
    // A parameter list holds names, types, modifiers and commas; anything else means that no
    // "(" still open there starts a lambda. One pass decides every "(": the open ones are on a
    // stack, and those below `undecided` have met such a token, which ends the look-ahead early
    // for ordinary parentheses without looking at any token twice.
    const auto inParameterList = [](const FilterToken& token) {
        return token.Kind == FilterTokenKind::Identifier || IsPredefinedType(token) || token.Is("ref") ||
               token.Is("out") || token.Is("in") || token.Is("params") || token.Is("this") || token.Is(",") ||
               token.Is("<") || token.Is(">") || token.Is("[") || token.Is("]") || token.Is("?") ||
               token.Is("*") || token.Is(".");
    };
    std::vector<bool> lambda(tokens.size(), false);
    std::vector<std::size_t> open;
    // The number of entries at the bottom of the stack already ruled out; it must not exceed
    // open.size().
    std::size_t undecided = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const FilterToken& token = tokens[i];
        if (token.Kind == FilterTokenKind::EndOfFile)
            break;
        if (token.Is("(")) {
            open.push_back(i);
        } else if (token.Is(")")) {
            if (open.empty())
                continue;
            // Entries at or below the limit keep their false flag even if "=>" follows: in "(a +
            // b) => c" the "+" has ruled the parenthesis out.
            if (open.size() > undecided)
                lambda[open.back()] = i + 1 < tokens.size() && tokens[i + 1].Is("=>");
            open.pop_back();
            // Without this the limit would outlive the parenthesis that caused it. In "g(1), (a)
            // => a" the 1 sets it to 1, and the later "(" would then be taken as ruled out too.
            undecided = std::min(undecided, open.size());
        } else if (!inParameterList(token)) {
            undecided = open.size();
        }
    }
    return lambda;
}

FilterParser::NodePtr FilterParser::ParseLambda()
{
    // The cursor must be at a name followed by "=>" or at a "(" that LambdaParentheses has marked.
    // The body is the last child in both forms; a parenthesised parameter list is skipped and
    // leaves no children.
    const int start = Current().Start;
    NodeList children;
    SyntaxKind kind = SyntaxKind::SimpleLambdaExpression;
    if (Current().Kind == FilterTokenKind::Identifier) {
        const FilterToken& parameter = Consume();
        // The leaf is made inside Child, though nothing is parsed there, so that Make checks its
        // depth at the level of a child.
        children.push_back(Child([&] {
            return Make(SyntaxKind::IdentifierName, parameter.Start, parameter.End, {}, parameter.ValueText);
        }));
    } else {
        kind = SyntaxKind::ParenthesizedLambdaExpression;
        int depth = 0;
        // The closing parenthesis is known to exist, since the flag is set only on reaching it, so
        // the loop cannot run past the end of the tokens.
        do {
            if (At("("))
                ++depth;
            else if (At(")"))
                --depth;
            Consume();
        } while (depth > 0);
    }
    Consume();  // =>
    children.push_back(Child([this] { return ParseExpression(); }));
    const int end = children.back()->End();
    return Make(kind, start, end, std::move(children));
}

// A name in an expression: an identifier, or a generic name when what follows its type
// argument list shows that it is one (the C# rule), so that "a < b" stays a comparison.
FilterParser::NodePtr FilterParser::ParseSimpleName()
{
    if (Current().Kind != FilterTokenKind::Identifier) {
        Report(Current().Start, "Identifier expected");
        return Missing();
    }
    const FilterToken& identifier = Consume();
    if (At("<")) {
        const std::size_t save = pos_;
        NodeList arguments;
        int end = 0;
        // "a < b" fails here for want of a ">". "a < b > c" gets through but is followed by a
        // name, which is not among the followers, so it is read as comparisons; "F<A>(x)" is a
        // generic name.
        if (TryParseTypeArguments(arguments, end)) {
            const FilterToken& next = Current();
            static constexpr std::string_view followers[] = {"(",  ")", "]",  "}",  ":", ";", ",", ".",
                                                             "?",  "==", "!=", "|", "^", "&&", "||", "&", "["};
            bool generic = next.Kind == FilterTokenKind::EndOfFile;
            for (std::string_view follower : followers)
                generic = generic || next.Is(follower);
            if (generic)
                return Make(SyntaxKind::GenericName, identifier.Start, end, std::move(arguments), identifier.ValueText);
        }
        // Back to the "<", so that ParseBinary can take it as an operator. The type arguments read
        // on trial are dropped.
        pos_ = save;
    }
    return Make(SyntaxKind::IdentifierName, identifier.Start, identifier.End, {}, identifier.ValueText);
}

// Returns null with the cursor unchanged when no type starts here, and records no findings in
// either case. Callers that try one reading after another depend on both.
FilterParser::NodePtr FilterParser::TryParseType(bool allowNullable)
{
    RecursionGuard guard(*this);
    const std::size_t save = pos_;
    NodePtr type = TryParseTypeName();
    if (!type) {
        pos_ = save;
        return nullptr;
    }
    for (;;) {
        const int start = type->Start();
        NodeList children;
        // A "?" followed by "." is a conditional access and not the mark of a nullable type, so it
        // is left alone.
        if (allowNullable && At("?") && !Peek(1).Is(".")) {
            const int end = Consume().End;
            children.push_back(std::move(type));
            type = Make(SyntaxKind::NullableType, start, end, std::move(children));
        } else if (At("*")) {
            const int end = Consume().End;
            children.push_back(std::move(type));
            type = Make(SyntaxKind::PointerType, start, end, std::move(children));
        } else if (At("[")) {
            // The commas of a rank such as "[,]" are skipped and not kept in the node.
            const std::size_t bracket = pos_;
            Consume();
            while (At(","))
                Consume();
            if (!At("]")) {
                pos_ = bracket;  // an element access, not an array type
                return type;
            }
            const int end = Consume().End;
            children.push_back(std::move(type));
            type = Make(SyntaxKind::ArrayType, start, end, std::move(children));
        } else {
            return type;
        }
    }
}

// May return null with the cursor already moved; TryParseType puts it back.
FilterParser::NodePtr FilterParser::TryParseTypeName()
{
    const FilterToken& first = Current();
    if (IsPredefinedType(first)) {
        Consume();
        return Make(SyntaxKind::PredefinedType, first.Start, first.End, {}, std::string(first.Text));
    }
    // Unlike ParseSimpleName, this does not look at what follows the type arguments: where a type
    // is expected, "<" must open a complete list, or the whole name fails.
    const auto simpleName = [this]() -> NodePtr {
        const FilterToken& identifier = Consume();
        if (At("<")) {
            NodeList arguments;
            int end = 0;
            if (!TryParseTypeArguments(arguments, end))
                return nullptr;
            return Make(SyntaxKind::GenericName, identifier.Start, end, std::move(arguments), identifier.ValueText);
        }
        return Make(SyntaxKind::IdentifierName, identifier.Start, identifier.End, {}, identifier.ValueText);
    };
    if (first.Kind != FilterTokenKind::Identifier)
        return nullptr;
    NodePtr name = simpleName();
    // The separator is taken only when a name follows it, and names group to the left: "A.B.C"
    // becomes (A.B).C.
    while (name && (At(".") || At("::")) && Peek(1).Kind == FilterTokenKind::Identifier) {
        Consume();
        NodePtr right = Child(simpleName);
        if (!right)
            return nullptr;
        const int start = name->Start();
        const int end = right->End();
        NodeList children;
        children.push_back(std::move(name));
        children.push_back(std::move(right));
        name = Make(SyntaxKind::QualifiedName, start, end, std::move(children));
    }
    return name;
}

// On failure the cursor stays moved and arguments may be partly filled, so the caller must go back
// and discard them. An empty list "<>" fails as well.
bool FilterParser::TryParseTypeArguments(NodeList& arguments, int& end)
{
    Consume();  // <
    for (;;) {
        NodePtr type = Child([this] { return TryParseType(true); });
        if (!type)
            return false;
        arguments.push_back(std::move(type));
        if (At(",")) {
            Consume();
            continue;
        }
        // Each list closes with a single ">" token. In "A<B<C>>" the inner list takes the first
        // and the outer list the second, which works because the lexer does not join them.
        if (!At(">"))
            return false;
        end = Consume().End;
        return true;
    }
}

// For places where a type is required: the result is a Missing node rather than null when there is
// none.
FilterParser::NodePtr FilterParser::ParseTypeOrReport()
{
    if (NodePtr type = TryParseType(true))
        return type;
    Report(Current().Start, "Type expected");
    return Missing();
}

// Must be kept in step with the tokens that ParseRange, ParseUnary and ParsePrimary accept at the
// start. A token left out here would make a range end too early and a cast be read as a
// parenthesis.
bool FilterParser::CanStartExpression(const FilterToken& token) const
{
    switch (token.Kind) {
    case FilterTokenKind::Identifier:
    case FilterTokenKind::NumericLiteral:
    case FilterTokenKind::StringLiteral:
    case FilterTokenKind::CharacterLiteral:
    case FilterTokenKind::InterpolatedString:
        return true;
    case FilterTokenKind::Keyword:
        return IsPredefinedType(token) || token.Is("true") || token.Is("false") || token.Is("null") ||
               token.Is("default") || token.Is("this") || token.Is("base") || token.Is("typeof") ||
               token.Is("sizeof") || token.Is("checked") || token.Is("unchecked") || token.Is("new");
    case FilterTokenKind::Punctuation:
        return token.Is("(") || token.Is("+") || token.Is("-") || token.Is("!") || token.Is("~") || token.Is("++") ||
               token.Is("--") || token.Is("&") || token.Is("*") || token.Is("^") || token.Is("..");
    case FilterTokenKind::EndOfFile:
        break;
    }
    return false;
}

}  // namespace orbalt
