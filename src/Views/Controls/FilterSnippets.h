#pragma once

// How to use
// ----------
// The snippet menu of the filter editor, as one table: seven groups in menu order, each
// with its items in order. An item inserts its caption, except the comparison and logical
// operators, which insert the operator with a space on either side:
//
//     for (const FilterSnippetGroup& group : FilterSnippets::Groups()) ...
//     FilterSnippets::TextToInsert("Greater Than");   // " > "

#include <span>
#include <string_view>

#include <QString>

namespace orbalt {

struct FilterSnippet {
    std::string_view Caption;
    // Empty: the caption itself is inserted.
    std::string_view Inserted;
};

struct FilterSnippetGroup {
    std::string_view Caption;
    std::span<const FilterSnippet> Items;
};

class FilterSnippets {
public:
    FilterSnippets() = delete;

    static std::span<const FilterSnippetGroup> Groups();

    // The text an item with this caption inserts: its operator, or the caption itself.
    static QString TextToInsert(const QString& caption);
};

}  // namespace orbalt
