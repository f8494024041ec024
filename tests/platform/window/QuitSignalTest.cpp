/*
 * Raises the two termination signals in the test process and checks that each becomes one queued
 * quit event.
 */
#include "HeadlessFixture.h"

#include "platform/window/CQuitSignal.h"

#include <csignal>

using namespace NSPlatform;

class QuitSignal : public HeadlessFixture
{
};

TEST_F(QuitSignal, TermAndIntOnlyRequestAQuitThatArrivesAsAHighLevelEvent)
{
    // Must come before the raise, whose default action would end the test process.
    CQuitSignal::Install();
    for (int sig : {SIGTERM, SIGINT})
    {
        std::raise(sig);
        SEventRecord r;
        EXPECT_FALSE(fSystem.WaitNextEvent(0xFBFF, 0, r)) << "a modal loop leaves it queued";
        ASSERT_TRUE(fSystem.WaitNextEvent(kEveryEventMask, 0, r));
        EXPECT_EQ(r.what, EEventKind::kHighLevel);
        EXPECT_EQ(r.highLevelID, kQuitEventID);
        EXPECT_FALSE(fSystem.WaitNextEvent(kEveryEventMask, 0, r)) << "one request per signal";
    }
    // Restores the default handling for whatever runs later in this process.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}
