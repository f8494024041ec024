/*
 * Checks the cable forest at two levels: tree operations such as find, join, split, erase and
 * copy, and cable operations that connect connectors, delete cables and name a chain. Dump turns a
 * forest into one line of text and Walk turns a segment walk into a list, so the expected states
 * are short strings. CableTreeShapes supplies a known forest to the tests that share it, while the
 * others build their own. The last test makes random edits and compares the forest after each step
 * with CCableModel, a plain graph of the same cables.
 */
#include "portable/Patch/content/CCableTree.h"

#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPDoubleAssignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using NSFile_V11::CCableSegmentSpec;
using NSFile_V11::CConnectorSpec;
using NSFile_V11::ECableColor;
using NSFile_V7::CConnector;

namespace
{

// Dump and Walk print these three colours as 0, 1 and 6, which are the digits after the colons in
// the expected strings.
constexpr ECableColor kAudio = NSFile_V11::kCableColor0;
constexpr ECableColor kControl = NSFile_V11::kCableColor1;
constexpr ECableColor kNoSource = NSFile_V11::kCableColor6;

CConnectorSpec Out(unsigned char module, unsigned char number = 0, ECableColor color = kAudio)
{
    return CConnectorSpec(module, number, true, color);
}

CConnectorSpec In(unsigned char module, unsigned char number = 0, ECableColor color = kAudio)
{
    return CConnectorSpec(module, number, false, color);
}

CCableSegmentSpec Cable(const CConnectorSpec& a, const CConnectorSpec& b,
                        ECableColor color = kAudio)
{
    return CCableSegmentSpec(a.fConnector, b.fConnector, color);
}

// Output 1 of module 130 becomes "130o1". The colour is left out, so callers that need it add it
// themselves.
std::string Name(const CConnectorSpec& spec)
{
    return std::to_string(spec.fConnector.fModuleId) + (spec.fConnector.fIsOutput ? "o" : "i") +
           std::to_string(spec.fConnector.fConnector);
}

// The forest as text: each tree as its base followed by its children in
// brackets, trees separated by " | ", e.g. "1o0(2i0(3i0) 4i0) | 5i0". With
// colours, each node's colour follows its name after a colon.
std::string Dump(const CTree& tree, bool colors = false)
{
    std::string text;
    int open = 0;
    for (CTree::CConstIterator it = tree.begin(); it != tree.end(); ++it)
    {
        // A base starts a new tree and takes the bar, except at the very start. Another node takes
        // a space, unless it directly follows the bracket its parent opened.
        if (it.IsBase() && !text.empty())
            text += " | ";
        else if (!text.empty() && text.back() != '(')
            text += ' ';
        text += Name(it->GetSpec());
        if (colors)
            text += ":" + std::to_string(it->GetColor());
        if (!it.IsLeaf())
        {
            // The children come next in tree order, so the bracket stays open until the last leaf
            // below this node closes it.
            text += '(';
            ++open;
            continue;
        }
        // Close the brackets of every subtree that ends here.
        for (CTree::CConstIterator up = it; !up.IsBase() && up.get_sibling() == up.get_parent();
             up.parent())
        {
            // The last of several siblings gives its parent as its next sibling, so the loop
            // climbs while that holds. In 1o0(2i0(3i0)) the leaf 3i0 closes one bracket for itself
            // and one for 2i0, then stops at the base. Without the IsBase test the last tree would
            // climb on to the virtual base and close a bracket too many.
            text += ')';
            --open;
        }
    }
    // EXPECT is used because gtest's ASSERT macros return without a value and so don't compile in
    // a function that returns one.
    EXPECT_EQ(open, 0);
    return text;
}

// Takes the walk by rvalue reference so that a temporary can be passed directly and advanced here.
// Each segment is written as end A, end B and colour, such as "4i0-2i0:6".
std::vector<std::string> Walk(CCableTree::CSegmentWalk&& walk)
{
    std::vector<std::string> segments;
    for (; !walk.IsAtEnd(); ++walk)
    {
        const CCableSegmentSpec segment = *walk;
        segments.push_back(Name(CConnectorSpec(segment.fEndA)) + "-" +
                           Name(CConnectorSpec(segment.fEndB)) + ":" +
                           std::to_string(segment.fColor));
    }
    return segments;
}

// A tree A(B(D E) C) | F | G(H), built with insert and push_back.
class CableTreeShapes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Children are appended in the order of the inserts. 3i0 is added after the nodes below
        // 2i0, yet comes out as the second child of 1o0.
        const auto a = fTree.push_back(Out(1));
        const auto b = fTree.insert(a, In(2));
        fTree.insert(b, In(4));
        fTree.insert(b, In(5));
        fTree.insert(a, In(3));
        fTree.push_back(Out(6));
        fTree.insert(fTree.push_back(Out(7)), In(8));
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a forest of
        // the wrong shape.
        ASSERT_EQ(Dump(fTree), "1o0(2i0(4i0 5i0) 3i0) | 6o0 | 7o0(8i0)");
    }

    // Looks the node up again at each call, so a test needn't hold iterators across edits. A
    // missing connector is reported as a failure, but end() is still returned and the test goes
    // on.
    CTree::CIterator At(const CConnectorSpec& spec)
    {
        const CTree::CIterator it = fTree.find(spec);
        EXPECT_NE(it, fTree.end()) << Name(spec);
        return it;
    }

    CCableTree fTree;
};

} // namespace

