/*
 * Evaluates a filter expression by walking its tree recursively. Visit picks a handler by node
 * kind, and handlers call Visit again for child nodes, so values flow up from the leaves while
 * errors leave as exceptions. Names are answered from the context and then from the constants of
 * FilterMethodCache; calls evaluate their arguments, find a function there, bind each argument to
 * its parameter type and invoke the function with the context's sky. Arithmetic and ordering work
 * on doubles. The nesting counter is the only member that changes during a walk.
 */
#include "filter_script/SyntaxTreeInterpreter.h"

#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "filter_script/FilterFunction.h"
#include "filter_script/FilterMethodCache.h"
#include "filter_script/ParameterCountError.h"

namespace orbalt {

namespace {

using Kind = FilterValue::Kind;

constexpr std::string_view supportedSyntax =
    "Filter scripts support: boolean expressions, method calls, property access, "
    "logical operators (&&, ||, !), and comparison operators (==, !=, <, >, <=, >=).";

// Counts the nesting of Visit calls for the life of one call.
class DepthScope {
public:
    explicit DepthScope(int& depth) : depth_(depth)
    {
        // With a limit of 256 the 257th nested Visit throws. The count is taken back by hand
        // first, because a destructor does not run for an object whose constructor threw.
        if (++depth_ > SyntaxNode::MaxDepth) {
            --depth_;
            throw InvalidOperationError("The filter script is nested more than " +
                                        std::to_string(SyntaxNode::MaxDepth) + " levels deep.");
        }
    }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& depth_;
};

// A child the node's kind must have; trees from the parser always have them.
const SyntaxNode& ChildOf(const SyntaxNode& node, std::size_t index)
{
    // The index is tested first, since Child does no bounds check; an absent child is stored as
    // null and would otherwise be dereferenced below.
    if (index >= node.ChildCount() || !node.Child(index))
        throw InvalidOperationError("The filter script's syntax tree is malformed.");
    return *node.Child(index);
}

bool RequireBoolean(const FilterValue& value)
{
    // Null gets its own error before the kind is looked at. Numbers are not read as truth values,
    // so 1 is refused just as a string is.
    if (value.IsNull())
        throw NullReferenceError();
    if (value.GetKind() != Kind::Boolean)
        throw InvalidCastError("Unable to cast object of type '" + std::string(value.TypeName()) +
                               "' to type 'Boolean'.");
    return value.As<bool>();
}

// For a value that is not a boolean both this and IsTrue say no, so such a left operand does not
// short-circuit and is left for RequireBoolean to report.
bool IsFalse(const FilterValue& value) { return value.GetKind() == Kind::Boolean && !value.As<bool>(); }
bool IsTrue(const FilterValue& value) { return value.GetKind() == Kind::Boolean && value.As<bool>(); }

// Binds one argument to its parameter, or says why it cannot.
bool Bind(FilterParameterType type, const FilterValue& value, FilterArgument& argument)
{
    switch (type) {
    case FilterParameterType::BodyPosition:
        if (value.IsNull()) {
            argument.Position = BodyPosition{};  // an absent body reads as the all-zero position
            return true;
        }
        if (value.GetKind() != Kind::BodyPosition)
            return false;
        argument.Position = value.As<BodyPosition>();
        return true;
    case FilterParameterType::SignRange:
        if (value.IsNull()) {
            argument.Sign = nullptr;
            return true;
        }
        if (value.GetKind() != Kind::SignRange)
            return false;
        // The pointer is handed on, not a copy of the range, because signs compare by identity.
        argument.Sign = value.As<const SignRange*>();
        return true;
    case FilterParameterType::Double:
        switch (value.GetKind()) {
        case Kind::Double:
        case Kind::Int32:
        case Kind::UInt32:
        case Kind::Int64:
        case Kind::UInt64:
        case Kind::Single: argument.Number = value.ToNumber(); return true;
        case Kind::Char: argument.Number = value.As<char16_t>(); return true;
        default: return false;
        }
    case FilterParameterType::Int32:
        // No narrowing takes place: a Double such as 2.0 is refused, and so are the unsigned and
        // 64-bit kinds, even when their value would fit.
        if (value.GetKind() == Kind::Int32)
            argument.Integer = value.As<std::int32_t>();
        else if (value.GetKind() == Kind::Char)
            argument.Integer = value.As<char16_t>();
        else
            return false;
        return true;
    }
    return false;
}

std::string ParameterTypeNames(const FilterFunction& function)
{
    std::string names;
    for (FilterParameterType type : function.Parameters)
        names += (names.empty() ? "" : ", ") + std::string(FilterParameterTypeName(type));
    return names;
}

std::string ArgumentTypeNames(std::span<const FilterValue> arguments)
{
    std::string names;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        names += (i == 0 ? "" : ", ") + std::string(arguments[i].TypeName());
    return names;
}

[[noreturn]] void ThrowInvalidArguments(const std::string& name, const FilterFunction& function,
                                        std::span<const FilterValue> arguments, std::size_t failed)
{
    const std::string expected = ParameterTypeNames(function);
    const std::string got = ArgumentTypeNames(arguments);
    // Throwing and catching at once makes the ArgumentError the current exception, which
    // std::throw_with_nested needs in order to attach it as the cause of the outer error.
    try {
        throw ArgumentError("Object of type '" + std::string(arguments[failed].TypeName()) +
                            "' cannot be converted to type '" +
                            std::string(FilterParameterTypeName(function.Parameters[failed])) + "'.");
    } catch (...) {
        std::throw_with_nested(InvalidOperationError("Invalid arguments for method '" + name + "'. Expected (" +
                                                     expected + "), but got (" + got + ")."));
    }
}

}  // namespace

SyntaxTreeInterpreter::SyntaxTreeInterpreter(const FilterContext* context) : context_(context)
{
    if (!context)
        throw ArgumentNullError("Value cannot be null.", "context");
}

FilterValue SyntaxTreeInterpreter::Visit(const SyntaxNode& node)
{
    // Lives until the handler has returned, so depth_ equals the number of Visit calls now open
    // and falls back when an exception unwinds them.
    DepthScope scope(depth_);
    switch (node.Kind()) {
    case SyntaxKind::NumericLiteralExpression:
    case SyntaxKind::StringLiteralExpression:
    case SyntaxKind::CharacterLiteralExpression:
    case SyntaxKind::TrueLiteralExpression:
    case SyntaxKind::FalseLiteralExpression:
    case SyntaxKind::NullLiteralExpression:
    case SyntaxKind::DefaultLiteralExpression: return VisitLiteralExpression(node);
    case SyntaxKind::IdentifierName: return VisitIdentifierName(node);
    case SyntaxKind::ParenthesizedExpression: return VisitParenthesizedExpression(node);
    case SyntaxKind::SimpleMemberAccessExpression:
    case SyntaxKind::PointerMemberAccessExpression: return VisitMemberAccessExpression(node);
    case SyntaxKind::InvocationExpression: return VisitInvocationExpression(node);
    case SyntaxKind::AddExpression:
    case SyntaxKind::SubtractExpression:
    case SyntaxKind::MultiplyExpression:
    case SyntaxKind::DivideExpression:
    case SyntaxKind::ModuloExpression:
    case SyntaxKind::LeftShiftExpression:
    case SyntaxKind::RightShiftExpression:
    case SyntaxKind::UnsignedRightShiftExpression:
    case SyntaxKind::LogicalOrExpression:
    case SyntaxKind::LogicalAndExpression:
    case SyntaxKind::BitwiseOrExpression:
    case SyntaxKind::BitwiseAndExpression:
    case SyntaxKind::ExclusiveOrExpression:
    case SyntaxKind::EqualsExpression:
    case SyntaxKind::NotEqualsExpression:
    case SyntaxKind::LessThanExpression:
    case SyntaxKind::LessThanOrEqualExpression:
    case SyntaxKind::GreaterThanExpression:
    case SyntaxKind::GreaterThanOrEqualExpression:
    case SyntaxKind::IsExpression:
    case SyntaxKind::AsExpression:
    case SyntaxKind::CoalesceExpression: return VisitBinaryExpression(node);
    case SyntaxKind::UnaryPlusExpression:
    case SyntaxKind::UnaryMinusExpression:
    case SyntaxKind::LogicalNotExpression:
    case SyntaxKind::BitwiseNotExpression:
    case SyntaxKind::PreIncrementExpression:
    case SyntaxKind::PreDecrementExpression:
    case SyntaxKind::AddressOfExpression:
    case SyntaxKind::PointerIndirectionExpression:
    case SyntaxKind::IndexExpression: return VisitPrefixUnaryExpression(node);
    default: return DefaultVisit(node);
    }
}

FilterValue SyntaxTreeInterpreter::VisitLiteralExpression(const SyntaxNode& node) { return node.Value(); }

FilterValue SyntaxTreeInterpreter::VisitIdentifierName(const SyntaxNode& node)
{
    // The context is asked first, so a globals member hides a constant of the same name.
    if (const FilterValue* value = context_->Find(node.Text()))
        return *value;
    if (const FilterValue* constant = FilterMethodCache::TryGetConstant(node.Text()))
        return *constant;
    throw InvalidOperationError("Unknown identifier '" + node.Text() + "'.");
}

FilterValue SyntaxTreeInterpreter::VisitParenthesizedExpression(const SyntaxNode& node)
{
    return Visit(ChildOf(node, 0));
}

FilterValue SyntaxTreeInterpreter::VisitMemberAccessExpression(const SyntaxNode& node)
{
    FilterValue target = Visit(ChildOf(node, 0));
    // A null body is an error here, although the same null passed to a function reads as the
    // all-zero position in Bind.
    if (target.IsNull())
        throw InvalidOperationError("Cannot access member '" + node.Text() + "' on null object.");
    return GetMemberValue(target.GetKind(), target, node.Text());
}

FilterValue SyntaxTreeInterpreter::GetMemberValue(FilterValue::Kind type, const FilterValue& value,
                                                  std::string_view memberName)
{
    struct Member {
        std::string_view Name;
        double BodyPosition::*Field;
    };
    // A table of member pointers: position.*member.Field below reads the double that goes with the
    // matching name. BodyNbr is kept apart because it is returned as a 32-bit integer. Names must
    // match exactly, case included.
    static constexpr Member members[] = {
        {"Longitude", &BodyPosition::Longitude},           {"Latitude", &BodyPosition::Latitude},
        {"Distance", &BodyPosition::Distance},             {"LongitudeSpeed", &BodyPosition::LongitudeSpeed},
        {"LatitudeSpeed", &BodyPosition::LatitudeSpeed},   {"DistanceSpeed", &BodyPosition::DistanceSpeed},
    };
    if (type == Kind::BodyPosition && value.GetKind() == Kind::BodyPosition) {
        const BodyPosition& position = value.As<BodyPosition>();
        if (memberName == "BodyNbr")
            return std::int32_t{position.BodyNbr};
        for (const Member& member : members)
            if (member.Name == memberName)
                return position.*member.Field;
    }
    throw InvalidOperationError("Type '" + std::string(FilterValue::TypeName(type)) +
                                "' does not have a public property or field named '" + std::string(memberName) +
                                "'.");
}

FilterValue SyntaxTreeInterpreter::VisitInvocationExpression(const SyntaxNode& node)
{
    const std::string& name = node.Text();
    // Throws on a node without children, which keeps the subtraction on the next line from
    // wrapping around below zero.
    ChildOf(node, 0);  // the called expression, which is never evaluated
    const std::size_t count = node.ChildCount() - 1;
    // Every argument is evaluated, left to right, before the function is looked up.
    std::array<FilterValue, 8> inlineValues;
    std::vector<FilterValue> manyValues;
    // Calls with up to eight arguments stay in the array; nine or more need the vector. The code
    // below works on the span and need not know which one is behind it.
    if (count > inlineValues.size())
        manyValues.resize(count);
    std::span<FilterValue> values = count > inlineValues.size() ? std::span<FilterValue>(manyValues)
                                                                : std::span<FilterValue>(inlineValues.data(), count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = Visit(ChildOf(node, i + 1));

    const FilterFunction* function = nullptr;
    if (!FilterMethodCache::TryGetMethod(name, values, function))
        throw InvalidOperationError("Unknown function '" + name + "'.");
    // The count is checked whatever form the lookup chose. This also guards the fixed array below:
    // nine arguments cannot match a function of at most eight parameters, so they end in this
    // error before anything is indexed.
    if (function->Parameters.size() != count)
        throw ParameterCountError(name, FilterMethodCache::Overloads(name), ArgumentTypeNames(values));
    std::array<FilterArgument, 8> arguments;  // no filter function takes more
    for (std::size_t i = 0; i < count; ++i)
        if (!Bind(function->Parameters[i], values[i], arguments[i]))
            ThrowInvalidArguments(name, *function, values, i);

    // A standard exception raised by the function is wrapped with the function's name and kept as
    // the nested cause. Errors from evaluating the arguments were raised before this try and keep
    // their own type.
    try {
        return function->Invoke(std::span<const FilterArgument>(arguments.data(), count), context_->Sky());
    } catch (const std::exception& error) {
        std::throw_with_nested(InvalidOperationError("Error executing method '" + name + "': " + error.what()));
    }
}

FilterValue SyntaxTreeInterpreter::VisitBinaryExpression(const SyntaxNode& node)
{
    const SyntaxKind kind = node.Kind();
    if (kind == SyntaxKind::LogicalAndExpression) {
        FilterValue left = Visit(ChildOf(node, 0));
        if (IsFalse(left))
            return false;
        // The right side runs before the left one's type is checked, so with a null left operand
        // an error inside the right side is the one reported. For 1 && false both sides are
        // evaluated, then the 1 is refused.
        FilterValue right = Visit(ChildOf(node, 1));
        RequireBoolean(left);  // true here, or an error
        return RequireBoolean(right);
    }
    if (kind == SyntaxKind::LogicalOrExpression) {
        FilterValue left = Visit(ChildOf(node, 0));
        // Mirrors the && case: true || x gives true without visiting x, so x may even be an
        // unknown name.
        if (IsTrue(left))
            return true;
        FilterValue right = Visit(ChildOf(node, 1));
        RequireBoolean(left);  // false here, or an error
        return RequireBoolean(right);
    }

    // Past this point both operands are evaluated, left first, before the operator is judged. An
    // error in an operand therefore comes ahead of the refusal of an unsupported operator.
    FilterValue left = Visit(ChildOf(node, 0));
    FilterValue right = Visit(ChildOf(node, 1));
    switch (kind) {
    case SyntaxKind::AddExpression: return AddNumeric(left, right);
    case SyntaxKind::SubtractExpression: return SubtractNumeric(left, right);
    case SyntaxKind::MultiplyExpression: return MultiplyNumeric(left, right);
    case SyntaxKind::DivideExpression: return DivideNumeric(left, right);
    case SyntaxKind::ModuloExpression: return ModuloNumeric(left, right);
    case SyntaxKind::EqualsExpression: return left.Equals(right);
    case SyntaxKind::NotEqualsExpression: return !left.Equals(right);
    // The four orderings share one total order: with not-a-number on the left and 5 on the right
    // CompareNumeric returns -1, so < and <= hold while > and >= do not.
    case SyntaxKind::LessThanExpression: return CompareNumeric(left, right) < 0;
    case SyntaxKind::LessThanOrEqualExpression: return CompareNumeric(left, right) <= 0;
    case SyntaxKind::GreaterThanExpression: return CompareNumeric(left, right) > 0;
    case SyntaxKind::GreaterThanOrEqualExpression: return CompareNumeric(left, right) >= 0;
    default:
        throw NotSupportedError("Binary operator '" + node.Text() + "' (" + std::string(node.KindName()) +
                                ") is not supported in filter scripts.");
    }
}

FilterValue SyntaxTreeInterpreter::VisitPrefixUnaryExpression(const SyntaxNode& node)
{
    FilterValue operand = Visit(ChildOf(node, 0));
    switch (node.Kind()) {
    case SyntaxKind::UnaryPlusExpression: return operand.ToNumber();
    case SyntaxKind::UnaryMinusExpression: return -operand.ToNumber();
    case SyntaxKind::LogicalNotExpression: return !RequireBoolean(operand);
    default:
        throw NotSupportedError("Unary operator '" + node.Text() + "' (" + std::string(node.KindName()) +
                                ") is not supported in filter scripts.");
    }
}

FilterValue SyntaxTreeInterpreter::DefaultVisit(const SyntaxNode& node)
{
    throw NotSupportedError("Syntax '" + std::string(node.KindName()) + "' is not supported in filter scripts. " +
                            std::string(supportedSyntax));
}

int SyntaxTreeInterpreter::CompareNumeric(const FilterValue& left, const FilterValue& right)
{
    const double a = left.ToNumber();
    const double b = right.ToNumber();
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    if (a == b)
        return 0;
    // At least one is not a number: it sorts below every number and equals itself.
    const bool aNaN = std::isnan(a);
    const bool bNaN = std::isnan(b);
    // A single not-a-number decides the result: on the left it gives -1, on the right 1. Two of
    // them give 0, so <= and >= both hold between them.
    return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
}

// Each operator converts its left operand before its right one (C++ leaves the order of
// two operands open), so that a script whose operands both fail reports the left failure.
FilterValue SyntaxTreeInterpreter::AddNumeric(const FilterValue& left, const FilterValue& right)
{
    // The sum is computed in double even for two integers, so 1 + 1 is a Double and Bind refuses
    // it for an Int32 parameter.
    const double a = left.ToNumber();
    return a + right.ToNumber();
}

FilterValue SyntaxTreeInterpreter::SubtractNumeric(const FilterValue& left, const FilterValue& right)
{
    const double a = left.ToNumber();
    return a - right.ToNumber();
}

FilterValue SyntaxTreeInterpreter::MultiplyNumeric(const FilterValue& left, const FilterValue& right)
{
    const double a = left.ToNumber();
    return a * right.ToNumber();
}

FilterValue SyntaxTreeInterpreter::DivideNumeric(const FilterValue& left, const FilterValue& right)
{
    // 7 / 2 is 3.5, not 3, as the left operand is already a double. With IEEE doubles a zero
    // divisor raises nothing: 1 / 0 gives infinity and 0 / 0 not-a-number.
    const double a = left.ToNumber();
    return a / right.ToNumber();
}

FilterValue SyntaxTreeInterpreter::ModuloNumeric(const FilterValue& left, const FilterValue& right)
{
    const double a = left.ToNumber();
    // The remainder takes the sign of the left operand and may have a fraction: -7 % 3 gives -1
    // and 5.5 % 2 gives 1.5. A zero divisor gives not-a-number.
    return std::fmod(a, right.ToNumber());
}

}  // namespace orbalt
