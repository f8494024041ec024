/*
 * Checks how exceptions and error messages become text on standard error. Exceptions are caught
 * into an exception_ptr first, as the log functions take them in that form, and can then be
 * described outside any handler. Output is compared whole, so prefix, encoding and the closing
 * newline all count.
 */
#include "Vostrane/Core/support/FrameworkLog.h"

#include "Vostrane/Core/support/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace
{
using namespace NSVostrane;

// The returned pointer keeps the exception alive after the handler ends. It is null when the
// function throws nothing.
std::exception_ptr Capture(const std::function<void()>& raise)
{
    try
    {
        raise();
    }
    catch (...)
    {
        return std::current_exception();
    }
    return nullptr;
}

// The capture has to begin before the call and end after it, as text written outside that span is
// not returned.
std::string Logged(const std::function<void()>& log)
{
    testing::internal::CaptureStderr();
    log();
    return testing::internal::GetCapturedStderr();
}

TEST(FrameworkLog, AnExceptionIsDescribedByItsTextElseByItsClass)
{
    const struct
    {
        const char* name;
        std::function<void()> raise;
        std::string description;
    } cases[] = {
        {"standard text", [] { throw std::runtime_error("port 2 went away"); }, "port 2 went away"},
        {"framework failure", [] { throw XBase(); }, "NSVostrane::XBase"},
        {"framework file failure", [] { throw XFileNotFound(); }, "NSVostrane::XFileNotFound"},
        {"out of memory", [] { throw XMacSystemOOM(); }, "std::bad_alloc"},
        {"not an exception class", [] { throw 42; }, "unknown exception"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribeException(Capture(c.raise)), c.description);
    }
    // A null pointer is accepted and gets the same text as a thrown value of unknown type.
    EXPECT_EQ(DescribeException(nullptr), "unknown exception");
}

TEST(FrameworkLog, AnErrorIsOneLineOfUtf8OnStandardError)
{
    // Mac Roman 0x8A is a-umlaut.
    EXPECT_EQ(Logged([] { LogError("Verify failed: \x8A.cpp"); }), "Verify failed: \xC3\xA4.cpp\n");
    // An empty message still ends its line.
    EXPECT_EQ(Logged([] { LogError(""); }), "\n");
}

TEST(FrameworkLog, AnExceptionIsLoggedWithItsDescription)
{
    EXPECT_EQ(Logged([] { LogException(Capture([] { throw std::runtime_error("lost"); })); }),
              "Exception: lost\n");
    EXPECT_EQ(Logged([] { LogException(Capture([] { throw XBadFormat(); })); }),
              "Exception: NSVostrane::XBadFormat\n");
}

} // namespace
