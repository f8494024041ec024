/*
 * Checks a guard that runs a given action when its scope is left, by return or by exception,
 * unless it was dismissed. LeaveScope plays through one combination and reports what happened, and
 * a table lists the four combinations. The other tests fix the moment and order in which actions
 * run, and what becomes of an exception thrown by the action itself.
 */
#include "Vostrane/Core/support/CScopeExit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
using namespace NSVostrane;

struct SExitCase
{
    const char* name;
    bool leaveByException;
    bool dismiss;
    int restores;
};

// Leaves a guarded scope as the case says; answers how often the restore
// ran and whether the scope's own exception came out.
int LeaveScope(const SExitCase& c, bool* threw)
{
    // Declared outside the try block because the guard writes to it by reference while the scope
    // is being left; it is read after that.
    int restores = 0;
    *threw = false;
    try
    {
        CScopeExit guard([&restores] { ++restores; });
        if (c.dismiss)
            guard.Dismiss();
        if (c.leaveByException)
            throw std::runtime_error("leaving");
    }
    catch (const std::runtime_error& e)
    {
        *threw = std::string(e.what()) == "leaving";
    }
    return restores;
}

TEST(CScopeExit, RunsOnceOnEveryWayOutUnlessDismissed)
{
    const SExitCase cases[] = {{"return", false, false, 1},
                               {"exception", true, false, 1},
                               {"dismissed, return", false, true, 0},
                               {"dismissed, exception", true, true, 0}};
    for (const SExitCase& c : cases)
    {
        // Adds the case's name to a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.name);
        bool threw = false;
        EXPECT_EQ(LeaveScope(c, &threw), c.restores);
        EXPECT_EQ(threw, c.leaveByException);
    }
}

TEST(CScopeExit, RunsAtTheEndOfTheScopeNotBefore)
{
    std::string order;
    {
        const CScopeExit guard([&order] { order += "restore "; });
        order += "body ";
    }
    order += "after";
    EXPECT_EQ(order, "body restore after");
}

TEST(CScopeExit, GuardsRestoreInReverseOrderOfTheirMaking)
{
    std::string order;
    {
        // Locals are destroyed in reverse order, so a later change is undone before the earlier
        // one it may build on.
        const CScopeExit first([&order] { order += "first "; });
        const CScopeExit second([&order] { order += "second "; });
    }
    EXPECT_EQ(order, "second first ");
}

TEST(CScopeExit, ARestoreThatFailsOnANormalExitPassesItsExceptionOn)
{
    // The action runs in the guard's destructor, which must therefore be declared as able to
    // throw; destructors are noexcept by default, and the program would end in std::terminate.
    EXPECT_THROW({ const CScopeExit guard([] { throw std::logic_error("restore"); }); },
                 std::logic_error);
}

TEST(CScopeExit, ARestoreThatFailsWhileAnExceptionLeavesKeepsTheFirstException)
{
    bool restored = false;
    std::string caught;
    try
    {
        // While the body's exception unwinds the stack, a second one leaving the destructor would
        // call std::terminate. The guard has to swallow its own, so the body's reaches the
        // handler.
        const CScopeExit guard(
            [&restored]
            {
                restored = true;
                throw std::logic_error("restore");
            });
        throw std::runtime_error("body");
    }
    catch (const std::exception& e)
    {
        caught = e.what();
    }
    // Shows that the action did run and that its exception was held back, not that it was skipped.
    EXPECT_TRUE(restored);
    EXPECT_EQ(caught, "body");
}

} // namespace
