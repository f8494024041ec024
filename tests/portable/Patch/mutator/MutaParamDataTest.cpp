// The mutator's value table: each operation as a row of a table (what it
// changes, what the table then answers), and its invariant (every module a
// list for every slot, each of the module's length) after any series of
// module and slot additions and removals.

#include "portable/Patch/mutator/CModuleParamData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using TTable = CModuleParamData<double>;
using u8 = std::uint8_t;

// The table's contents in one line: "slots 3 0 | m2(2): 3[0 1.5] 0[0 0]".
std::string Picture(TTable const& table)
{
    std::string line = "slots";
    // Slots print in the order they were added, so 3 stands before 0, while modules print by
    // ascending id: module 1, added last in one case, comes first in its line.
    for (u8 slot : table.GetParamSettings())
        line += " " + std::to_string(slot);
    line += " |";
    for (TTable::CModuleIdIterator m(table); !m.IsAtEnd(); ++m)
    {
        line += " m" + std::to_string(*m) + "(" + std::to_string(m.GetParamCount()) + "):";
        for (u8 slot : table.GetParamSettings())
        {
            // A listed slot may lack its list in one module after RemoveParamSettingFromModule.
            // Leaving it out of the text makes that gap visible, where a read would answer zeros.
            if (!table.DoesParamSettingExistInModule(*m, slot))
                continue;
            line += " " + std::to_string(slot) + "[";
            for (u8 p = 0; p < m.GetParamCount(); ++p)
            {
                // %g writes at most six significant digits and no trailing zeros, so 1.5 prints as
                // "1.5" and 0 as "0". Its longest finite form, such as -1.23457e+308, takes 13
                // characters and fits with the terminator.
                char text[16];
                std::snprintf(text, sizeof text, "%g", table.GetParamValue(*m, slot, p));
                line += (p == 0 ? "" : " ") + std::string(text);
            }
            line += "]";
        }
    }
    return line;
}

// One row: the operation is run on a freshly built table, whose whole content is then compared as
// text, so a side effect on another module or slot fails the row too.
struct SOperationCase
{
    std::string fName;
    std::function<void(TTable&)> fOperation;
    std::string fPicture;
    // False just for the row that takes one list out of a module while its slot stays listed,
    // which is the state IsConsistent must report.
    bool fConsistent = true;
};

// Each case starts from slots 3 and 0, module 2 with two parameters and
// module 5 with one, value 1.5 in module 2, slot 3, parameter 1.
TEST(MutaParamDataTest, EachOperationChangesWhatItSays)
{
    const std::vector<SOperationCase> cases = {
        {"nothing", [](TTable&) {}, "slots 3 0 | m2(2): 3[0 1.5] 0[0 0] m5(1): 3[0] 0[0]"},
        {"a slot is appended with zeros in every module", [](TTable& t) { t.AddParamSetting(7); },
         "slots 3 0 7 | m2(2): 3[0 1.5] 0[0 0] 7[0 0] m5(1): 3[0] 0[0] 7[0]"},
        {"a present slot stays as it is", [](TTable& t) { t.AddParamSetting(3); },
         "slots 3 0 | m2(2): 3[0 1.5] 0[0 0] m5(1): 3[0] 0[0]"},
        {"a slot leaves every module", [](TTable& t) { t.RemoveParamSetting(3); },
         "slots 0 | m2(2): 0[0 0] m5(1): 0[0]"},
        {"removing a missing slot changes nothing", [](TTable& t) { t.RemoveParamSetting(9); },
         "slots 3 0 | m2(2): 3[0 1.5] 0[0 0] m5(1): 3[0] 0[0]"},
        {"a module gets zeros in every slot", [](TTable& t) { t.AddModule(1, 3); },
         "slots 3 0 | m1(3): 3[0 0 0] 0[0 0 0] m2(2): 3[0 1.5] 0[0 0] m5(1): 3[0] 0[0]"},
        {"a present module starts again with its new count", [](TTable& t) { t.AddModule(2, 1); },
         "slots 3 0 | m2(1): 3[0] 0[0] m5(1): 3[0] 0[0]"},
        {"a module goes with its lists", [](TTable& t) { t.RemoveModule(2); },
         "slots 3 0 | m5(1): 3[0] 0[0]"},
        {"one list of one module goes", [](TTable& t) { t.RemoveParamSettingFromModule(2, 0); },
         "slots 3 0 | m2(2): 3[0 1.5] m5(1): 3[0] 0[0]", false},
        {"and comes back as zeros",
         [](TTable& t)
         {
             // The slot itself stays listed in between, so the list may be made again and slot 3
             // keeps its first place. The old 1.5 must not return.
             t.RemoveParamSettingFromModule(2, 3);
             t.AddParamSettingToModule(2, 3);
         },
         "slots 3 0 | m2(2): 3[0 0] 0[0 0] m5(1): 3[0] 0[0]"},
        {"a list for a slot outside the slot list is not made",
         [](TTable& t) { t.AddParamSettingToModule(2, 8); },
         "slots 3 0 | m2(2): 3[0 1.5] 0[0 0] m5(1): 3[0] 0[0]"},
        {"a value is set", [](TTable& t) { t.SetParamValue(5, 0, 0, 7.25); },
         "slots 3 0 | m2(2): 3[0 1.5] 0[0 0] m5(1): 3[0] 0[7.25]"},
        {"a parameter past the count, a missing slot or module is not set",
         [](TTable& t)
         {
             // Three misses, one per index: module 5 has one parameter, so index 1 is just past
             // its end; slot 8 is not listed; module 4 is not there.
             t.SetParamValue(5, 0, 1, 9);
             t.SetParamValue(2, 8, 0, 9);
             t.SetParamValue(4, 0, 0, 9);
         },
         "slots 3 0 | m2(2): 3[0 1.5] 0[0 0] m5(1): 3[0] 0[0]"},
        {"emptied", [](TTable& t) { t.Dispose(); }, "slots |"},
    };
    for (SOperationCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        TTable table(NSFile_V7::kFXArea);
        // Slots and modules are added in turn on purpose of coverage: module 2 must pick up the
        // slot already there, and slot 0 must then reach the module already there. The value is
        // set last, once its slot and module exist.
        table.AddParamSetting(3);
        table.AddModule(2, 2);
        table.AddParamSetting(0);
        table.AddModule(5, 1);
        table.SetParamValue(2, 3, 1, 1.5);
        c.fOperation(table);
        EXPECT_EQ(Picture(table), c.fPicture);
        EXPECT_EQ(table.IsConsistent(), c.fConsistent);
        EXPECT_EQ(table.GetNumberOfParamSettings(), table.GetParamSettings().size());
        // The context belongs to the table and not to its contents, so it must outlast Dispose as
        // well.
        EXPECT_EQ(table.GetContext(), NSFile_V7::kFXArea);
    }
}

