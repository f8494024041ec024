// The forest's stamp: every operation that may change which connectors the
// forest holds or how they are joined moves it, whether or not the forest
// ends up different; reading leaves it; no forest ever takes a stamp that
// another forest, or an earlier state of its own, had.

#include "portable/Patch/content/CCableTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

using NSFile_V11::CCableSegmentSpec;
using NSFile_V11::CConnectorSpec;

namespace
{

CConnectorSpec Out(unsigned char module)
{
    return CConnectorSpec(module, 0, true, NSFile_V11::kCableColor0);
}
CConnectorSpec In(unsigned char module)
{
    return CConnectorSpec(module, 0, false, NSFile_V11::kCableColor0);
}
CCableSegmentSpec Cable(const CConnectorSpec& a, const CConnectorSpec& b)
{
    return CCableSegmentSpec(a.fConnector, b.fConnector, NSFile_V11::kCableColor0);
}

// The forest every case starts from: 1o0 feeding 2i0 and 3i0, 2i0 feeding
// 4i0; and 5o0 feeding 6i0.
void Fill(CCableTree& tree)
{
    // The order of the calls fixes the order of the children: the forest becomes 1o0(2i0(4i0) 3i0)
    // | 5o0(6i0).
    tree.ConnectCable(Cable(Out(1), In(2)));
    tree.ConnectCable(Cable(Out(1), In(3)));
    tree.ConnectCable(Cable(In(2), In(4)));
    tree.ConnectCable(Cable(Out(5), In(6)));
}

TEST(CableTreeStampTest, EveryChangingOperationMovesTheStamp)
{
    struct SCase
    {
        const char* name;
        std::function<void(CCableTree&)> change;
    };
    // Some cases leave the forest as it was: 5o0 is a base already, no node has module id 40, and
    // an empty forest adds nothing. The stamp must move for them too.
    const SCase cases[] = {
        {"connect", [](CCableTree& t) { t.ConnectCable(Cable(In(6), In(7))); }},
        {"delete", [](CCableTree& t) { t.DeleteCable(Cable(Out(1), In(3))); }},
        {"insert", [](CCableTree& t) { t.push_back(In(9)); }},
        {"join", [](CCableTree& t) { t.join(t.find(Out(5)), t.find(In(4))); }},
        {"split", [](CCableTree& t) { t.split(t.find(In(2))); }},
        {"make base", [](CCableTree& t) { t.make_base(t.find(In(4))); }},
        {"make base of a base", [](CCableTree& t) { t.make_base(t.find(Out(5))); }},
        {"erase", [](CCableTree& t) { t.erase(t.find(In(2))); }},
        {"erase tree", [](CCableTree& t) { t.erase_tree(t.find(Out(1))); }},
        {"keep tree intact erase", [](CCableTree& t) { t.KeepTreeIntactErase(t.find(Out(1))); }},
        {"clear", [](CCableTree& t) { t.clear(); }},
        {"copy",
         [](CCableTree& t)
         {
             // The source is a forest of its own that ends with the lambda, so the stamp is read
             // after the source is gone.
             CCableTree other;
             other.ConnectCable(Cable(Out(7), In(8)));
             t.copy(other.find(Out(7)), t.find(In(4)));
         }},
        {"copy from itself", [](CCableTree& t) { t.copy_from(t); }},
        {"copy from an empty forest", [](CCableTree& t) { t.copy_from(CCableTree()); }},
        {"replace an id", [](CCableTree& t) { t.ReplaceID(4, 8); }},
        {"replace a missing id", [](CCableTree& t) { t.ReplaceID(40, 8); }},
        {"recolour",
         [](CCableTree& t) { t.RecolorTree(t.find(Out(1)), NSFile_V11::kCableColor2); }},
        {"touch", [](CCableTree& t) { t.Touch(); }},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a new forest, because clear, erase and the others remove or move nodes
        // that later cases look up.
        CCableTree tree;
        Fill(tree);
        // Taken after Fill, so that the moves made by its connects can't hide a change that leaves
        // the stamp alone.
        const std::uint64_t before = tree.GetStamp();
        c.change(tree);
        EXPECT_NE(tree.GetStamp(), before);
    }
}

TEST(CableTreeStampTest, ReadingLeavesTheStamp)
{
    CCableTree tree;
    Fill(tree);
    const std::uint64_t stamp = tree.GetStamp();
    // Calls through the const reference pick the const overloads, so the test covers reads that
    // can't edit the forest.
    const CCableTree& read = tree;
    EXPECT_TRUE(read.find(In(4)) != read.end());
    EXPECT_TRUE(read.find(In(9)) == read.end());
    EXPECT_EQ(read.GetCableChainID(In(4)).fConnector.fModuleId, 1);
    EXPECT_EQ(read.size(), 6u);
    std::size_t segments = 0;
    // The walk covers the whole tree that holds 4i0, not just the part below it: 2i0-1o0, 4i0-2i0
    // and 3i0-1o0 make three. The cable from 5o0 to 6i0 is in another tree.
    for (CCableTree::CCompleteTreeIterator it(read, In(4)); !it.IsAtEnd(); ++it)
        ++segments;
    EXPECT_EQ(segments, 3u);
    EXPECT_EQ(tree.GetStamp(), stamp);
}

TEST(CableTreeStampTest, NoForestTakesAStampSeenBefore)
{
    std::set<std::uint64_t> seen;
    // Records the stamp as well as testing it: insert reports false in second when the set already
    // holds the value. A stamp may therefore be asked about once per state.
    const auto fresh = [&seen](const CCableTree& tree)
    { return seen.insert(tree.GetStamp()).second; };
    for (int round = 0; round < 20; ++round)
    {
        // Forests made and freed in turn, often at one address.
        auto tree = std::make_unique<CCableTree>();
        // The set outlives the forests, so a new forest at a reused address is still compared with
        // the stamps of freed ones. Four checks a round give 80 different stamps.
        EXPECT_TRUE(fresh(*tree)) << "round " << round;
        Fill(*tree);
        EXPECT_TRUE(fresh(*tree)) << "round " << round;
        const CCableTree copy(*tree);
        // The copy has the same content as its source but must not share its stamp.
        EXPECT_TRUE(fresh(copy)) << "round " << round;
        tree->clear();
        EXPECT_TRUE(fresh(*tree)) << "round " << round;
    }
}

} // namespace
