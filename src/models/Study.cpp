/*
 * Gives a study its identifier, either new or handed in, and its name.
 */
#include "models/Study.h"

namespace orbalt {

Study::Study(std::string name) : id_(QUuid::createUuid()), name_(std::move(name)) {}

Study::Study(const QUuid& id, std::string name) : id_(id), name_(std::move(name)) {}

const std::string& Study::NoText()
{
    // Static, so the reference Name() returns stays valid after the call.
    static const std::string empty;
    return empty;
}

}  // namespace orbalt
