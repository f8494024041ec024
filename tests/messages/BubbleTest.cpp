/*
 * Checks the state a new CBubble starts in, how setting a session number ends the void session,
 * and that a bubble owns its molecules, so that deleting it deletes them front to back. The
 * deletions become visible through a CMolecule subclass that writes its number into a vector
 * outside the bubble.
 */
#include "messages/CBubble.h"
#include "messages/CMolecule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Notes its number in a shared log when it is deleted.
class CMLogged : public CMolecule
{
public:
    CMLogged(int number, std::vector<int>& log) : fNumber(number), fLog(log) {}
    ~CMLogged() override { fLog.push_back(fNumber); }

private:
    int fNumber;
    // Held by reference and written to in the destructor, so the vector must outlive the molecule;
    // the tests declare it before the bubble.
    std::vector<int>& fLog;
};
} // namespace

TEST(Bubble, NewBubble)
{
    CBubble bubble;
    EXPECT_TRUE(bubble.fMolecules.empty());
    EXPECT_EQ(bubble.fSlot.fValue, 4);
    EXPECT_EQ(bubble.fDestination, CMoleculeBuilder::kNone);
    EXPECT_TRUE(bubble.fSessionVoid);
    EXPECT_EQ(bubble.fSession, 0);

    // Zero is a number that can be set, so fSession alone cannot tell a new bubble from one given
    // session 0; fSessionVoid can.
    bubble.SetSessionNumber(0);
    EXPECT_EQ(bubble.fSession, 0);
    EXPECT_FALSE(bubble.fSessionVoid);
    bubble.SetSessionNumber(77);
    EXPECT_EQ(bubble.fSession, 77);
}

TEST(Bubble, DeletesItsMoleculesInListOrder)
{
    std::vector<int> log;
    {
        CBubble bubble;
        for (int i = 1; i <= 3; ++i)
        {
            bubble.fMolecules.push_back(std::make_unique<CMLogged>(i, log));
        }
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(Bubble, OwningHolderDeletesBubbleAndMolecules)
{
    std::vector<int> log;
    auto held = std::make_unique<CBubble>();
    held->fMolecules.push_back(std::make_unique<CMLogged>(7, log));
    held->fMolecules.push_back(std::make_unique<CMLogged>(8, log));
    held.reset();
    EXPECT_EQ(log, (std::vector<int>{7, 8}));
}
