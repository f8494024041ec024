// The replacement table as built at start-up: its size, its invariants
// against the module catalogue, the candidates of a type, the clones a
// replacement works on, their pairing and the transfer of the amount and on
// parameters of inputs left over.

#include "Vostrane/Core/support/Exceptions.h"
#include "portable/Modules/CModuleGroup.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/SModuleInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{

using NSVostrane::u8;
using TTypes = std::vector<u8>;

// Builds the process-wide replacement table before a test and destroys it afterwards, so a test
// starts from a freshly built table. Tests read the shared table through Db() and get a filtered
// copy of one group through Clone(). Lookups leave the table as it is, while pairing and transfer
// calls change the clone they are made on, so a test takes a new clone for another pair of types.
class ReplaceDataBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A table left standing by an earlier test is reported here. A fatal failure in SetUp
        // makes gtest skip the test body, yet TearDown still runs.
        ASSERT_EQ(CReplaceDataBase::Get(), nullptr);
        CReplaceDataBase::Create();
        ASSERT_NE(CReplaceDataBase::Get(), nullptr);
    }
    void TearDown() override { CReplaceDataBase::Destroy(); }

    // Dereferences the singleton without a check, so it may be called only between Create and
    // Destroy. A reference obtained before Destroy must be fetched again after the next Create.
    static CReplaceDataBase const& Db() { return *CReplaceDataBase::Get(); }

    // Uses EXPECT because gtest's fatal assertions cannot stand in a function that returns a
    // value. A null result therefore reaches the caller, which has to assert it before
    // dereferencing.
    static std::unique_ptr<CModuleGroup> Clone(u8 a, u8 b)
    {
        std::unique_ptr<CModuleGroup> clone = Db().CloneGroup(a, b);
        EXPECT_TRUE(clone) << int(a) << " " << int(b);
        return clone;
    }
};

// Adds up the records class by class, so an item named in two classes counts twice. The template
// lets the input, output and parameter classes share it.
template <class TRecord> std::size_t CountRecords(std::vector<CItemGroup<TRecord>> const& classes)
{
    std::size_t n = 0;
    for (CItemGroup<TRecord> const& c : classes)
        n += c.GetRecords().size();
    return n;
}

TEST_F(ReplaceDataBaseTest, TheTableHoldsItsGroupsClassesAndRecords)
{
    // Totals run over all groups together. A record moved from one group to another leaves them
    // unchanged, whereas a single row added or lost shifts at least one.
    std::size_t members = 0, inputClasses = 0, outputClasses = 0, paramClasses = 0;
    std::size_t inputs = 0, outputs = 0, params = 0;
    for (auto const& group : Db().GetGroups())
    {
        members += group->GetMembers().size();
        inputClasses += group->GetInputClasses().size();
        outputClasses += group->GetOutputClasses().size();
        paramClasses += group->GetParamClasses().size();
        inputs += CountRecords(group->GetInputClasses());
        outputs += CountRecords(group->GetOutputClasses());
        params += CountRecords(group->GetParamClasses());
    }
    EXPECT_EQ(Db().GetGroups().size(), 19u);
    EXPECT_EQ(members, 159u);
    EXPECT_EQ(inputClasses, 53u);
    EXPECT_EQ(inputs, 396u);
    EXPECT_EQ(outputClasses, 26u);
    EXPECT_EQ(outputs, 267u);
    EXPECT_EQ(paramClasses, 110u);
    EXPECT_EQ(params, 539u);

    // Destroy leaves none; Create makes the same table again.
    CReplaceDataBase::Destroy();
    EXPECT_EQ(CReplaceDataBase::Get(), nullptr);
    CReplaceDataBase::Create();
    // This second table is the one TearDown destroys.
    EXPECT_EQ(CReplaceDataBase::Get()->GetGroups().size(), 19u);
}

