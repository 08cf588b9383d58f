#pragma once

#include <cctype>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace orbalt::test {

// A test name made of a case's text: letters and digits kept, signs spelled out ("a || b"
// gives "a_Or_Or_b", "-45.372" gives "Minus45_372"), anything else a separator. Test
// names allow nothing but letters, digits and underscores.
inline std::string ReadableName(std::string_view text)
{
    static const std::map<char, const char*> words = {
        {'-', "Minus"}, {'+', "Plus"},   {'*', "Times"}, {'/', "Slash"}, {'%', "Percent"}, {'|', "Or"},
        {'&', "And"},   {'!', "Not"},    {'=', "Eq"},    {'<', "Lt"},    {'>', "Gt"},      {'?', "Q"},
        {':', "Colon"}, {',', "Comma"},  {'(', "Open"},  {')', "Close"}, {'[', "Open"},    {']', "Close"},
        {'{', "Open"},  {'}', "Close"},  {'"', "Quote"}, {'\'', "Apos"}, {'#', "Hash"},    {'@', "At"},
        {'^', "Caret"}, {'~', "Tilde"},  {'$', "Dollar"}, {'\\', "Backslash"}, {'`', "Tick"},
    };
    std::string name;
    auto separate = [&] {
        if (!name.empty() && name.back() != '_')
            name += '_';
    };
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (auto word = words.find(c); word != words.end()) {
            if (!name.empty() && std::isalnum(static_cast<unsigned char>(name.back())) &&
                !std::isdigit(static_cast<unsigned char>(name.back())))
                separate();
            name += word->second;
            if (c != '-' && c != '+')
                separate();
        } else {
            separate();
        }
        if (name.size() > 60)
            break;
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "Empty" : name;
}

// A name generator for a parameterised suite: each case is named by `text(param)` made
// readable; a name an earlier case of the instantiation already took gets "_2", "_3"...
// Google Test builds the generator afresh for every case, so what is taken is kept per
// call site (each `text` lambda is a type of its own) and by the case's index.
template <typename Param, typename Text>
auto NamedBy(Text text)
{
    return [text](const testing::TestParamInfo<Param>& info) {
        static std::map<std::size_t, std::string> named;
        static std::map<std::string, int> taken;
        if (auto done = named.find(info.index); done != named.end())
            return done->second;
        std::string name = ReadableName(text(info.param));
        const int count = ++taken[name];
        if (count > 1)
            name += "_" + std::to_string(count);
        named.emplace(info.index, name);
        return name;
    };
}

}  // namespace orbalt::test
