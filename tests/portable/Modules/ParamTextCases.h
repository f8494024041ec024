/*
 * Turns a table of values and expected texts into checks of functions that write into a caller's
 * character buffer. The macros build a case record from a bare function name, an overload of Check
 * walks the records, and a small wrapper for one, two or three inputs makes the call. Every call
 * passes through the same guarded buffer, so a text comparison also checks termination and
 * overruns. Failures are reported without stopping, so the remaining cases still run.
 */
#pragma once

// Table-driven checks of parameter texts: each case names the function, the
// values and the expected text; a failure reports the case.

#include "portable/Modules/ParamText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ParamTextCases
{
// Bytes past the buffer a text function may use are set to this and must stay.
constexpr char kGuard = '\x5A';
// Only the first kTextBufferSize bytes belong to the function under test; the last 16 exist to
// reveal an overrun.
constexpr std::size_t kGuardedSize = ParamText::kTextBufferSize + 16;

// Runs make on a guarded buffer and returns the text, failing when the text
// is not terminated inside the buffer or a byte past the buffer was written.
template <typename Make> std::string RunText(Make make)
{
    char buffer[kGuardedSize];
    // The usable part is filled too, not just the guard. As the fill byte is not zero, a function
    // that writes no terminator is caught rather than passing on a stray zero.
    std::memset(buffer, kGuard, sizeof buffer);
    make(buffer);
    // The bounded search stops at the buffer's limit, so an unterminated text yields exactly
    // kTextBufferSize and trips the next test.
    std::size_t const length = ::strnlen(buffer, ParamText::kTextBufferSize);
    if (length >= ParamText::kTextBufferSize)
    {
        ADD_FAILURE() << "text not terminated inside the buffer";
    }
    for (std::size_t k = ParamText::kTextBufferSize; k < kGuardedSize; ++k)
    {
        if (buffer[k] != kGuard)
        {
            ADD_FAILURE() << "byte " << k << " written past the buffer";
            // One report per call is enough; a long overrun would otherwise give up to 16
            // messages.
            break;
        }
    }
    // The explicit length matters after a termination failure, when there may be no zero byte for
    // the constructor to stop at.
    return std::string(buffer, length);
}

inline std::string Single(ParamText::TSingelDependencyTextFunction function, int value)
{
    // The cast keeps the low eight bits, so table values should stay within 0 to 255: 256 would be
    // run as 0 but reported as 256. Capturing by reference is fine because RunText calls the
    // lambda before it returns.
    return RunText([&](char* text) { function(static_cast<unsigned char>(value), text); });
}

inline std::string Dual(ParamText::TDualDependencyTextFunction function, int value, int dependency)
{
    return RunText(
        [&](char* text) {
            function(static_cast<unsigned char>(value), static_cast<unsigned char>(dependency),
                     text);
        });
}

inline std::string Triple(ParamText::TTripleDependencyTextFunction function, int value,
                          int dependency1, int dependency2)
{
    return RunText(
        [&](char* text)
        {
            function(static_cast<unsigned char>(value), static_cast<unsigned char>(dependency1),
                     static_cast<unsigned char>(dependency2), text);
        });
}

// An aggregate filled by position, so the member order must match the macro that builds it.
struct SSingleCase
{
    char const* name;
    ParamText::TSingelDependencyTextFunction function;
    // Held as int so that a failure message prints a number; an unsigned char would be streamed as
    // a character.
    int value;
    std::string expected;
};

struct SDualCase
{
    char const* name;
    ParamText::TDualDependencyTextFunction function;
    int value;
    int dependency;
    std::string expected;
};

struct STripleCase
{
    char const* name;
    ParamText::TTripleDependencyTextFunction function;
    int value;
    int dependency1;
    int dependency2;
    std::string expected;
};

// The overload is chosen by the element type of the braced list, so single, dual and triple cases
// cannot share one call.
inline void Check(std::vector<SSingleCase> const& cases)
{
    for (SSingleCase const& c : cases)
    {
        EXPECT_EQ(Single(c.function, c.value), c.expected) << c.name << "(" << c.value << ")";
    }
}

inline void Check(std::vector<SDualCase> const& cases)
{
    for (SDualCase const& c : cases)
    {
        EXPECT_EQ(Dual(c.function, c.value, c.dependency), c.expected)
            << c.name << "(" << c.value << ", " << c.dependency << ")";
    }
}

inline void Check(std::vector<STripleCase> const& cases)
{
    for (STripleCase const& c : cases)
    {
        EXPECT_EQ(Triple(c.function, c.value, c.dependency1, c.dependency2), c.expected)
            << c.name << "(" << c.value << ", " << c.dependency1 << ", " << c.dependency2 << ")";
    }
}
} // namespace ParamTextCases

// The name is used twice, as text for the failure message and as a member of ParamText, so it must
// be passed unqualified.
#define Q5_SINGLE(function, value, expected)                                                       \
    ParamTextCases::SSingleCase                                                                    \
    {                                                                                              \
#function, ParamText::function, value, expected                                            \
    }
#define Q5_DUAL(function, value, dependency, expected)                                             \
    ParamTextCases::SDualCase                                                                      \
    {                                                                                              \
#function, ParamText::function, value, dependency, expected                                \
    }
// The dependencies are given in the order in which the function takes them, after the value.
#define Q5_TRIPLE(function, value, dependency1, dependency2, expected)                             \
    ParamTextCases::STripleCase                                                                    \
    {                                                                                              \
#function, ParamText::function, value, dependency1, dependency2, expected                  \
    }