TEST_F(ReplaceDataBaseTest, EveryRecordNamesAMemberOfItsGroupWithinItsTypesCounts)
{
    // Remembers the types met so far across groups. emplace reports false when the key exists, so
    // a type listed twice fails whether the repeat lies in another group or in the same one.
    std::map<u8, int> groupOf;
    int g = 0;
    for (auto const& group : Db().GetGroups())
    {
        for (u8 type : group->GetMembers())
        {
            EXPECT_TRUE(groupOf.emplace(type, g).second) << "type in two groups: " << int(type);
            EXPECT_NE(ModuleCatalogue::FindModuleInfo(type), nullptr) << int(type);
        }
        // The count arrives as a pointer to member, so one check serves inputs, outputs and
        // parameters against the matching field of the type's catalogue entry.
        auto check = [&](u8 type, u8 index, u8 SModuleInfo::*count, char const* kind)
        {
            SCOPED_TRACE(testing::Message()
                         << "group " << g << " " << kind << " " << int(type) << "/" << int(index));
            EXPECT_TRUE(group->FindModule(type));
            SModuleInfo const* info = ModuleCatalogue::FindModuleInfo(type);
            // A fatal assertion returns from the lambda alone: the dereference below is skipped,
            // but the loops go on to the remaining records.
            ASSERT_NE(info, nullptr);
            // Indexes start at zero, so the bound is strict: for type 40 with its nine inputs,
            // index 8 passes and 9 fails.
            EXPECT_LT(index, info->*count);
        };
        for (auto const& c : group->GetInputClasses())
            for (CInput const& r : c.GetRecords())
            {
                check(r.fType, r.fIndex, &SModuleInfo::inputCount, "input");
                // kNone marks an input without such a parameter and has to be sorted out before
                // the range check. Amount and on are parameter numbers, hence the comparison with
                // paramCount and not inputCount.
                if (r.fAmount != CInput::kNone)
                    check(r.fType, r.fAmount, &SModuleInfo::paramCount, "amount");
                if (r.fOn != CInput::kNone)
                    check(r.fType, r.fOn, &SModuleInfo::paramCount, "on");
            }
        for (auto const& c : group->GetOutputClasses())
            for (COutput const& r : c.GetRecords())
                check(r.fType, r.fIndex, &SModuleInfo::outputCount, "output");
        for (auto const& c : group->GetParamClasses())
            for (CParam const& r : c.GetRecords())
                check(r.fType, r.fIndex, &SModuleInfo::paramCount, "param");
        ++g;
    }
}

TEST_F(ReplaceDataBaseTest, CandidatesAreTheMembersOfTheTypesGroupInOrder)
{
    // The lists are compared as vectors, so the order counts too. A type is among its own
    // candidates: 61 stands first in its list and 82 last.
    const TTypes shapers{61, 62, 28, 34, 74, 83, 82};
    const TTypes keyboards{1, 199};
    struct SCase
    {
        u8 type;
        TTypes candidates;
    };
    // The types with an empty list belong to no group. 0 and 255 are the two ends of what a u8 can
    // hold.
    const SCase cases[] = {
        {61, shapers}, {82, shapers}, {1, keyboards}, {199, keyboards}, {6, {}},
        {30, {}},      {95, {}},      {115, {}},      {135, {}},        {136, {}},
        {137, {}},     {138, {}},     {149, {}},      {153, {}},        {156, {}},
        {165, {}},     {197, {}},     {0, {}},        {255, {}},
    };
    for (SCase const& t : cases)
    {
        // Appended behind what the list held.
        TTypes list{7};
        Db().GetReplaceCandidates(t.type, &list);
        TTypes expected{7};
        expected.insert(expected.end(), t.candidates.begin(), t.candidates.end());
        EXPECT_EQ(list, expected) << int(t.type);
        // The group lookup and the candidate list must agree: a type has a group exactly when it
        // has candidates.
        EXPECT_EQ(Db().FindGroup(t.type) != nullptr, !t.candidates.empty()) << int(t.type);
    }
    // Every member of every group lists its own group.
    for (auto const& group : Db().GetGroups())
        for (u8 type : group->GetMembers())
        {
            TTypes list;
            Db().GetReplaceCandidates(type, &list);
            EXPECT_EQ(list, group->GetMembers()) << int(type);
        }
}

