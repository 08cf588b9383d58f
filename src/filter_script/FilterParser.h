#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filter_script/FilterDiagnostic.h"
#include "filter_script/FilterLexer.h"
#include "filter_script/FilterToken.h"
#include "filter_script/SyntaxNode.h"

namespace orbalt {

// Parses a filter script as one C# expression, the whole text consumed, into a syntax
// tree. Precedence, associativity and the node kinds are those of C#; the parser knows
// the expression forms a filter may use and the common ones it refuses when evaluated
// (conditionals, casts, element access, lambdas, assignments...), so that those are
// refused by name. Faults are collected with their offsets; parsing goes on after a fault
// where it can, so that one pass reports several.
//
// Nothing of the text is run: the parser only builds the tree. Its work is linear in the
// length of the text, and it refuses texts longer than MaxLength and trees deeper than
// SyntaxNode::MaxDepth, so no input can exhaust the stack or hang it.
class FilterParser {
public:
    static constexpr std::size_t MaxLength = 65536;

    struct Result {
        // Absent when parsing was abandoned (too long, too deep).
        std::unique_ptr<const SyntaxNode> Root;
        // Errors and warnings, ordered by offset.
        std::vector<FilterDiagnostic> Diagnostics;
    };

    // A text that is not valid UTF-8 raises a FormatError.
    static Result Parse(std::string_view text);

private:
    using NodePtr = std::unique_ptr<const SyntaxNode>;
    using NodeList = std::vector<NodePtr>;

    struct BinaryOperator;
    struct TooDeep {
        int Position;
    };
    // Counts the active recursive calls; deeper than the tree may get means runaway input.
    class RecursionGuard {
    public:
        explicit RecursionGuard(FilterParser& parser);
        ~RecursionGuard() { --parser_.recursion_; }
        RecursionGuard(const RecursionGuard&) = delete;
        RecursionGuard& operator=(const RecursionGuard&) = delete;

    private:
        FilterParser& parser_;
    };

    FilterParser(std::string_view text, std::vector<FilterToken> tokens);

    const FilterToken& Current() const { return tokens_[pos_]; }
    const FilterToken& Peek(std::size_t ahead) const;
    const FilterToken& Consume() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }
    bool At(std::string_view text) const { return Current().Is(text); }
    bool Adjacent(std::size_t first) const;
    void Report(int position, std::string message);
    // Consumes the token or reports `message` at the current token.
    int Expect(std::string_view text, const char* message);

    // Refuses a node that would lie deeper than SyntaxNode::MaxDepth below the root.
    NodePtr Make(SyntaxKind kind, int start, int end, NodeList children = {}, std::string text = {},
                 FilterValue value = {});
    NodePtr Missing();
    // The offset to report where `node`, one level too deep, grew past the limit: the token after
    // its deepest child where that child was taken in as it stood (the operator of a chain such
    // as "a || a || ..."), else its own start.
    int PlaceBeyondLimit(const SyntaxNode& node) const;
    // Parses what becomes a child of the node being built, one level further from the root;
    // a child that would lie beyond the deepest level is refused at its first token.
    template <typename Parse>
    auto Child(Parse&& parse)
    {
        if (level_ >= SyntaxNode::MaxDepth)
            throw TooDeep{Current().Start};
        struct Restore {
            int& Level;
            ~Restore() { --Level; }
        } restore{++level_};
        return parse();
    }

    NodePtr ParseExpression();
    NodePtr ParseConditional();
    NodePtr ParseBinary(int minPrecedence);
    bool PeekBinaryOperator(BinaryOperator& op) const;
    bool PeekAssignmentOperator(SyntaxKind& kind, std::size_t& tokenCount) const;
    NodePtr ParsePattern();
    NodePtr ParseRange();
    NodePtr ParseUnary();
    NodePtr TryParseCast();
    NodePtr ParsePostfix(NodePtr expression);
    NodePtr ParsePrimary();
    NodePtr ParseKeywordPrimary();
    NodePtr ParseParenthesized();
    NodePtr ParseLambda();
    // Whether the "(" at the current token opens a lambda's parameter list.
    bool IsParenthesizedLambda() const;
    // That answer for each token, worked out once for the whole text.
    static std::vector<bool> LambdaParentheses(const std::vector<FilterToken>& tokens);
    NodePtr ParseSimpleName();
    NodeList ParseArguments(std::string_view close, const char* message, int& end);
    bool CanStartExpression(const FilterToken& token) const;

    // Types: parsed without reports; on failure the position is restored and null returned.
    NodePtr TryParseType(bool allowNullable);
    NodePtr TryParseTypeName();
    bool TryParseTypeArguments(NodeList& arguments, int& end);
    NodePtr ParseTypeOrReport();

    std::string_view text_;
    std::vector<FilterToken> tokens_;
    std::vector<bool> lambdaParentheses_;
    std::size_t pos_ = 0;
    int recursion_ = 0;
    // The level from the root of the node being parsed now: 1 for the whole expression.
    int level_ = 1;
    std::vector<FilterLexer::Finding> findings_;
};

}  // namespace orbalt