// A connector held by several nodes is found at its first node in tree
// order: depth before the next sibling, the earlier tree before the later.
TEST(CableTree, FindGivesTheFirstOfEqualNodesInTreeOrder)
{
    CCableTree tree;
    const auto a = tree.push_back(Out(1));
    const auto b = tree.insert(a, In(2));
    tree.insert(b, In(4));
    // insert returns the new node, so the nested calls put 9i0 below 5i0. Together with the next
    // two lines this gives three nodes with the same connector.
    const auto deep = tree.insert(tree.insert(b, In(5)), In(9));
    const auto later = tree.insert(a, In(9));
    const auto other = tree.insert(tree.push_back(Out(3)), In(9));
    ASSERT_EQ(Dump(tree), "1o0(2i0(4i0 5i0(9i0)) 9i0) | 3o0(9i0)");

    const CCableTree& constant = tree;
    // The deepest of the three wins, because the subtree of 2i0 is walked before its sibling. A
    // search level by level would have given the one directly below 1o0.
    EXPECT_EQ(tree.find(In(9)), deep);
    EXPECT_EQ(constant.find(In(9)), CTree::CConstIterator(deep));
    EXPECT_EQ(tree.find_partial(b, In(9)), deep);
    EXPECT_EQ(tree.find_partial(later, In(9)), later);
    EXPECT_EQ(tree.find_partial(tree.find(Out(3)), In(9)), other);
    // The search covers the given node and what lies below it. 4i0 is a leaf, so the 9i0 nodes
    // elsewhere don't count and the result is end().
    EXPECT_EQ(tree.find_partial(tree.find(In(4)), In(9)), tree.end());
}

TEST(CableTree, EmptyForest)
{
    const CCableTree tree;
    EXPECT_TRUE(tree.empty());
    EXPECT_EQ(tree.size(), 0u);
    EXPECT_EQ(tree.begin(), tree.end());
    EXPECT_EQ(tree.find(In(1)), tree.end());
    // The virtual base holds no connector of a real module.
    EXPECT_EQ(tree.end()->GetSpec().fConnector, CConnector());
    // end() stands on the virtual base, a real node, so it can be dereferenced even in an empty
    // forest, unlike the end of a standard container.
    EXPECT_TRUE(tree.end()->is_virtual_base());
}

TEST_F(CableTreeShapes, WalksInTreeOrderAndCyclesThroughTheVirtualBase)
{
    std::vector<std::string> order;
    CTree::CIterator it = fTree.begin();
    // Ten steps over eight nodes: the ninth position is end(), and stepping on from there returns
    // to the first tree.
    for (int i = 0; i < 10; ++i, ++it)
        order.push_back(it == fTree.end() ? "end" : Name(it->GetSpec()));
    EXPECT_EQ(order, (std::vector<std::string>{"1o0", "2i0", "4i0", "5i0", "3i0", "6o0", "7o0",
                                               "8i0", "end", "1o0"}));
    EXPECT_EQ(fTree.size(), 8u);
    EXPECT_FALSE(fTree.empty());

    CTree::CIterator post = At(In(5));
    // Postfix increment gives the old position while the iterator itself moves on to 3i0, the next
    // node in tree order.
    EXPECT_EQ(post++, At(In(5)));
    EXPECT_EQ(post, At(In(3)));
}

