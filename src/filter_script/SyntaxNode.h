#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filter_script/FilterValue.h"
#include "filter_script/SyntaxKind.h"

namespace orbalt {

// One node of a parsed filter expression. A tree is built once by the parser and then
// only read, by any number of evaluations on any number of threads.
//
// What a node keeps besides its children depends on its kind:
// - literals: their value (a string literal its decoded text);
// - names (IdentifierName, GenericName, member access): the identifier, without '@';
// - operators (binary, prefix, postfix): the operator's text as written;
// - InvocationExpression: the source text of the called expression, without the white
//   space around it (the function is looked up by that text).
// Start and End are byte offsets of the node's first and one past its last character.
class SyntaxNode {
public:
    // Deeper trees are refused by the parser and the interpreter: they would take too much
    // stack to walk.
    static constexpr int MaxDepth = 256;

    SyntaxNode(SyntaxKind kind, int start, int end, std::vector<std::unique_ptr<const SyntaxNode>> children = {},
               std::string text = {}, FilterValue value = {});
    SyntaxNode(const SyntaxNode&) = delete;
    SyntaxNode& operator=(const SyntaxNode&) = delete;

    SyntaxKind Kind() const { return kind_; }
    std::string_view KindName() const { return SyntaxKindName(kind_); }
    int Start() const { return start_; }
    int End() const { return end_; }
    const std::string& Text() const { return text_; }
    // The literal's value; a string literal's value points at this node's text.
    FilterValue Value() const;

    std::size_t ChildCount() const { return children_.size(); }
    // A child may be absent where the grammar allows it (the open ends of a range).
    const SyntaxNode* Child(std::size_t index) const { return children_[index].get(); }
    // 1 for a leaf; one more than the deepest child otherwise.
    int Depth() const { return depth_; }

private:
    SyntaxKind kind_;
    int start_;
    int end_;
    int depth_ = 1;
    std::vector<std::unique_ptr<const SyntaxNode>> children_;
    std::string text_;
    FilterValue value_;
};

}  // namespace orbalt
