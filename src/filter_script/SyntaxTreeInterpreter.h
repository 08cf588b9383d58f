#pragma once

#include <string_view>

#include "filter_script/FilterContext.h"
#include "filter_script/FilterValue.h"
#include "filter_script/SyntaxNode.h"

namespace orbalt {

// Evaluates a parsed filter expression on its syntax tree against the context of one run
// (the body positions by name). The language is small: literals, names, parentheses,
// member access on body positions, calls of the filter functions, arithmetic, comparisons
// and the logical operators; every other construct is refused by its kind name.
//
// The interpreter only reads the tree and the context and calls the filter functions: no
// construct reaches anything else. It refuses trees deeper than SyntaxNode::MaxDepth, so
// a tree built by other means than the parser cannot exhaust the stack either. One
// interpreter serves one evaluation.
class SyntaxTreeInterpreter {
public:
    // A null context raises an ArgumentNullError for "context".
    explicit SyntaxTreeInterpreter(const FilterContext* context);

    FilterValue Visit(const SyntaxNode& node);

    FilterValue VisitLiteralExpression(const SyntaxNode& node);
    FilterValue VisitIdentifierName(const SyntaxNode& node);
    FilterValue VisitParenthesizedExpression(const SyntaxNode& node);
    FilterValue VisitMemberAccessExpression(const SyntaxNode& node);
    FilterValue VisitInvocationExpression(const SyntaxNode& node);
    FilterValue VisitBinaryExpression(const SyntaxNode& node);
    FilterValue VisitPrefixUnaryExpression(const SyntaxNode& node);
    FilterValue DefaultVisit(const SyntaxNode& node);

    // The member of a value of the given kind: only body positions have members here.
    static FilterValue GetMemberValue(FilterValue::Kind type, const FilterValue& value, std::string_view memberName);

    // Numbers in a total order in which not-a-number is below every number and equal to
    // itself: -1, 0 or 1.
    static int CompareNumeric(const FilterValue& left, const FilterValue& right);
    static FilterValue AddNumeric(const FilterValue& left, const FilterValue& right);
    static FilterValue SubtractNumeric(const FilterValue& left, const FilterValue& right);
    static FilterValue MultiplyNumeric(const FilterValue& left, const FilterValue& right);
    static FilterValue DivideNumeric(const FilterValue& left, const FilterValue& right);
    static FilterValue ModuloNumeric(const FilterValue& left, const FilterValue& right);

private:
    const FilterContext* context_;
    int depth_ = 0;
};

}  // namespace orbalt