TEST_F(CableTreeShapes, Navigation)
{
    struct Case
    {
        const char* what;
        CTree::CIterator got;
        CTree::CIterator want;
    };
    // The table also fixes what a move gives when there is no such node: the child of a leaf is
    // the leaf itself, the sibling after the last one is the parent, and the parent of a base is
    // end(). Loops that climb or descend rely on these results to stop.
    const Case cases[] = {
        {"parent of 4i0", At(In(4)).get_parent(), At(In(2))},
        {"parent of a base", At(Out(6)).get_parent(), fTree.end()},
        {"child of 1o0", At(Out(1)).get_child(), At(In(2))},
        {"child of a leaf stays", At(In(3)).get_child(), At(In(3))},
        {"sibling of 2i0", At(In(2)).get_sibling(), At(In(3))},
        {"last sibling goes to the parent", At(In(5)).get_sibling(), At(In(2))},
        {"sibling of a base", At(Out(1)).get_sibling(), At(Out(6))},
        {"base of 5i0", At(In(5)).get_base(), At(Out(1))},
        {"base of a base", At(Out(7)).get_base(), At(Out(7))},
        {"leaf below 1o0", At(Out(1)).get_leaf(), At(In(4))},
        {"leaf after a leaf", At(In(5)).get_leaf(), At(In(3))},
        {"leaf after a single-node tree", At(Out(6)).get_leaf(), At(In(8))},
        {"leaf after the last leaf", At(In(8)).get_leaf(), fTree.end()},
        {"leaf of the virtual base", fTree.end().get_leaf(), fTree.end()},
        {"next tree after 2i0", fTree.next_tree(At(In(2))), At(In(3))},
        {"next tree after 1o0", fTree.next_tree(At(Out(1))), At(Out(6))},
        {"next tree after the last tree", fTree.next_tree(At(Out(7))), fTree.end()},
        {"tree's parent", fTree.parent(At(In(8))), At(Out(7))},
        {"tree's base", fTree.base(At(In(4))), At(Out(1))},
        {"partial find of itself", fTree.find_partial(At(In(2)), In(2)), At(In(2))},
        {"partial find below", fTree.find_partial(At(In(2)), In(5)), At(In(5))},
        {"partial find outside", fTree.find_partial(At(In(2)), In(3)), fTree.end()},
        {"find ignores colour", fTree.find(In(3, 0, kNoSource)), At(In(3))},
        {"find of a missing connector", fTree.find(In(3, 1)), fTree.end()},
        {"find of the other direction", fTree.find(Out(3)), fTree.end()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;

    CTree::CIterator moved = At(In(4));
    // Unlike the get_ forms, these change the iterator itself and can be chained: 4i0 goes to its
    // parent 2i0, then to that node's sibling 3i0.
    moved.parent().sibling();
    EXPECT_EQ(moved, At(In(3))) << "in-place moves chain";

    EXPECT_EQ(At(Out(1)).ChildCount(), 2u);
    // The count includes the node itself: 4i0 and 5i0 make two. For a base the siblings are the
    // trees of the forest, here three.
    EXPECT_EQ(At(In(4)).SiblingCount(), 2u);
    EXPECT_EQ(At(Out(6)).SiblingCount(), 3u);
    EXPECT_TRUE(At(Out(6)).IsLeaf());
    EXPECT_TRUE(At(Out(6)).IsBase());
    EXPECT_FALSE(At(In(2)).IsBase());
    EXPECT_FALSE(At(In(2)).IsLeaf());
}

TEST(CableTree, JoinReRootsTheFirstTreeBelowTheSecond)
{
    CCableTree tree;
    // A three-level tree 1o0(2i0(3i0)) with its own colours, and 4o0(5i0).
    const auto base = tree.push_back(Out(1, 0, kAudio));
    // The colours differ along the path, so a join that moved connectors but left colours behind
    // would show in the dump.
    const auto middle = tree.insert(base, In(2, 0, kControl));
    const auto deep = tree.insert(middle, In(3, 0, kNoSource));
    tree.insert(middle, In(9, 0, kAudio));
    const auto target = tree.insert(tree.push_back(Out(4)), In(5));

    // 3i0 becomes the root of its tree before it is hung below 5i0. On the way 2i0 turns from its
    // parent into its child, and 1o0 turns from the parent of 2i0 into its child.
    tree.join(deep, target);

    // The path from 3i0 up is reversed; 9i0 stays below 2i0 and comes before
    // the former parent, which is appended last. Every node keeps its colour.
    EXPECT_EQ(Dump(tree, true), "4o0:0(5i0:0(3i0:6(2i0:1(9i0:0 1o0:0))))");
    // The joined tree was the first of the forest, so the front must pass to the tree that took it
    // in.
    EXPECT_EQ(tree.begin(), tree.find(Out(4)));
    EXPECT_FALSE(tree.find(Out(1)).IsBase());
    EXPECT_TRUE(tree.find(Out(1)).IsLeaf());
}

TEST_F(CableTreeShapes, MakeBaseKeepsTheTreeInItsPlace)
{
    // Gives the middle tree a second node. With a tree on either side, a new base that moved to
    // the front or the end would be noticed.
    fTree.insert(At(Out(6)), In(9));
    fTree.make_base(At(In(9)));
    EXPECT_EQ(Dump(fTree), "1o0(2i0(4i0 5i0) 3i0) | 9i0(6o0) | 7o0(8i0)");

    // Two levels are turned round here. 2i0 keeps 4i0 and gains 1o0 after it, while 1o0 keeps 3i0,
    // the child that is not on the path.
    fTree.make_base(At(In(5)));
    EXPECT_EQ(Dump(fTree), "5i0(2i0(4i0 1o0(3i0))) | 9i0(6o0) | 7o0(8i0)");

    // A base stays as it is.
    fTree.make_base(At(Out(7)));
    EXPECT_EQ(Dump(fTree), "5i0(2i0(4i0 1o0(3i0))) | 9i0(6o0) | 7o0(8i0)");
}

TEST_F(CableTreeShapes, SplitMakesTheSubtreeTheLastTree)
{
    // The subtree moves as a whole, with 4i0 and 5i0 still below 2i0. It goes behind 7o0, not next
    // to the tree it came from.
    fTree.split(At(In(2)));
    EXPECT_EQ(Dump(fTree), "1o0(3i0) | 6o0 | 7o0(8i0) | 2i0(4i0 5i0)");
    EXPECT_TRUE(At(In(2)).IsBase());
}

TEST_F(CableTreeShapes, EraseLiftsTheChildrenIntoItsPlace)
{
    // With three children to lift and 3i0 after them, the result shows both that their order is
    // kept and that they land where 2i0 stood, not at the end.
    fTree.insert(At(In(2)), In(10));
    const CTree::CIterator next = fTree.erase(At(In(2)));
    EXPECT_EQ(next, At(In(4)));
    EXPECT_EQ(Dump(fTree), "1o0(4i0 5i0 10i0 3i0) | 6o0 | 7o0(8i0)");

    // A leaf: the node after it in tree order.
    EXPECT_EQ(fTree.erase(At(In(3))), At(Out(6)));
    // A base with children: they become trees in its place.
    EXPECT_EQ(fTree.erase(At(Out(1))), At(In(4)));
    EXPECT_EQ(Dump(fTree), "4i0 | 5i0 | 10i0 | 6o0 | 7o0(8i0)");
    // Nine nodes less the three erased ones, 2i0, 3i0 and 1o0, leave six; no child was lost with
    // its parent.
    EXPECT_EQ(fTree.size(), 6u);
}

TEST_F(CableTreeShapes, EraseTreeAndClear)
{
    // The node passed in stays and what hangs below it goes, so 1o0 is left as a tree of one node.
    fTree.erase_tree(At(Out(1)));
    EXPECT_EQ(Dump(fTree), "1o0 | 6o0 | 7o0(8i0)");
    fTree.clear();
    EXPECT_TRUE(fTree.empty());
    EXPECT_EQ(fTree.begin(), fTree.end());
}

TEST(CableTree, KeepTreeIntactEraseHangsTheOtherChildrenBelowTheFirst)
{
    struct Case
    {
        const char* what;
        CConnectorSpec erased;
        const char* after;
        // The node the returned iterator must stand on: the first child of the erased node, or,
        // for the single-node tree 9o0, the base of the tree after it.
        CConnectorSpec next;
    };
    // Each case starts from 9o0 | 1o0(2i0(5i0) 3i0(6i0) 4i0) | 8o0(7i0).
    const Case cases[] = {
        {"a base with three children", Out(1), "9o0 | 2i0(5i0 3i0(6i0) 4i0) | 8o0(7i0)", In(2)},
        {"a base with one child", Out(8), "9o0 | 1o0(2i0(5i0) 3i0(6i0) 4i0) | 7i0", In(7)},
        {"a node that is not a base", In(3), "9o0 | 1o0(2i0(5i0) 6i0 4i0) | 8o0(7i0)", In(6)},
        {"a single-node tree", Out(9), "1o0(2i0(5i0) 3i0(6i0) 4i0) | 8o0(7i0)", Out(1)},
    };
    for (const Case& c : cases)
    {
        CCableTree tree;
        tree.push_back(Out(9));
        const auto base = tree.push_back(Out(1));
        tree.insert(tree.insert(base, In(2)), In(5));
        tree.insert(tree.insert(base, In(3)), In(6));
        tree.insert(base, In(4));
        tree.insert(tree.push_back(Out(8)), In(7));

        // Erasing the base 1o0 puts 2i0 in its place, and 3i0 and 4i0 are appended after 5i0, the
        // child 2i0 already had. Plain erase would have left three separate trees.
        const CTree::CIterator next = tree.KeepTreeIntactErase(tree.find(c.erased));

        EXPECT_EQ(Dump(tree), c.after) << c.what;
        EXPECT_EQ(next, tree.find(c.next)) << c.what;
    }
}

TEST_F(CableTreeShapes, CopiesAppendAfterTheExistingTrees)
{
    const CCableTree copy(fTree);
    EXPECT_EQ(Dump(copy, true), Dump(fTree, true));

    CCableTree other;
    // Colours 1 and 6 occur nowhere in fTree, so the dump shows that they came along with the
    // copied nodes.
    other.insert(other.push_back(In(20, 0, kControl)), In(21, 0, kNoSource));
    fTree.copy_from(other);
    EXPECT_EQ(Dump(fTree, true),
              "1o0:0(2i0:0(4i0:0 5i0:0) 3i0:0) | 6o0:0 | 7o0:0(8i0:0) | 20i0:1(21i0:6)");
    EXPECT_EQ(Dump(other), "20i0(21i0)");

    // A copy of a subtree into its own subtree, and of the forest into itself.
    fTree.copy(At(In(2)), At(In(4)));
    // The target 4i0 lies inside the copied subtree. The new branch is 2i0(4i0 5i0) as it stood
    // before the call; nodes added by the copy are not copied again, or it would have no end.
    EXPECT_EQ(Dump(fTree), "1o0(2i0(4i0(2i0(4i0 5i0)) 5i0) 3i0) | 6o0 | 7o0(8i0) | 20i0(21i0)");
    CCableTree self;
    self.insert(self.push_back(Out(1)), In(2));
    // The whole tree goes below its own leaf, giving 1o0(2i0(1o0(2i0))). The copy_from that
    // follows then doubles the forest to two such trees and has to stop at the trees that were
    // there at the start.
    self.copy(self.begin(), self.find(In(2)));
    self.copy_from(self);
    EXPECT_EQ(Dump(self), "1o0(2i0(1o0(2i0))) | 1o0(2i0(1o0(2i0)))");
}

TEST_F(CableTreeShapes, RecolorTreeAndReplaceID)
{
    // The new colour reaches 2i0 and the nodes below it, while the parent 1o0 and the sibling 3i0
    // keep theirs.
    fTree.RecolorTree(At(In(2)), kNoSource);
    EXPECT_EQ(Dump(fTree, true), "1o0:0(2i0:6(4i0:6 5i0:6) 3i0:0) | 6o0:0 | 7o0:0(8i0:0)");

    const std::string before = Dump(fTree, true);
    // The result tells whether a node had the old id.
    EXPECT_FALSE(fTree.ReplaceID(99, 100));
    EXPECT_EQ(Dump(fTree, true), before);

    // Module 2 now has an input and an output in different branches, so ReplaceID must visit both.
    // The new id 130 is above 127 and would turn into -126 in a signed byte.
    fTree.insert(At(In(3)), Out(2, 1, kControl));
    EXPECT_TRUE(fTree.ReplaceID(2, 130));
    EXPECT_EQ(Dump(fTree, true),
              "1o0:0(130i0:6(4i0:6 5i0:6) 3i0:0(130o1:1)) | 6o0:0 | 7o0:0(8i0:0)");
}

TEST(CableTree, SegmentWalks)
{
    // 1o0(2i0(4i0 5i0) 3i0(6i0)), colours by depth: 0, 1, 6.
    CCableTree tree;
    const auto base = tree.push_back(Out(1, 0, kAudio));
    const auto b = tree.insert(base, In(2, 0, kControl));
    tree.insert(b, In(4, 0, kNoSource));
    tree.insert(b, In(5, 0, kNoSource));
    tree.insert(tree.insert(base, In(3, 0, kControl)), In(6, 0, kNoSource));
    tree.insert(tree.push_back(Out(7)), In(8));

    using V = std::vector<std::string>;
    // A segment runs from a node to its parent and has the colour of the lower node. The base adds
    // none of its own, so six nodes give five segments, in tree order.
    const V whole{"2i0-1o0:1", "4i0-2i0:6", "5i0-2i0:6", "3i0-1o0:1", "6i0-3i0:6"};
    struct Case
    {
        const char* what;
        V got;
        V want;
    };
    // The three walks differ in where they begin. The partial walk takes what lies below the
    // connector, and the complete walk takes its whole tree. The branch walk takes the child of
    // the base that leads to the connector, with that child's own cable: from 5i0 it starts at
    // 2i0-1o0. A connector that isn't in the forest gives a walk that is at its end from the
    // start.
    const Case cases[] = {
        {"partial below the base", Walk(CCableTree::CPartialTreeIterator(tree, Out(1))), whole},
        {"partial below 2i0", Walk(CCableTree::CPartialTreeIterator(tree, In(2))),
         V{"4i0-2i0:6", "5i0-2i0:6"}},
        {"partial below a leaf", Walk(CCableTree::CPartialTreeIterator(tree, In(6))), V{}},
        {"complete from a leaf", Walk(CCableTree::CCompleteTreeIterator(tree, In(5))), whole},
        {"complete from the base", Walk(CCableTree::CCompleteTreeIterator(tree, Out(1))), whole},
        {"branch of the base", Walk(CCableTree::CCompleteBranchIterator(tree, Out(1))), whole},
        {"branch of a deep node", Walk(CCableTree::CCompleteBranchIterator(tree, In(5))),
         V{"2i0-1o0:1", "4i0-2i0:6", "5i0-2i0:6"}},
        {"branch of the base's child", Walk(CCableTree::CCompleteBranchIterator(tree, In(3))),
         V{"3i0-1o0:1", "6i0-3i0:6"}},
        {"complete of the last tree", Walk(CCableTree::CCompleteTreeIterator(tree, In(8))),
         V{"8i0-7o0:0"}},
        {"partial: not in the forest", Walk(CCableTree::CPartialTreeIterator(tree, In(9))), V{}},
        {"complete: not in the forest", Walk(CCableTree::CCompleteTreeIterator(tree, In(9))), V{}},
        {"branch: not in the forest", Walk(CCableTree::CCompleteBranchIterator(tree, In(9))), V{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(CableTree, ConnectKeepsTheChainWithAnOutputAtItsBase)
{
    struct Step
    {
        CConnectorSpec a;
        CConnectorSpec b;
    };
    struct Case
    {
        const char* what;
        // The cables are connected in this order and with the ends this way round; both can decide
        // which connector becomes the base.
        std::vector<Step> steps;
        const char* after;
        CConnectorSpec probe;
        CConnectorSpec chainId;
    };
    // When neither end has an output in its chain, the second end becomes the base: 2i0 to 3i0
    // gives 3i0(2i0). When both chains have one, the first end's chain keeps its base and the
    // other is turned round: 1o0(4i0(5i0)) joined at 4i0 below 6i0 becomes 4i0(5i0 1o0).
    const Case cases[] = {
        {"output to a free input", {{Out(1), In(2)}}, "1o0(2i0)", In(2), Out(1)},
        {"free input to an output", {{In(2), Out(1)}}, "1o0(2i0)", In(2), Out(1)},
        {"a fed-less pair of inputs to an output",
         {{In(2), In(3)}, {In(3), Out(1)}},
         "1o0(3i0(2i0))",
         In(2),
         Out(1)},
        {"an input that feeds an input, to an output",
         {{Out(1), In(4)}, {In(4), In(5)}, {Out(9), In(6)}, {In(6), In(4)}},
         "9o0(6i0(4i0(5i0 1o0)))",
         In(5),
         Out(9)},
        {"two free inputs", {{In(2), In(3)}}, "3i0(2i0)", In(2), In(3)},
        {"two fed chains: the first keeps its base",
         {{Out(1), In(2)}, {Out(3), In(4)}, {In(2), In(4)}},
         "1o0(2i0(4i0(3o0)))",
         In(4),
         Out(1)},
        {"chain id of a connector without cables", {{Out(1), In(2)}}, "1o0(2i0)", In(7), In(7)},
    };
    for (const Case& c : cases)
    {
        CCableTree tree;
        for (const Step& step : c.steps)
            tree.ConnectCable(Cable(step.a, step.b));
        EXPECT_EQ(Dump(tree), c.after) << c.what;
        // A connector without cables has no node, and it gets itself back as the id of its chain.
        const CConnectorSpec id = tree.GetCableChainID(c.probe);
        EXPECT_EQ(id, c.chainId) << c.what;
        EXPECT_EQ(id.fConnector.fIsOutput, c.chainId.fConnector.fIsOutput) << c.what;
    }
}

TEST(CableTree, ConnectColoursBothEndsAndTheChainIdCarriesItsColour)
{
    CCableTree tree;
    tree.ConnectCable(Cable(Out(1), In(2), kControl));
    // A node holds one colour, and it is also the colour of the cable to its parent. The second
    // connect sets 2i0 to 6, so the cable from 1o0, laid with colour 1, now counts as 6 too.
    tree.ConnectCable(Cable(In(2), In(3), kNoSource));
    // Connecting at 2i0 again recoloured it: its cable to 1o0 follows.
    EXPECT_EQ(Dump(tree, true), "1o0:1(2i0:6(3i0:6))");
    // The id has the colour of the output 1o0, which is 1, and not the 6 of the connector that was
    // asked about.
    EXPECT_EQ(tree.GetCableChainID(In(3)).fColor, kControl);
}

TEST(CableTree, ChainIdFindsAnOutputBelowTheBase)
{
    // Two fed chains joined, then cut apart below the first one's output.
    CCableTree tree;
    tree.ConnectCable(Cable(Out(1), In(2)));
    tree.ConnectCable(Cable(Out(3), In(4)));
    // This gives 1o0(2i0(4i0(3o0))), with the second output at the bottom. The delete below then
    // drops 1o0, left without a cable, and makes the input 2i0 the base.
    tree.ConnectCable(Cable(In(2), In(4)));
    tree.DeleteCable(Cable(Out(1), In(2)));
    EXPECT_EQ(Dump(tree), "2i0(4i0(3o0))");
    // The base is an input here, so returning the base would be wrong; the output 3o0 has to be
    // found further down in the tree.
    EXPECT_EQ(tree.GetCableChainID(In(2)), Out(3));
}

TEST(CableTree, ConnectRefusesALoopBeforeAnythingChanges)
{
    struct Case
    {
        const char* what;
        CCableSegmentSpec segment;
    };
    // 1o0(2i0(3i0) 4i0) | 5i0(6i0)
    const Case cases[] = {
        {"one connector to itself, in the forest", Cable(In(2), In(2))},
        {"one connector to itself, not in the forest", Cable(In(9), In(9))},
        {"a cable that exists", Cable(In(2), Out(1))},
        {"a cable that closes a loop", Cable(In(3), In(4))},
        {"a chain of inputs to itself", Cable(In(6), In(5))},
    };
    for (const Case& c : cases)
    {
        CCableTree tree;
        tree.ConnectCable(Cable(Out(1), In(2), kControl));
        tree.ConnectCable(Cable(In(2), In(3), kControl));
        tree.ConnectCable(Cable(Out(1), In(4), kControl));
        // Both ends are inputs, so the second one, 5i0, becomes the base.
        tree.ConnectCable(Cable(In(6), In(5), kControl));
        const std::string before = Dump(tree, true);
        ASSERT_EQ(before, "1o0:1(2i0:1(3i0:1) 4i0:1) | 5i0:1(6i0:1)");

        NSFile_V11::CCableSegmentSpec segment = c.segment;
        // The forest is coloured 1 throughout and the refused cable is 6. If the ends were
        // recoloured before the loop is detected, the dump would differ.
        segment.fColor = kNoSource;
        try
        {
            tree.ConnectCable(segment);
            // Reached when nothing was thrown. A try block is used in place of EXPECT_THROW
            // because the handler also checks the error's code and text.
            ADD_FAILURE() << c.what << ": not refused";
        }
        catch (const XPDoubleAssignment& error)
        {
            EXPECT_EQ(static_cast<std::int32_t>(error.fError), 0) << c.what;
            EXPECT_EQ(error.GetErrorString(), "??? double assignment") << c.what;
        }
        EXPECT_EQ(Dump(tree, true), before) << c.what;
    }
}

TEST(CableTree, DeleteCutsTheCableBetweenTwoJoinedConnectors)
{
    struct Case
    {
        const char* what;
        CCableSegmentSpec deleted;
        // A connector left without a cable leaves the forest: cutting 2i0-3i0 drops 3i0, and
        // cutting 5i0-6i0 drops both ends. A part that still has cables stays as a tree of its
        // own.
        const char* after;
    };
    // Each case starts from 1o0(2i0(3i0) 4i0) | 5i0(6i0).
    const Case cases[] = {
        {"the middle cable of a chain", Cable(In(2), In(3)), "1o0(2i0 4i0) | 5i0(6i0)"},
        {"a cable at the output, cut off as the last chain", Cable(Out(1), In(2)),
         "1o0(4i0) | 5i0(6i0) | 2i0(3i0)"},
        {"the only cable of a chain", Cable(In(5), In(6)), "1o0(2i0(3i0) 4i0)"},
        {"the output's last cable", Cable(In(4), Out(1)), "1o0(2i0(3i0)) | 5i0(6i0)"},
    };
    for (const Case& c : cases)
    {
        CCableTree tree;
        tree.ConnectCable(Cable(Out(1), In(2)));
        tree.ConnectCable(Cable(In(2), In(3)));
        tree.ConnectCable(Cable(Out(1), In(4)));
        tree.ConnectCable(Cable(In(6), In(5)));
        // The ends may come in either order: the last case names 4i0 before its parent 1o0.
        tree.DeleteCable(c.deleted);
        EXPECT_EQ(Dump(tree), c.after) << c.what;
    }

    // O -> A -> B: cutting O-A leaves A with B; O goes, having no other cable.
    CCableTree chain;
    chain.ConnectCable(Cable(Out(1), In(2)));
    chain.ConnectCable(Cable(In(2), In(3)));
    chain.DeleteCable(Cable(Out(1), In(2)));
    EXPECT_EQ(Dump(chain), "2i0(3i0)");
    EXPECT_EQ(chain.find(Out(1)), chain.end());
}

TEST(CableTree, DeleteRefusesTwoConnectorsThatAreNotJoined)
{
    struct Case
    {
        const char* what;
        // Being in one chain is not enough for a cable to exist; one end must be the direct parent
        // of the other. 3i0 and 1o0 have 2i0 between them, so that pair is refused.
        CCableSegmentSpec deleted;
    };
    // 1o0(2i0(3i0) 4i0) | 5i0(6i0)
    const Case cases[] = {
        {"two ends of one chain without a cable between them", Cable(In(3), In(4))},
        {"a connector and its chain's base two steps up", Cable(In(3), Out(1))},
        {"two chains", Cable(In(2), In(6))},
        {"one end not in the forest", Cable(In(2), In(9))},
        {"no end in the forest", Cable(In(8), In(9))},
        {"one connector twice", Cable(In(2), In(2))},
    };
    for (const Case& c : cases)
    {
        CCableTree tree;
        tree.ConnectCable(Cable(Out(1), In(2)));
        tree.ConnectCable(Cable(In(2), In(3)));
        tree.ConnectCable(Cable(Out(1), In(4)));
        tree.ConnectCable(Cable(In(6), In(5)));
        const std::string before = Dump(tree, true);

        try
        {
            tree.DeleteCable(c.deleted);
            ADD_FAILURE() << c.what << ": not refused";
        }
        catch (const XPDontExist& error)
        {
            EXPECT_EQ(error.fError, XPDontExist::kCable) << c.what;
            EXPECT_EQ(error.GetErrorString(), "Cable doesn't exist") << c.what;
        }
        // A refused delete must leave shape and colours alone, even when one of the two connectors
        // is in the forest.
        EXPECT_EQ(Dump(tree, true), before) << c.what;
    }
}

namespace
{

// The cables the forest should hold, as an undirected graph, with the colour
// each connector was last given.
class CCableModel
{
public:
    using CKey = std::pair<unsigned char, std::pair<unsigned char, bool>>;

    // Nested pairs have a ready-made order, which std::set and std::map need. The direction is
    // part of the key, so input 0 and output 0 of a module stay apart.
    static CKey Key(const CConnector& c) { return {c.fModuleId, {c.fConnector, c.fIsOutput}}; }
    static std::pair<CKey, CKey> Edge(const CConnector& a, const CConnector& b)
    {
        // The smaller key comes first, so a cable from a to b equals one from b to a. std::minmax
        // returns references to the two temporary keys; the declared return type copies them
        // before they die, so don't change it to auto.
        return std::minmax(Key(a), Key(b));
    }

    bool Joined(const CConnector& a, const CConnector& b) const
    {
        return fEdges.count(Edge(a, b)) != 0;
    }

    // The connectors reachable from c through cables, c included.
    std::set<CKey> Chain(const CConnector& c) const
    {
        // Starting with c itself means that a connector without cables forms a chain of one.
        std::set<CKey> seen{Key(c)};
        std::vector<CKey> pending{Key(c)};
        while (!pending.empty())
        {
            const CKey at = pending.back();
            pending.pop_back();
            for (const auto& [x, y] : fEdges)
            {
                // The far end of the edge, or the current connector again as a sign that the edge
                // doesn't touch it. That is unambiguous because the test puts no edge from a
                // connector to itself into the model.
                const CKey other = x == at ? y : y == at ? x : at;
                // A connector is queued when it is first seen, so the search ends even if the
                // edges were to form a loop.
                if (other != at && seen.insert(other).second)
                    pending.push_back(other);
            }
        }
        return seen;
    }

    std::set<std::pair<CKey, CKey>> fEdges;
    // Entries stay when a cable is deleted. The test reads colours just for connectors that are in
    // the forest, and a later connect overwrites the old entry.
    std::map<CKey, ECableColor> fColors;
};

} // namespace

TEST(CableTree, RandomEditsKeepEveryInvariant)
{
    // Five modules with two outputs and three inputs each.
    std::vector<CConnector> connectors;
    for (unsigned char module = 1; module <= 5; ++module)
    {
        for (unsigned char n = 0; n < 2; ++n)
            connectors.emplace_back(module, n, true);
        for (unsigned char n = 0; n < 3; ++n)
            connectors.emplace_back(module, n, false);
    }

    // With a fixed seed, mt19937 gives the same numbers on every platform. The remainder is used
    // because the results of the standard distributions may differ between libraries, which could
    // upset the counts checked at the end.
    std::mt19937 random(20240527u);
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };

    CCableTree tree;
    CCableModel model;
    int connects = 0;
    int refusedLoops = 0;
    int deletes = 0;
    int refusedDeletes = 0;
    std::size_t most = 0;
    for (int step = 0; step < 4000; ++step)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        // Taken before the edit, to prove that a refused one changed nothing.
        const std::string before = Dump(tree, true);
        const CConnector a = connectors[pick(connectors.size())];
        const CConnector b = connectors[pick(connectors.size())];
        const auto color = static_cast<ECableColor>(pick(7));
        // Six steps in ten try to connect. As chains grow, many of these are refused as loops,
        // which keeps connects and deletes in balance.
        if (pick(10) < 6)
        {
            const CCableSegmentSpec segment(a, b, color);
            // The model decides what must happen before the tree is called: two connectors already
            // in one chain can't be joined again.
            if (a == b || model.Chain(a).count(CCableModel::Key(b)) != 0)
            {
                EXPECT_THROW(tree.ConnectCable(segment), XPDoubleAssignment);
                EXPECT_EQ(Dump(tree, true), before);
                ++refusedLoops;
            }
            else
            {
                tree.ConnectCable(segment);
                model.fEdges.insert(CCableModel::Edge(a, b));
                model.fColors[CCableModel::Key(a)] = color;
                model.fColors[CCableModel::Key(b)] = color;
                ++connects;
            }
        }
        else
        {
            // Mostly a cable that exists, so that chains also shrink.
            if (!model.fEdges.empty() && pick(4) != 0)
            {
                // Three times in four an existing cable is deleted. Otherwise a random pair is
                // tried, which must be refused; if the pair happens to be joined, the step does
                // nothing.
                auto edge = model.fEdges.begin();
                std::advance(edge, pick(model.fEdges.size()));
                const auto& [x, y] = *edge;
                // Rebuilds both connectors from their keys: module, then number, then direction.
                // They are copies, so they don't depend on the edge that is erased below.
                const CConnector ends[2] = {CConnector(x.first, x.second.first, x.second.second),
                                            CConnector(y.first, y.second.first, y.second.second)};
                const bool flip = pick(2) == 0;
                // The colour is random and need not match the cable's, so this also checks that a
                // cable is found by its ends alone, whichever comes first.
                tree.DeleteCable(CCableSegmentSpec(ends[flip ? 1 : 0], ends[flip ? 0 : 1], color));
                model.fEdges.erase(edge);
                ++deletes;
            }
            else if (!model.Joined(a, b))
            {
                EXPECT_THROW(tree.DeleteCable(CCableSegmentSpec(a, b, color)), XPDontExist);
                EXPECT_EQ(Dump(tree, true), before);
                ++refusedDeletes;
            }
        }

        // One node per connector, each under exactly one parent, and every
        // walk up ends at the virtual base: no loop.
        std::set<CCableModel::CKey> nodes;
        std::set<std::pair<CCableModel::CKey, CCableModel::CKey>> segments;
        std::size_t count = 0;
        for (CTree::CConstIterator it = tree.begin(); it != tree.end(); ++it)
        {
            // The bound makes the walk end with a failure instead of running on for good if the
            // links ever form a ring.
            ASSERT_LE(++count, connectors.size());
            const CConnector& c = it->GetSpec().fConnector;
            // find stops at the first match, so a second node for the same connector would stay
            // hidden from the cable operations; the walk over all nodes reveals it.
            ASSERT_TRUE(nodes.insert(CCableModel::Key(c)).second) << "connector twice";
            std::size_t depth = 0;
            for (CTree::CConstIterator up = it; !up->is_virtual_base(); up.parent())
                ASSERT_LE(++depth, connectors.size()) << "loop";
            if (it.IsBase())
            {
                // A connector whose last cable is deleted must leave the forest, so a tree of a
                // single node is an error here.
                ASSERT_FALSE(it.IsLeaf()) << "a connector without cables";
                continue;
            }
            // A node that isn't a base stands for one cable, the one to its parent. Edge sorts the
            // two ends, so the set can be compared with the model directly.
            segments.insert(CCableModel::Edge(c, it.get_parent()->GetSpec().fConnector));
        }
        ASSERT_EQ(tree.size(), count);
        most = std::max(most, segments.size());
        // The segments are exactly the cables: each tree is one chain.
        ASSERT_EQ(segments, model.fEdges);
        // Steps from tree to tree. The segments have already been compared, so the model's chain
        // of a base should match the nodes of its tree.
        for (CTree::CConstIterator base = tree.begin(); base != tree.end();
             base = tree.next_tree(base))
        {
            // The chain id is an output of the chain when the chain has one.
            const std::set<CCableModel::CKey> chain = model.Chain(base->GetSpec().fConnector);
            const bool fed = std::any_of(chain.begin(), chain.end(),
                                         [](const auto& key) { return key.second.second; });
            for (CTree::CConstIterator it = base; it != tree.next_tree(base); ++it)
            {
                // Colours: every connector holds the colour it was last given.
                const CConnector& c = it->GetSpec().fConnector;
                // The colour must survive later joins, turns and cuts of the tree. at() throws for
                // a connector that was never given a colour.
                ASSERT_EQ(it->GetColor(), model.fColors.at(CCableModel::Key(c)));
                const CConnectorSpec id = tree.GetCableChainID(it->GetSpec());
                // The answer is checked from each node of the chain: it is an output exactly when
                // the chain has one, and it lies in the same chain. Which output is returned is
                // left open.
                ASSERT_EQ(id.fConnector.fIsOutput, fed);
                ASSERT_EQ(chain.count(CCableModel::Key(id.fConnector)), 1u);
            }
        }
    }
    // The run visits every branch many times and grows chains over almost
    // every connector.
    EXPECT_GT(connects, 1000);
    // These limits guard the test itself: a change to the seed or the odds that starves one branch
    // fails here and doesn't pass unnoticed.
    EXPECT_GT(refusedLoops, 1000);
    EXPECT_GT(deletes, 1000);
    EXPECT_GT(refusedDeletes, 300);
    // A forest over 25 connectors can hold at most 24 cables, so 20 shows that it came close to
    // full.
    EXPECT_GE(most, 20u);
}
