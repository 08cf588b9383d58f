#pragma once

#include <memory>
#include <string>

#include "base/TaskFuture.h"
#include "filter_script/FilterGlobalsType.h"
#include "filter_script/IFilterScriptRunner.h"
#include "filter_script/SyntaxNode.h"

namespace orbalt {

// Turns a filter script into a compiled filter. Compiling checks the syntax only: names,
// functions, argument kinds and the boolean result are checked when the filter runs.
class FilterScriptCompiler {
public:
    // The runner of the script for the globals class (GeoFilterBodyPositions or
    // HelioFilterBodyPositions). The parse runs on a background thread; its failure
    // arrives through the future as a FilterScriptCompilationException.
    template <typename Globals>
    static TaskFuture<std::shared_ptr<IFilterScriptRunner>> CompileAsync(std::string scriptText)
    {
        return CompileAsync(std::move(scriptText), Globals::Type());
    }
    static TaskFuture<std::shared_ptr<IFilterScriptRunner>> CompileAsync(std::string scriptText,
                                                                         const FilterGlobalsType& globalsType);

    // The parsed expression, on a background thread. Syntax errors fail with "Syntax errors
    // in filter script:" and one line per error with its position; any other failure is
    // wrapped in "Failed to compile filter script: ".
    static TaskFuture<std::shared_ptr<const SyntaxNode>> CompileInternal(std::string scriptText);

private:
    static std::shared_ptr<const SyntaxNode> Parse(const std::string& scriptText);
};

}  // namespace orbalt
