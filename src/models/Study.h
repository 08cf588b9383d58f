#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QUuid>

#include "models/MemberRole.h"

namespace orbalt {

// What every study model has: the identity that the workspace, the timeline and the
// events of a run refer to, and the name the user gives it.
class Study {
public:
    virtual ~Study() = default;
    Study(const Study&) = delete;
    Study& operator=(const Study&) = delete;

    const QUuid& Id() const { return id_; }
    void SetId(const QUuid& id) { id_ = id; }
    // A name stored as null reads as the empty text and is written back as null until it
    // is set.
    const std::string& Name() const { return name_ ? *name_ : NoText(); }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::optional<std::string>& StoredName() const { return name_; }
    void SetStoredName(std::optional<std::string> name) { name_ = std::move(name); }
    // The lists a document held as null (a body list, "Events"), by member name, which read as
    // empty lists: a save writes each back as null while it is still empty.
    const std::vector<std::string_view>& NullLists() const { return nullLists_; }
    void SetNullLists(std::vector<std::string_view> members) { nullLists_ = std::move(members); }

protected:
    // A new random identifier.
    explicit Study(std::string name);
    Study(const QUuid& id, std::string name);

    // "Id" then "Name", the last two members of every stored study. The generator kinds
    // read the name through their constructor and set the identifier afterwards; the
    // timeline reads both through its constructor.
    template <class Visitor>
    void VisitStudyMembers(Visitor& visit, MemberRole idRole)
    {
        visit("Id", id_, idRole);
        visit("Name", name_, MemberRole::ConstructorArgument);
    }

    static const std::string& NoText();

private:
    QUuid id_;
    std::optional<std::string> name_;
    // Names as the record's member list spells them (texts of static storage).
    std::vector<std::string_view> nullLists_;
};

}  // namespace orbalt
