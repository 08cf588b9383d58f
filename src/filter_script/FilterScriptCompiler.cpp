/*
 * Both entry points move the script onto a task thread and run the same parse there; one delivers
 * the bare tree, the other a runner that joins the tree with the globals type. Standard exceptions
 * leave the parse as a single exception type, so callers have one type to catch.
 */
#include "filter_script/FilterScriptCompiler.h"

#include <exception>

#include "base/TaskThread.h"
#include "filter_script/FilterParser.h"
#include "filter_script/FilterScriptCompilationException.h"
#include "filter_script/SyntaxTreeFilterScriptRunner.h"

namespace orbalt {

TaskFuture<std::shared_ptr<IFilterScriptRunner>> FilterScriptCompiler::CompileAsync(
    std::string scriptText, const FilterGlobalsType& globalsType)
{
    // The closure owns the text but holds only the address of the globals type, which must
    // therefore outlive the task.
    return TaskThread::Run(
        [scriptText = std::move(scriptText), type = &globalsType]() -> std::shared_ptr<IFilterScriptRunner> {
            return std::make_shared<SyntaxTreeFilterScriptRunner>(Parse(scriptText), type);
        });
}

TaskFuture<std::shared_ptr<const SyntaxNode>> FilterScriptCompiler::CompileInternal(std::string scriptText)
{
    return TaskThread::Run([scriptText = std::move(scriptText)] { return Parse(scriptText); });
}

std::shared_ptr<const SyntaxNode> FilterScriptCompiler::Parse(const std::string& scriptText)
{
    try {
        FilterParser::Result result = FilterParser::Parse(scriptText);
        std::string message;
        // Warnings are skipped, so a script that has only warnings still compiles.
        for (const FilterDiagnostic& diagnostic : result.Diagnostics)
            if (diagnostic.Severity == FilterDiagnosticSeverity::Error)
                message += "\r\n" + diagnostic.Message + " at position " + std::to_string(diagnostic.Offset);
        if (!message.empty())
            throw FilterScriptCompilationException("Syntax errors in filter script:" + message);
        return std::shared_ptr<const SyntaxNode>(std::move(result.Root));
    } catch (const FilterScriptCompilationException&) {
        // The syntax error is itself a std::exception; without this rethrow the handler below
        // would wrap it a second time.
        throw;
    } catch (const std::exception& error) {
        throw FilterScriptCompilationException(std::string("Failed to compile filter script: ") + error.what(),
                                               std::current_exception());
    }
}

}  // namespace orbalt
