/*
 * Pins down which handler catches each framework failure, since callers choose their reaction by
 * exception class. A table pairs each failure with a function that throws it and with the handler
 * expected to take it. The table tests throw every entry through one chain of handlers or check it
 * against std::exception. Out of memory is tested apart, because it belongs to a different branch.
 */
#include "Vostrane/Core/support/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace NSVostrane;

struct Thrower
{
    std::string name;
    std::function<void()> raise;
    // True when the XFile handler must catch the failure, false when it must get past that handler
    // to XBase.
    bool isFile;
};

// The class is fixed by the template argument, so the lambda captures nothing and throws a fresh X
// on each call. The name serves only as a label in failure messages.
template <typename X> Thrower Make(const char* name, bool isFile)
{
    return {name, [] { throw X(); }, isFile};
}

std::vector<Thrower> FrameworkFailures()
{
    return {Make<XBase>("XBase", false),
            Make<XFile>("XFile", true),
            Make<XFileNotFound>("XFileNotFound", true),
            Make<XOpenFailed>("XOpenFailed", true),
            Make<XCreateFailed>("XCreateFailed", true),
            Make<XFileLocked>("XFileLocked", true),
            Make<XDiskFull>("XDiskFull", true),
            Make<XRead>("XRead", false),
            Make<XWrite>("XWrite", false),
            Make<XPosition>("XPosition", false),
            Make<XBadFormat>("XBadFormat", false),
            Make<XNotFound>("XNotFound", false),
            Make<XInternalError>("XInternalError", false),
            Make<XFailedLoadingDLL>("XFailedLoadingDLL", false)};
}

// Which handler of a chain (XFile, then XBase, then std::bad_alloc) catches.
std::string CaughtBy(const std::function<void()>& raise)
{
    // Handlers are tried from top to bottom, so a failure that matches both XFile and XBase is
    // reported as XFile. With XBase first, the file failures could not be told apart.
    try
    {
        raise();
    }
    catch (const XFile&)
    {
        return "XFile";
    }
    catch (const XBase&)
    {
        return "XBase";
    }
    catch (const std::bad_alloc&)
    {
        return "bad_alloc";
    }
    catch (...)
    {
        return "other";
    }
    return "none";
}

TEST(Exceptions, FileFailuresAreCaughtAsXFileAndTheRestAsXBase)
{
    for (const Thrower& t : FrameworkFailures())
    {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(CaughtBy(t.raise), t.isFile ? "XFile" : "XBase");
    }
}

TEST(Exceptions, EveryFrameworkFailureIsAStdException)
{
    for (const Thrower& t : FrameworkFailures())
    {
        SCOPED_TRACE(t.name);
        EXPECT_THROW(t.raise(), std::exception);
    }
}

TEST(Exceptions, SystemOutOfMemoryIsABadAllocNotAnXBase)
{
    // Reaching this handler also shows that the XFile and XBase handlers before it did not match.
    EXPECT_EQ(CaughtBy([] { throw XMacSystemOOM(); }), "bad_alloc");
}

TEST(Exceptions, StreamFailuresAreNotFileFailures)
{
    // XRead has to pass the inner handler untouched and leave the block, where EXPECT_THROW takes
    // it as an XBase.
    EXPECT_THROW(
        {
            try
            {
                throw XRead();
            }
            catch (const XFile&)
            {
                FAIL() << "XRead caught as XFile";
            }
        },
        XBase);
}

TEST(Exceptions, CarryNoData)
{
    // One pointer is the room a polymorphic class needs for its virtual table, so a data member
    // added to either class would break these sizes.
    EXPECT_EQ(sizeof(XBase), sizeof(void*));
    EXPECT_EQ(sizeof(XDiskFull), sizeof(void*));
}
} // namespace