TEST(MutaParamDataTest, QuestionsAboutWhatTheTableLacksAnswerNoAndZero)
{
    TTable table;
    table.AddParamSetting(4);
    table.AddModule(9, 2);
    // A value other than zero, so that the row for the value held cannot pass on the answer given
    // for something missing.
    table.SetParamValue(9, 4, 1, 3.5);
    struct SQuestion
    {
        std::string fName;
        double fAnswer;
        double fExpected;
    };
    // The answers are taken while the array is built. Counts and yes/no answers are cast to double
    // because brace initialization refuses the implicit narrowing; yes becomes 1.0 and no 0.0.
    const SQuestion questions[] = {
        {"the value held", table.GetParamValue(9, 4, 1), 3.5},
        {"a parameter past the count", table.GetParamValue(9, 4, 2), 0.0},
        {"a missing slot", table.GetParamValue(9, 5, 0), 0.0},
        {"a missing module", table.GetParamValue(8, 4, 0), 0.0},
        {"the count of a missing module", double(table.GetNumberOfParameters(8)), 0.0},
        {"the count held", double(table.GetNumberOfParameters(9)), 2.0},
        {"a slot held", double(table.DoesParamSettingExist(4)), 1.0},
        {"a slot missing", double(table.DoesParamSettingExist(5)), 0.0},
        {"a module held", double(table.DoesModuleExist(9)), 1.0},
        {"a module missing", double(table.DoesModuleExist(8)), 0.0},
        {"a module's list", double(table.DoesParamSettingExistInModule(9, 4)), 1.0},
        {"a list of a missing module", double(table.DoesParamSettingExistInModule(8, 4)), 0.0},
    };
    for (SQuestion const& q : questions)
        EXPECT_EQ(q.fAnswer, q.fExpected) << q.fName;
}

TEST(MutaParamDataTest, TheInvariantHoldsAfterEverySeriesOfAdditionsAndRemovals)
{
    // One change to the table. The count matters for 'm' alone; the other kinds carry 0 there.
    struct SStep
    {
        char fKind; // 's' add slot, 'S' remove slot, 'm' add module, 'M' remove module
        u8 fId;
        u8 fCount;
    };
    // The first series adds a module before any slot and ends by giving module 1 two parameters
    // instead of three, so its list for slot 9 must shrink. The second repeats a slot and adds a
    // module without parameters, whose lists are empty but must exist. The third removes a slot
    // twice and brings it back beside a module of 127 parameters.
    const std::vector<std::vector<SStep>> series = {
        {{'m', 1, 3}, {'s', 0, 0}, {'s', 9, 0}, {'m', 2, 5}, {'S', 0, 0}, {'m', 1, 2}},
        {{'s', 2, 0}, {'s', 2, 0}, {'m', 7, 0}, {'s', 3, 0}, {'M', 7, 0}, {'S', 2, 0}},
        {{'s', 0, 0}, {'m', 1, 127}, {'S', 0, 0}, {'S', 0, 0}, {'s', 0, 0}, {'M', 1, 0}},
    };
    for (std::size_t n = 0; n < series.size(); ++n)
    {
        // A new table for each series, so a failure depends on the steps of that series alone.
        TTable table;
        for (std::size_t i = 0; i < series[n].size(); ++i)
        {
            SStep const& step = series[n][i];
            switch (step.fKind)
            {
            case 's':
                table.AddParamSetting(step.fId);
                break;
            case 'S':
                table.RemoveParamSetting(step.fId);
                break;
            case 'm':
                table.AddModule(step.fId, step.fCount);
                break;
            case 'M':
                table.RemoveModule(step.fId);
                break;
            }
            // Checked after each step and not just at the end, since a later removal could hide a
            // list of the wrong length; the message names the step that first broke the rule.
            EXPECT_TRUE(table.IsConsistent()) << "series " << n << " after step " << i;
        }
    }
}

} // namespace