TEST_F(ReplaceDataBaseTest, AGroupIsClonedOnlyForTwoOfItsMembersAndKeepsOnlyTheirRecords)
{
    // Three ways to be refused: two types from different groups, two types without any group, and
    // one with a group beside one without. The answer is a null pointer, not an empty group.
    EXPECT_EQ(Db().CloneGroup(97, 61), nullptr);
    EXPECT_EQ(Db().CloneGroup(6, 30), nullptr);
    EXPECT_EQ(Db().CloneGroup(97, 6), nullptr);

    std::unique_ptr<CModuleGroup> osc = Clone(97, 7);
    ASSERT_TRUE(osc);
    CModuleGroup const& table = *Db().FindGroup(97);
    // The clone carries classes and records but no member list, so membership has to be asked of
    // the table's group.
    EXPECT_TRUE(osc->GetMembers().empty());
    // Every class keeps its place, empty or not.
    ASSERT_EQ(osc->GetInputClasses().size(), table.GetInputClasses().size());
    ASSERT_EQ(osc->GetOutputClasses().size(), table.GetOutputClasses().size());
    ASSERT_EQ(osc->GetParamClasses().size(), table.GetParamClasses().size());
    EXPECT_EQ(osc->GetOutputClasses()[0].GetRecords(), (std::vector<COutput>{{97, 0}, {7, 0}}));
    // "Sync" has no record of 97, "Trig" none of either; "Pitch Variable"
    // keeps both with their amounts.
    EXPECT_EQ(osc->GetInputClasses()[0].GetRecords(), (std::vector<CInput>{{7, 2}}));
    EXPECT_EQ(osc->GetInputClasses()[2].GetRecords(), (std::vector<CInput>{{97, 1, 3}, {7, 1, 3}}));
    EXPECT_TRUE(osc->GetInputClasses()[5].IsEmpty());
    for (auto const& c : osc->GetParamClasses())
        for (CParam const& r : c.GetRecords())
            EXPECT_TRUE(r.fType == 97 || r.fType == 7);
    // The table itself is untouched.
    EXPECT_EQ(table.GetOutputClasses()[0].GetRecords().size(), 15u);

    // A mixer pair: the class "Inputs" in table order, amounts kept.
    std::unique_ptr<CModuleGroup> mix = Clone(40, 19);
    ASSERT_TRUE(mix);
    // Expected are 4 + 8 = 12 records, each input i having parameter i as its amount. Type 19
    // comes first although the clone was asked for as (40, 19): the order is the table's, not that
    // of the arguments.
    std::vector<CInput> inputs;
    for (u8 i = 0; i < 4; ++i)
        inputs.push_back({19, i, i});
    for (u8 i = 0; i < 8; ++i)
        inputs.push_back({40, i, i});
    EXPECT_EQ(mix->GetInputClasses()[1].GetRecords(), inputs);
}

TEST_F(ReplaceDataBaseTest, AnItemPairsOnlyThroughTheFirstClassThatNamesIt)
{
    std::unique_ptr<CModuleGroup> mix = Clone(19, 40);
    ASSERT_TRUE(mix);
    // Four distinct values in the record make any write by a failed call visible.
    const CInput untouched{1, 2, 3, 4};
    // The four inputs of 19 in "Inputs" serve the first four asks, in order.
    for (u8 old : {7, 0, 5, 1})
    {
        CInput newRecord = untouched, oldRecord;
        // A successful call uses up the new type's record it hands out, so the clone remembers
        // earlier asks and their order decides who gets a partner. After these four calls all of
        // 19's records in this class are taken.
        ASSERT_TRUE(mix->MapInput(19, 40, old, &newRecord, &oldRecord)) << int(old);
        EXPECT_EQ(oldRecord, (CInput{40, old, old}));
    }
    // The fifth finds them used up; "Inputs Chain" holds 19/4 but is not asked.
    CInput newRecord = untouched, oldRecord;
    EXPECT_FALSE(mix->MapInput(19, 40, 3, &newRecord, &oldRecord));
    EXPECT_EQ(newRecord, untouched);
    // The chain input pairs through its own class.
    ASSERT_TRUE(mix->MapInput(19, 40, 8, &newRecord, &oldRecord));
    // The comparison covers the whole record: the 3 and 4 from the preset value must be gone, not
    // just type and index replaced.
    EXPECT_EQ(newRecord, (CInput{19, 4}));

    // A class without a record of the new type maps nothing, even though a
    // later class holds one of it.
    std::unique_ptr<CModuleGroup> pan = Clone(47, 40);
    ASSERT_TRUE(pan);
    // The successful call above overwrote the record, so the preset has to be restored before the
    // next failure is checked.
    newRecord = untouched;
    EXPECT_FALSE(pan->MapInput(47, 40, 8, &newRecord, &oldRecord));
    EXPECT_EQ(newRecord, untouched);
    // An item no class names.
    COutput out{9, 9};
    COutput oldOut;
    EXPECT_FALSE(pan->MapOutput(47, 40, 5, &out, &oldOut));
    EXPECT_EQ(out, (COutput{9, 9}));
    CParam param, oldParam;
    ASSERT_TRUE(pan->MapParam(47, 40, 8, &param, &oldParam));
    EXPECT_EQ(param, (CParam{47, 2}));
    EXPECT_EQ(oldParam, (CParam{40, 8}));
}

