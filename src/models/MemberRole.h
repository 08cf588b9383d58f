#pragma once

namespace orbalt {

// How a stored member of a study model comes back when a document is read. Every member
// is written in the order a model's VisitMembers lists it; reading differs:
// - Stored: assigned to the new model when the document holds it; absent, the model keeps
//   the value its constructor gave it.
// - ConstructorArgument: handed to the model's constructor (a missing one takes the zero
//   value of its type) and never assigned afterwards: the constructor derives state from
//   these (the body table of the coordinate origin, the fixed plane of one kind).
// - Required: assigned right after construction; a document without it is refused.
enum class MemberRole { Stored, ConstructorArgument, Required };

}  // namespace orbalt
