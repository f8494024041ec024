// Taking one module's cables out of an area's tree into a bubble: which
// segments go, in which order, and what stays in the tree.

#include "tests/portable/Patch/content/cablegen/CCablePatchFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace NSCableTest;
using NSFile_V11::kCableColor0;

// Voice area: 1 oscillator, 2 LFO, 3 and 4 output modules; 1o0 feeds 3i0,
// which feeds 3i1 and 4i1; 1o0 also feeds 4i0; 2o0 feeds 3i2.
class DeleteCablesInModuleTest : public CCablePatchFixture
{
protected:
    void SetUp() override
    {
        CCablePatchFixture::SetUp();
        Build();
    }

    // A new patch with the modules and cables above.
    void Renew()
    {
        NewPatch();
        Build();
    }

    // "a-b" for every segment left in the area, in tree order.
    std::vector<std::string> Segments()
    {
        std::vector<std::string> segments;
        for (CPatchData::CCableSegmentIterator it(Area(kVoiceArea)); !it.IsAtEnd(); ++it)
            segments.push_back(Name((*it).fEndA) + "-" + Name((*it).fEndB));
        return segments;
    }

private:
    void Build()
    {
        NewModule(kVoiceArea, kOscType, 1);
        NewModule(kVoiceArea, kLfoType, 2);
        NewModule(kVoiceArea, kOut4Type, 3);
        NewModule(kVoiceArea, kOut4Type, 4);
        Cables(kVoiceArea, {{Out(1, 0), In(3, 0), kCableColor0},
                            {In(3, 0), In(3, 1), kCableColor0},
                            {In(3, 0), In(4, 1), kCableColor0},
                            {Out(1, 0), In(4, 0), kCableColor0},
                            {Out(2, 0), In(3, 2), kCableColor0}});
    }
};

TEST_F(DeleteCablesInModuleTest, DeletesTheModulesSegmentsChildrenFirst)
{
    ASSERT_EQ(Segments(),
              (std::vector<std::string>{"3i0-1o0", "3i1-3i0", "4i1-3i0", "4i0-1o0", "3i2-2o0"}));
    const struct
    {
        const char* what;
        u8 id;
        CConnector from; // the node the walk starts below; module 0: every tree
        std::vector<std::string> bubble;
        std::vector<std::string> left;
    } cases[] = {
        {"every cable at module 3",
         3,
         CConnector(),
         {"v delete 3i1-3i0 k0", "v delete 4i1-3i0 k0", "v delete 3i0-1o0 k0",
          "v delete 3i2-2o0 k0"},
         {"4i0-1o0"}},
        {"a module only at the lower ends",
         4,
         CConnector(),
         {"v delete 4i1-3i0 k0", "v delete 4i0-1o0 k0"},
         {"3i0-1o0", "3i1-3i0", "3i2-2o0"}},
        // The erased node's child moves up: 3i1 and 4i1 hang under 1o0 then.
        {"an output at a base: its children go, their children move up",
         1,
         CConnector(),
         {"v delete 3i0-1o0 k0", "v delete 4i0-1o0 k0"},
         {"3i1-1o0", "4i1-1o0", "3i2-2o0"}},
        {"below one node only",
         3,
         In(3, 0),
         {"v delete 3i1-3i0 k0", "v delete 4i1-3i0 k0"},
         {"3i0-1o0", "4i0-1o0", "3i2-2o0"}},
        {"a module without cables",
         9,
         CConnector(),
         {},
         {"3i0-1o0", "3i1-3i0", "4i1-3i0", "4i0-1o0", "3i2-2o0"}},
        {"below a leaf", 3, In(3, 1), {}, {"3i0-1o0", "3i1-3i0", "4i1-3i0", "4i0-1o0", "3i2-2o0"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Renew();
        CCableTree& tree = Area(kVoiceArea).GetCableTree();
        const CCableTree::CIterator from =
            c.from == CConnector() ? tree.end() : tree.find(NSFile_V11::CConnectorSpec(c.from));
        ASSERT_NE(from.GetNode(), nullptr);
        CBubble bubble;
        Area(kVoiceArea).GetDeleteCablesInModuleMolecules(bubble, from, c.id);
        EXPECT_EQ(Describe(bubble), c.bubble);
        EXPECT_EQ(Segments(), c.left);
    }
}

} // namespace
