#include "filter_script/SyntaxTreeFilterScriptRunner.h"

#include <string>

#include "base/Errors.h"
#include "filter_script/FilterBodyPositions.h"
#include "filter_script/SyntaxTreeInterpreter.h"

namespace orbalt {

SyntaxTreeFilterScriptRunner::SyntaxTreeFilterScriptRunner(std::shared_ptr<const SyntaxNode> expressionSyntax,
                                                           const FilterGlobalsType* globalsType)
    : expression_(std::move(expressionSyntax)), globalsType_(globalsType)
{
    if (!expression_)
        throw ArgumentNullError("Value cannot be null.", "expressionSyntax");
    if (!globalsType_)
        throw ArgumentNullError("Value cannot be null.", "globalsType");
    properties_ = globalsType_->Properties;
    fields_ = globalsType_->Fields;
}

FilterContext SyntaxTreeFilterScriptRunner::BuildContext(IFilterBodyPositions* globals) const
{
    FilterContext context;
    context.Reserve(properties_.size() + fields_.size());
    // A member of the class can be read only from an object of the class.
    const auto* positions = dynamic_cast<const FilterBodyPositions*>(globals);
    if (!positions || &positions->GlobalsType() != globalsType_)
        return context;
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        const std::optional<BodyPosition>& value = positions->Property(i);
        context.Set(properties_[i].Name, value ? FilterValue(*value) : FilterValue());
    }
    for (const FilterGlobalsMember& field : fields_)
        if (const std::optional<BodyPosition>* value = positions->Find(field.Name))
            context.Set(field.Name, *value ? FilterValue(**value) : FilterValue());
    return context;
}

bool SyntaxTreeFilterScriptRunner::Run(IFilterBodyPositions* globals)
{
    if (!globals)
        throw ArgumentNullError("Globals context object cannot be null.", "globals");
    const FilterContext context = BuildContext(globals);
    SyntaxTreeInterpreter interpreter(&context);
    const FilterValue result = interpreter.Visit(*expression_);
    if (result.GetKind() == FilterValue::Kind::Boolean)
        return result.As<bool>();
    throw InvalidOperationError("Filter script must return a boolean value (true/false), but returned '" +
                                std::string(result.TypeName()) + "'.");
}

}  // namespace orbalt