// No input is paired here, so all inputs in the clone count as left over. Their parameters go into
// classes at the end because an item pairs through the first class naming it: the table's own
// classes keep precedence over the appended ones.
TEST_F(ReplaceDataBaseTest, TheAmountsAndOnsOfInputsLeftOverBecomeParameterClassesAtTheEnd)
{
    struct SCase
    {
        u8 a, b;
        std::vector<CParam> amounts; // the one class the amounts add, if any
        std::vector<CParam> ons;     // the one class the ons add, if any
    };
    const SCase cases[] = {
        // No amount or on left in any input class: nothing is appended.
        {83, 82, {}, {}},
        {1, 199, {}, {}},
        {19, 184, {{184, 0}, {19, 0}, {19, 1}, {19, 2}, {19, 3}}, {{184, 1}}},
        {123,
         66,
         {{66, 1}, {66, 3}, {123, 0}, {123, 1}, {123, 2}, {123, 3}},
         {{123, 4}, {123, 5}, {123, 6}, {123, 7}}},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << int(t.a) << " " << int(t.b));
        std::unique_ptr<CModuleGroup> clone = Clone(t.a, t.b);
        ASSERT_TRUE(clone);
        const std::size_t before = clone->GetParamClasses().size();
        // Amounts are transferred first and checked before the ons. Either call appends at most
        // one class, so back() is the class just added; for 19 and 184 the count grows by one for
        // the amounts and by one more for the ons.
        clone->TransferUnMappedAmounts();
        ASSERT_EQ(clone->GetParamClasses().size(), before + (t.amounts.empty() ? 0 : 1));
        if (!t.amounts.empty())
        {
            EXPECT_EQ(clone->GetParamClasses().back().GetRecords(), t.amounts);
        }
        clone->TransferUnMappedOns();
        ASSERT_EQ(clone->GetParamClasses().size(),
                  before + (t.amounts.empty() ? 0 : 1) + (t.ons.empty() ? 0 : 1));
        if (!t.ons.empty())
        {
            EXPECT_EQ(clone->GetParamClasses().back().GetRecords(), t.ons);
        }
    }
}

TEST_F(ReplaceDataBaseTest, ABuildCallWithoutItsGroupOrClassThrowsAndChangesNothing)
{
    // A separate local database, so the failing calls do not touch the shared table the fixture
    // made.
    CReplaceDataBase db;
    // The order matters: the first two calls need just an open group, the three from index 2 on
    // need an open class of their kind as well.
    const std::vector<std::function<void()>> calls = {
        [&] { db.Add(u8{3}); },        [&] { db.Begin_Input("x"); },
        [&] { db.Add(CInput{3, 0}); }, [&] { db.Add(COutput{3, 0}); },
        [&] { db.Add(CParam{3, 0}); },
    };
    for (auto const& call : calls)
        EXPECT_THROW(call(), NSVostrane::XBase);
    db.Module_Begin("g");
    db.Add(u8{3});
    // Starts at 2 because with the group open the first two calls would succeed, adding a second
    // member and an input class and so spoiling the final comparison.
    for (std::size_t i = 2; i < calls.size(); ++i)
        EXPECT_THROW(calls[i](), NSVostrane::XBase);
    db.Begin_Output("o");
    db.Add(COutput{3, 1});
    db.Module_End();
    // Module_End closes the group and its output class, so even the output record accepted a
    // moment ago is refused again.
    for (auto const& call : calls)
        EXPECT_THROW(call(), NSVostrane::XBase);
    // Of 5 + 3 + 5 = 13 refused calls nothing may remain. The refused output record has index 0
    // and the accepted one index 1, so a leftover would show.
    ASSERT_EQ(db.GetGroups().size(), 1u);
    CModuleGroup const& g = *db.GetGroups()[0];
    EXPECT_EQ(g.GetMembers(), TTypes{3});
    EXPECT_TRUE(g.GetInputClasses().empty());
    EXPECT_TRUE(g.GetParamClasses().empty());
    ASSERT_EQ(g.GetOutputClasses().size(), 1u);
    EXPECT_EQ(g.GetOutputClasses()[0].GetRecords(), (std::vector<COutput>{{3, 1}}));
}

} // namespace
