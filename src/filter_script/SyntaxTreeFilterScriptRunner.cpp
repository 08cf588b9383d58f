/*
 * Evaluates a parsed filter expression against one globals object and insists on a boolean answer.
 * The constructor checks its inputs and keeps views of the class's members; each Run then fills a
 * fresh context through BuildContext, lets a new interpreter walk the tree on it, and turns the
 * resulting value into a bool or an error.
 */
#include "filter_script/SyntaxTreeFilterScriptRunner.h"

#include <algorithm>
#include <string>
#include <vector>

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
    std::vector<std::string_view> names;
    for (const auto& members : {properties_, fields_})
        for (const FilterGlobalsMember& member : members)
            names.push_back(member.Name);
    // Sorting brings equal names together, so one pass over neighbours finds a duplicate.
    std::sort(names.begin(), names.end());
    distinctNames_ = std::adjacent_find(names.begin(), names.end()) == names.end();
}

FilterContext SyntaxTreeFilterScriptRunner::BuildContext(IFilterBodyPositions* globals) const
{
    FilterContext context;
    context.Reserve(properties_.size() + fields_.size());
    // A member of the class can be read only from an object of the class.
    const auto* positions = dynamic_cast<const FilterBodyPositions*>(globals);
    // The class is compared by address, not by content. For a foreign object the context stays
    // without entries, so a member name in the expression fails later as an unknown identifier
    // unless a constant has that name.
    if (!positions || &positions->GlobalsType() != globalsType_)
        return context;
    context.SetSky(positions->Sky());
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        const std::optional<BodyPosition>& value = positions->Property(i);
        // An absent position becomes a null entry rather than a missing one, so the name stays
        // known.
        FilterValue entry = value ? FilterValue(*value) : FilterValue();
        if (distinctNames_)
            context.Add(properties_[i].Name, std::move(entry));
        else
            context.Set(properties_[i].Name, std::move(entry));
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
    // The interpreter keeps only a pointer to the context, which must therefore live until Visit
    // returns.
    SyntaxTreeInterpreter interpreter(&context);
    const FilterValue result = interpreter.Visit(*expression_);
    if (result.GetKind() == FilterValue::Kind::Boolean)
        return result.As<bool>();
    throw InvalidOperationError("Filter script must return a boolean value (true/false), but returned '" +
                                std::string(result.TypeName()) + "'.");
}

}  // namespace orbalt
