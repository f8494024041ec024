/*
 * Checks the text DebugPrint writes to standard error for a forest, an inner node, a leaf and the
 * virtual base. One small forest is built with push_back and insert, and a table pairs each print
 * call with its exact text. Printed runs the call while gtest captures the stream. Indentation is
 * two spaces a level, counted from the node where the print starts, so module 4 is indented by
 * four spaces in the whole forest but by two below module 2.
 */
#include "portable/Patch/content/CTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using NSFile_V11::CConnectorSpec;

namespace
{

// What a print writes to standard error.
std::string Printed(const std::function<void()>& print)
{
    // gtest allows one stderr capture at a time; GetCapturedStderr ends this one, so the next case
    // can start its own.
    testing::internal::CaptureStderr();
    print();
    return testing::internal::GetCapturedStderr();
}

} // namespace

TEST(CableTreeDebugPrint, WritesEveryNodeIndentedByItsDepth)
{
    // 1o0(2i0(4i1) 3i0) | 6o2, with colours 1, 1, 1, 1 and 0.
    CTree tree;
    const CTree::CIterator out1 =
        tree.push_back(CConnectorSpec(1, 0, true, NSFile_V11::kCableColor1));
    const CTree::CIterator in2 =
        tree.insert(out1, CConnectorSpec(2, 0, false, NSFile_V11::kCableColor1));
    tree.insert(in2, CConnectorSpec(4, 1, false, NSFile_V11::kCableColor1));
    tree.insert(out1, CConnectorSpec(3, 0, false, NSFile_V11::kCableColor1));
    tree.push_back(CConnectorSpec(6, 2, true, NSFile_V11::kCableColor0));
    const CTree& shown = tree;

    const struct
    {
        const char* what;
        std::function<void()> print;
        const char* text;
    } cases[] = {
        {"whole forest", [&] { shown.DebugPrint(); },
         "Cable tree: 2 trees, 5 nodes\n"
         "module 1 output 0 colour 1\n"
         "  module 2 input 0 colour 1\n"
         "    module 4 input 1 colour 1\n"
         "  module 3 input 0 colour 1\n"
         "module 6 output 2 colour 0\n"},
        {"inner node", [&] { in2->DebugPrint(); },
         "module 2 input 0 colour 1\n"
         "  module 4 input 1 colour 1\n"},
        {"leaf", [&] { shown.find(CConnectorSpec(3, 0, false, {}))->DebugPrint(); },
         "module 3 input 0 colour 1\n"},
        {"virtual base", [&] { shown.end()->DebugPrint(); },
         "virtual base\n"
         "  module 1 output 0 colour 1\n"
         "    module 2 input 0 colour 1\n"
         "      module 4 input 1 colour 1\n"
         "    module 3 input 0 colour 1\n"
         "  module 6 output 2 colour 0\n"},
        {"empty forest", [] { CTree().DebugPrint(); }, "Cable tree: 0 trees, 0 nodes\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Printed(c.print), c.text) << c.what;
}
