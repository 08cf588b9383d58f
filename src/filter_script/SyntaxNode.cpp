/*
 * Builds a tree node, deriving its depth from its finished children, and hands out its literal
 * value.
 */
#include "filter_script/SyntaxNode.h"

#include <algorithm>

namespace orbalt {

SyntaxNode::SyntaxNode(SyntaxKind kind, int start, int end, std::vector<std::unique_ptr<const SyntaxNode>> children,
                       std::string text, FilterValue value)
    : kind_(kind), start_(start), end_(end), children_(std::move(children)), text_(std::move(text)),
      value_(std::move(value))
{
    for (const auto& child : children_)
        if (child)
            depth_ = std::max(depth_, child->depth_ + 1);
}

FilterValue SyntaxNode::Value() const
{
    // The view points into this node's text_, so a string value must not outlive the node.
    if (kind_ == SyntaxKind::StringLiteralExpression)
        return std::string_view(text_);
    return value_;
}

}  // namespace orbalt
