// The replacer's three maps: connected inputs paired in order within their
// class and bringing their amount and on parameters along, the amounts of
// inputs left over serving parameters no table class names, the table's own
// parameter classes, and the guards against numbers beyond a map or a
// type's counts.

#include "messages/NSFile_V7/CConnector.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/SModuleInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{

using NSFile_V7::CConnector;
using NSVostrane::u8;
using TIndexes = std::vector<u8>;
using TMap = std::map<u8, u8>; // old index -> new index; every other entry unmapped

class ModuleReplacerTest : public ::testing::Test
{
protected:
    void SetUp() override { CReplaceDataBase::Create(); }
    void TearDown() override { CReplaceDataBase::Destroy(); }

    // The entries of one map over the old type's whole count, and one past.
    template <class TRead> static TMap Entries(u8 count, TRead read)
    {
        TMap entries;
        for (unsigned i = 0; i <= count; ++i)
        {
            u8 mapped = 77;
            if (read(static_cast<u8>(i), &mapped))
                entries[static_cast<u8>(i)] = mapped;
            else
                EXPECT_EQ(mapped, 77) << "an unmapped index writes nothing: " << i;
        }
        return entries;
    }

    struct SMaps
    {
        TMap params, inputs, outputs;
    };

    static SMaps MapsOf(CModuleReplacer const& r)
    {
        SModuleInfo const* old = ModuleCatalogue::FindModuleInfo(r.GetOldType());
        const u8 params = old ? old->paramCount : 0;
        const u8 inputs = old ? old->inputCount : 0;
        const u8 outputs = old ? old->outputCount : 0;
        return {Entries(params, [&](u8 i, u8* o) { return r.MapSrcParam(i, o); }),
                Entries(inputs, [&](u8 i, u8* o) { return r.MapSrcInput(i, o); }),
                Entries(outputs, [&](u8 i, u8* o) { return r.MapSrcOutput(i, o); })};
    }
};

TEST_F(ModuleReplacerTest, MixersMapTheirConnectedInputsInOrderWithTheirLevels)
{
    struct SCase
    {
        u8 newType, oldType;
        TIndexes inputs, outputs;
        SMaps expected;
    };
    const SCase cases[] = {
        // 8 inputs to 4: levels of connected inputs first; the level of the
        // unconnected input 1 takes the level left over; Lin/Exp by its class.
        {19,
         40,
         {0, 2, 5},
         {0},
         {{{0, 0}, {1, 3}, {2, 1}, {5, 2}, {8, 4}}, {{0, 0}, {2, 1}, {5, 2}}, {{0, 0}}}},
        // 4 inputs to 8: the unconnected input 2's level takes new level 3.
        {40,
         19,
         {0, 1, 3},
         {0},
         {{{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 8}}, {{0, 0}, {1, 1}, {3, 2}}, {{0, 0}}}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << int(t.oldType) << " -> " << int(t.newType));
        const CModuleReplacer r(t.newType, t.oldType, t.inputs, t.outputs);
        EXPECT_EQ(r.GetNewType(), t.newType);
        EXPECT_EQ(r.GetOldType(), t.oldType);
        const SMaps maps = MapsOf(r);
        EXPECT_EQ(maps.params, t.expected.params);
        EXPECT_EQ(maps.inputs, t.expected.inputs);
        EXPECT_EQ(maps.outputs, t.expected.outputs);
    }

    // A type and itself pair by order too: each connected input takes the
    // first unused input of its class, and its level the new input's.
    const CModuleReplacer same(40, 40, {2, 5}, {});
    const SMaps maps = MapsOf(same);
    EXPECT_EQ(maps.inputs, (TMap{{2, 0}, {5, 1}}));
    EXPECT_EQ(maps.params.at(2), 0);
    EXPECT_EQ(maps.params.at(5), 1);
    EXPECT_EQ(maps.params.at(8), 8);
    EXPECT_TRUE(maps.outputs.empty());
}

TEST_F(ModuleReplacerTest, UnconnectedConnectorsGetNoEntry)
{
    const CModuleReplacer r(19, 40, {}, {});
    const SMaps maps = MapsOf(r);
    EXPECT_TRUE(maps.inputs.empty());
    EXPECT_TRUE(maps.outputs.empty());
    // Levels of unconnected inputs pair in order through the left-over class.
    EXPECT_EQ(maps.params, (TMap{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {8, 4}}));
}

