#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace NSTestSupport
{

// A case described in words as a test name, which GoogleTest allows only
// letters, digits and underscores: each word begins with a capital, every
// other character goes, an apostrophe without ending its word ("into
// another patch's window" names IntoAnotherPatchsWindow). The name is the
// same in every build, so a case can be filtered and compared across runs.
inline std::string TestNameOf(std::string_view words)
{
    std::string name;
    bool wordStart = true;
    for (const char c : words)
    {
        const bool lower = c >= 'a' && c <= 'z';
        const bool letterOrDigit = lower || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letterOrDigit)
        {
            name += wordStart && lower ? static_cast<char>(c - 'a' + 'A') : c;
            wordStart = false;
        }
        else if (c != '\'')
        {
            wordStart = true;
        }
    }
    return name;
}

// The name generator of a suite whose parameters print as words (through
// their PrintTo or operator<<): the printed words as a test name.
struct SPrintedWordsName
{
    template <class T> std::string operator()(testing::TestParamInfo<T> const& info) const
    {
        return TestNameOf(testing::PrintToString(info.param));
    }
};

} // namespace NSTestSupport
