#pragma once

#include <memory>
#include <span>

#include "filter_script/FilterContext.h"
#include "filter_script/FilterGlobalsType.h"
#include "filter_script/IFilterScriptRunner.h"
#include "filter_script/SyntaxNode.h"

namespace orbalt {

// A compiled filter: the parsed expression and the globals class it was compiled for.
// Nothing changes after construction and each run works on its own context and
// interpreter, so one runner may serve several threads at once.
class SyntaxTreeFilterScriptRunner : public IFilterScriptRunner {
public:
    // A null expression or class raises an ArgumentNullError for "expressionSyntax" or
    // "globalsType".
    SyntaxTreeFilterScriptRunner(std::shared_ptr<const SyntaxNode> expressionSyntax,
                                 const FilterGlobalsType* globalsType);

    // Reads the globals into a new context and evaluates the expression on it. Null globals
    // raise an ArgumentNullError for "globals"; a result that is not a boolean an
    // InvalidOperationError. Errors of the evaluation pass through unchanged.
    bool Run(IFilterBodyPositions* globals) override;

    // One entry per member of the globals class, in declaration order, with the member's
    // value in `globals`. A member that cannot be read (the object is not of the class) is
    // left out.
    FilterContext BuildContext(IFilterBodyPositions* globals) const;

    const SyntaxNode& Expression() const { return *expression_; }
    const FilterGlobalsType& GlobalsType() const { return *globalsType_; }

private:
    std::shared_ptr<const SyntaxNode> expression_;
    const FilterGlobalsType* globalsType_;
    std::span<const FilterGlobalsMember> properties_;
    std::span<const FilterGlobalsMember> fields_;
    // No two members share a name (true of both globals classes): entries need no replacing.
    bool distinctNames_ = true;
};

}  // namespace orbalt