TEST_F(ModuleReplacerTest, AConnectorKeepsItsModuleAndDirectionAndTakesTheMappedNumber)
{
    const CModuleReplacer r(19, 40, {0, 2, 5}, {0});
    struct SCase
    {
        CConnector old;
        bool mapped;
        CConnector expected; // the argument's value afterwards
    };
    const CConnector sentinel(99, 99, true);
    const SCase cases[] = {
        {{12, 5, false}, true, {12, 2, false}},
        {{12, 2, false}, true, {12, 1, false}},
        {{3, 0, true}, true, {3, 0, true}},
        {{12, 1, false}, false, sentinel}, // counterpart exists, but not connected
        {{12, 8, false}, false, sentinel},
        {{12, 9, false}, false, sentinel}, // beyond the map
        {{12, 1, true}, false, sentinel},
        {{12, 255, true}, false, sentinel},
    };
    for (SCase const& t : cases)
    {
        CConnector result = sentinel;
        EXPECT_EQ(r.MapConnector(t.old, &result), t.mapped)
            << int(t.old.fConnector) << (t.old.fIsOutput ? " out" : " in");
        EXPECT_EQ(result, t.expected) << int(t.old.fConnector);
    }
}

TEST_F(ModuleReplacerTest, ReplacersOfUnrelatedTypesOrWithoutADatabaseMapNothing)
{
    struct SCase
    {
        u8 newType, oldType;
        TIndexes inputs, outputs;
    };
    const SCase cases[] = {
        {61, 97, {0, 1}, {0}}, // two groups
        {6, 30, {}, {}},       // no group
        {40, 6, {}, {}},       // one in a group, one not
        {40, 0, {0}, {0}},     // not in the catalogue
    };
    for (SCase const& t : cases)
    {
        const SMaps maps = MapsOf(CModuleReplacer(t.newType, t.oldType, t.inputs, t.outputs));
        EXPECT_TRUE(maps.params.empty() && maps.inputs.empty() && maps.outputs.empty())
            << int(t.oldType) << " -> " << int(t.newType);
    }
    CReplaceDataBase::Destroy();
    const SMaps maps = MapsOf(CModuleReplacer(19, 40, {0, 2, 5}, {0}));
    EXPECT_TRUE(maps.params.empty() && maps.inputs.empty() && maps.outputs.empty());
}

TEST_F(ModuleReplacerTest, NumbersBeyondAMapOrATypesCountNeverBecomeEntries)
{
    // A stale cable list: inputs 9 and 200 lie beyond 40's nine inputs.
    const CModuleReplacer stale(19, 40, {0, 9, 200}, {1, 0});
    const SMaps maps = MapsOf(stale);
    EXPECT_EQ(maps.inputs, (TMap{{0, 0}}));
    EXPECT_EQ(maps.outputs, (TMap{{0, 0}}));
    u8 out = 77;
    EXPECT_FALSE(stale.MapSrcParam(255, &out));
    EXPECT_FALSE(stale.MapSrcInput(255, &out));
    EXPECT_FALSE(stale.MapSrcOutput(255, &out));
    EXPECT_EQ(out, 77);

    // A group of two types outside the table (115: 4 parameters, 2 inputs, 2
    // outputs; 165: 2 parameters, 6 inputs, 7 outputs) whose records name
    // numbers beyond the new type's counts.
    CReplaceDataBase& db = *CReplaceDataBase::Get();
    db.Module_Begin("Beyond");
    db.Add(u8{115});
    db.Add(u8{165});
    db.Begin_Input("input beyond, amount within");
    db.Add(CInput{115, 0, 0});
    db.Add(CInput{165, 6, 0});
    db.Begin_Input("input within, amount beyond");
    db.Add(CInput{115, 1, 2, 3});
    db.Add(CInput{165, 1, 5, 1});
    db.Begin_Output("beyond");
    db.Add(COutput{115, 0});
    db.Add(COutput{165, 7});
    db.Begin_Output("within");
    db.Add(COutput{115, 1});
    db.Add(COutput{165, 6});
    db.Begin_Param("beyond");
    db.Add(CParam{115, 1});
    db.Add(CParam{165, 2});
    db.Module_End();
    const SMaps beyond = MapsOf(CModuleReplacer(165, 115, {0, 1}, {0, 1}));
    EXPECT_EQ(beyond.inputs, (TMap{{1, 1}}));
    EXPECT_EQ(beyond.outputs, (TMap{{1, 6}}));
    EXPECT_EQ(beyond.params, (TMap{{0, 0}, {3, 1}}));
}

} // namespace
