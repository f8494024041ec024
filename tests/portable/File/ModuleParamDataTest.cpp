/*
 * Checks a table of parameter values addressed by module, setting and parameter index, both as a
 * chunk and under editing. The setting ids belong to the record, and adding a module or a setting
 * creates the lists that the other side calls for. A chunk carries values for modules that have
 * parameters, so the tests compare chunk content where that is enough and use Describe where
 * modules without parameters or loose lists matter. The later tests build records with known
 * values, edit or read them, and compare every answer.
 */
#include "portable/File/NSFile_V11/CModuleParamData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

using NSFile_V11::CModuleParamData_11;

namespace
{
using ModuleParamDataTest = ChunkTest;

// Collects as many values as the module has parameters, so a module that is absent, or has none,
// gives an empty result. It does not tell a missing list from one of zeros, because GetParamValue
// answers 0 for both.
std::vector<std::uint8_t> Values(const CModuleParamData_11& record, std::uint8_t module,
                                 std::uint8_t setting)
{
    std::vector<std::uint8_t> values;
    for (std::uint8_t i = 0; i < record.GetNumberOfParameters(module); ++i)
    {
        values.push_back(record.GetParamValue(module, setting, i));
    }
    return values;
}

CModuleParamData_11 TwoSettings()
{
    CModuleParamData_11 record;
    // The settings come before the module so that AddModule finds them and creates both lists;
    // SetParamValue does nothing where there is no list.
    record.AddParamSetting(0);
    record.AddParamSetting(1);
    record.AddModule(3, 2);
    record.SetParamValue(3, 0, 0, 10);
    record.SetParamValue(3, 0, 1, 20);
    record.SetParamValue(3, 1, 0, 30);
    record.SetParamValue(3, 1, 1, 40);
    return record;
}
} // namespace

TEST_F(ModuleParamDataTest, ChunkListsModulesWithParametersOnly)
{
    CModuleParamData_11 record = TwoSettings();
    record.AddModule(1, 0); // no parameters: never in the chunk
    // Context, number of modules, number of settings, then for module 3 its id and 7-bit parameter
    // count, followed by each setting id with its 7-bit values. Module 1 is missing from the
    // module count as well, which is 1 and not 2.
    const TBytes body = PackBits({{2, 1},
                                  {8, 1},
                                  {8, 2},
                                  {8, 3},
                                  {7, 2},
                                  {8, 0},
                                  {7, 10},
                                  {7, 20},
                                  {8, 1},
                                  {7, 30},
                                  {7, 40}});
    EXPECT_EQ(WriteRecord(record), Chunk(0x4d, body));

    CModuleParamData_11 empty;
    empty.AddModule(4, 0);
    empty.AddParamSetting(2);
    // The number of settings is written, but the id 2 is not: setting ids travel inside module
    // entries, and this chunk has none.
    EXPECT_EQ(WriteRecord(empty), Chunk(0x4d, PackBits({{2, 1}, {8, 0}, {8, 1}})));
}

TEST_F(ModuleParamDataTest, RoundTrip)
{
    CModuleParamData_11 record(NSFile_V7::kPatchSettings);
    record.AddParamSetting(5);
    record.AddModule(1, 3);
    record.AddModule(200, 1);
    record.AddParamSetting(9);
    // 127 is the largest value that 7 bits carry.
    record.SetParamValue(1, 5, 2, 127);
    record.SetParamValue(200, 9, 0, 64);
    CModuleParamData_11 read;
    ReadRecord(read, WriteRecord(record));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(read.GetNumberOfModules(), 2);
    EXPECT_EQ(read.GetNumberOfParamSettings(), 2);
    // Values that were not set are zeros, and they are written and read like the others.
    EXPECT_EQ(Values(read, 1, 5), (std::vector<std::uint8_t>{0, 0, 127}));
    EXPECT_EQ(Values(read, 200, 9), (std::vector<std::uint8_t>{64}));
    CModuleParamData_11::CParamSettingIdIterator ids(read);
    EXPECT_EQ(*ids, 5);
    ++ids;
    EXPECT_EQ(*ids, 9);
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(ModuleParamDataTest, PresentModuleKeepsItsSmallerCount)
{
    CModuleParamData_11 read;
    // The chunk brings two parameters for module 3, but the module is present with one. The count
    // stays 1, and the second value of each setting, 20 and 40, is dropped.
    read.AddModule(3, 1);
    ReadRecord(read, WriteRecord(TwoSettings()));
    EXPECT_EQ(read.GetNumberOfParameters(3), 1);
    EXPECT_EQ(Values(read, 3, 0), (std::vector<std::uint8_t>{10}));
    EXPECT_EQ(Values(read, 3, 1), (std::vector<std::uint8_t>{30}));
}

TEST_F(ModuleParamDataTest, EditingOperationsKeepEveryListInStep)
{
    CModuleParamData_11 record = TwoSettings();
    EXPECT_EQ(record.GetParamValue(3, 0, 2), 0); // past the end
    record.SetParamValue(3, 0, 2, 99);           // changes nothing
    EXPECT_EQ(Values(record, 3, 0), (std::vector<std::uint8_t>{10, 20}));

    // A parameter is inserted at index 0 in the list of every setting, with the same value 7,
    // because a module has a single parameter count for all its settings.
    record.AddParam(3, 0, 7);
    EXPECT_EQ(Values(record, 3, 0), (std::vector<std::uint8_t>{7, 10, 20}));
    EXPECT_EQ(Values(record, 3, 1), (std::vector<std::uint8_t>{7, 30, 40}));
    // Removing works on each list too: index 2 takes 40 out of {7, 30, 40} here and 20 out of the
    // list for setting 0.
    record.RemoveParam(3, 2);
    EXPECT_EQ(Values(record, 3, 1), (std::vector<std::uint8_t>{7, 30}));

    // A new module gets a list for each setting the record has, and a new setting gives each
    // present module a list of zeros. Either order of adding ends in the same shape.
    record.AddModule(8, 2);
    EXPECT_TRUE(record.DoesParamSettingExistInModule(8, 1));
    record.AddParamSetting(4);
    EXPECT_EQ(Values(record, 8, 4), (std::vector<std::uint8_t>{0, 0}));
    record.RemoveParamSetting(0);
    EXPECT_FALSE(record.DoesParamSettingExist(0));
    EXPECT_FALSE(record.DoesParamSettingExistInModule(3, 0));
    record.RemoveModule(3);
    EXPECT_FALSE(record.DoesModuleExist(3));

    // Module 8 is the one left. Dispose empties modules and settings of the source, and the copy
    // must not notice.
    CModuleParamData_11 copy;
    copy = record;
    record.Dispose();
    EXPECT_EQ(copy.GetNumberOfModules(), 1);
    EXPECT_EQ(record.GetNumberOfModules(), 0);
    EXPECT_EQ(record.GetNumberOfParamSettings(), 0);
}

TEST_F(ModuleParamDataTest, ContextThreeIsClampedAndCounted)
{
    CModuleParamData_11 read;
    ReadRecord(read, Chunk(0x4d, PackBits({{2, 3}, {8, 0}, {8, 0}})));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(Clamps(), 1u);
}

TEST_F(ModuleParamDataTest, MalformedChunksAreCorrupt)
{
    CModuleParamData_11 record;
    ExpectCorrupt(record, Chunk(0x4a, PackBits({{2, 1}, {8, 0}, {8, 0}})), 1);
    // 255 modules announced in a body of three bytes.
    ExpectCorrupt(record, Chunk(0x4d, PackBits({{2, 1}, {8, 255}, {8, 1}})), kAnyPosition);
    // The refusal comes before a module is added, so a false count leaves no entries behind.
    EXPECT_EQ(record.GetNumberOfModules(), 0);
    // A parameter count of 127 with two values.
    ExpectCorrupt(
        record, Chunk(0x4d, PackBits({{2, 1}, {8, 1}, {8, 1}, {8, 3}, {7, 127}, {8, 0}, {14, 0}})),
        kAnyPosition);
    // A length word past the end.
    ExpectCorrupt(record, {0x4d, 0x00, 0x04, 0x40, 0x00, 0x00}, 3);
}

namespace
{
// What a chunk carries of a record: context, setting ids in order, and the
// values of every module with parameters, per setting.
struct SChunkContent
{
    NSFile_V7::EContext context;
    std::vector<std::uint8_t> settings;
    std::map<std::uint8_t, std::map<std::uint8_t, std::vector<std::uint8_t>>> values;

    // Compares the members in turn, maps and vectors by content, so a difference in the order of
    // the setting ids counts as well.
    bool operator==(const SChunkContent&) const = default;
};

SChunkContent ContentOf(const CModuleParamData_11& record)
{
    SChunkContent content{record.GetContext(), {}, {}};
    for (CModuleParamData_11::CParamSettingIdIterator it(record); !it.IsAtEnd(); ++it)
    {
        content.settings.push_back(*it);
    }
    for (CModuleParamData_11::CModuleIdIterator it(record); !it.IsAtEnd(); ++it)
    {
        // Modules without parameters are not written, so they must not show up in the expected
        // content either.
        if (it.GetParamCount() == 0)
        {
            continue;
        }
        for (const std::uint8_t setting : content.settings)
        {
            content.values[*it][setting] = Values(record, *it, setting);
        }
    }
    return content;
}
} // namespace

TEST_F(ModuleParamDataTest, AreasWithoutModuleEntriesKeepTheirSettings)
{
    struct SModule
    {
        std::uint8_t id;
        std::uint8_t count;
    };
    struct SCase
    {
        const char* name;
        NSFile_V7::EContext context;
        std::uint8_t settings;
        std::vector<SModule> modules;
    };
    // Without a module entry the chunk states just the number of settings. The records here use
    // ids 0 to settings - 1, and reading has to rebuild exactly those from the number: 9 gives 0
    // to 8.
    const SCase cases[] = {
        {"FX area, 9 variations, no module", NSFile_V7::kFXArea, 9, {}},
        {"voice area, 1 variation, no module", NSFile_V7::kVoiceArea, 1, {}},
        {"patch settings, 10 variations, no module", NSFile_V7::kPatchSettings, 10, {}},
        {"modules without parameters", NSFile_V7::kFXArea, 9, {{3, 0}, {17, 0}}},
        {"mixed", NSFile_V7::kVoiceArea, 9, {{3, 0}, {4, 2}, {200, 0}, {201, 5}}},
        {"no variation, no module", NSFile_V7::kFXArea, 0, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CModuleParamData_11 record(c.context);
        for (std::uint8_t s = 0; s < c.settings; ++s)
        {
            record.AddParamSetting(s);
        }
        for (const SModule& module : c.modules)
        {
            record.AddModule(module.id, module.count);
            for (std::uint8_t s = 0; s < c.settings; ++s)
            {
                for (std::uint8_t i = 0; i < module.count; ++i)
                {
                    // The remainder keeps the value within 7 bits. Module 201, setting 8,
                    // parameter 4 gives 201 + 24 + 4 = 229, stored as 101.
                    record.SetParamValue(module.id, s, i,
                                         static_cast<std::uint8_t>((module.id + 3 * s + i) % 128));
                }
            }
        }
        const TBytes written = WriteRecord(record);
        CModuleParamData_11 read;
        ReadRecord(read, written);
        // Equal bytes alone would not show the setting ids where no module is written, so the
        // content is compared too.
        EXPECT_EQ(WriteRecord(read), written);
        EXPECT_EQ(ContentOf(read), ContentOf(record));
        EXPECT_EQ(read.GetNumberOfParamSettings(), c.settings);

        // A module added after reading has a list in every variation.
        read.AddModule(100, 2);
        for (std::uint8_t s = 0; s < c.settings; ++s)
        {
            // Without a list the value would not be stored and 0 would come back. Adding 1 to s
            // makes setting 0 expect 1, so it too would reveal a missing list.
            read.SetParamValue(100, s, 1, static_cast<std::uint8_t>(s + 1));
            EXPECT_EQ(read.GetParamValue(100, s, 1), s + 1);
        }
    }
}

namespace
{
// Everything a record answers, one module after another: "id/count" (just
// "id" for a module that only received lists), then per setting with a list
// its values up to the count; the setting ids and the walk of module ids go
// in front.
std::string Describe(const CModuleParamData_11& record)
{
    std::string text = "settings";
    for (CModuleParamData_11::CParamSettingIdIterator it(record); !it.IsAtEnd(); ++it)
    {
        text += " " + std::to_string(*it);
    }
    text += "; modules " + std::to_string(record.GetNumberOfModules()) + ":";
    for (CModuleParamData_11::CModuleIdIterator it(record); !it.IsAtEnd(); ++it)
    {
        text += " " + std::to_string(*it);
    }
    // The counters are wider than the ids, since an 8-bit counter would wrap from 255 to 0 and the
    // loop would not end. Asking for all 256 ids also finds modules that the id iterator does not
    // visit.
    for (unsigned module = 0; module < 256; ++module)
    {
        const auto id = static_cast<std::uint8_t>(module);
        std::string lists;
        for (unsigned setting = 0; setting < 256; ++setting)
        {
            const auto s = static_cast<std::uint8_t>(setting);
            // Asks for the list itself, because reading a value would give 0 for a missing list as
            // well.
            if (!record.DoesParamSettingExistInModule(id, s))
            {
                continue;
            }
            lists += " s" + std::to_string(s) + "[";
            // A module that was not added has a parameter count of 0, so its lists appear as empty
            // brackets, as in "5 s0[] s1[]".
            for (std::uint8_t i = 0; i < record.GetNumberOfParameters(id); ++i)
            {
                lists += (i == 0 ? "" : " ") + std::to_string(record.GetParamValue(id, s, i));
            }
            lists += "]";
        }
        if (record.DoesModuleExist(id))
        {
            text += "; " + std::to_string(id) + "/" +
                    std::to_string(record.GetNumberOfParameters(id)) + lists;
        }
        else if (!lists.empty())
        {
            text += "; " + std::to_string(id) + lists;
        }
    }
    return text;
}

// Settings, then modules with a value in each list: the value is the module
// id times 10 plus the parameter index plus the setting's place times 5.
CModuleParamData_11 Filled(std::initializer_list<std::uint8_t> settings,
                           std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> modules)
{
    CModuleParamData_11 record;
    for (const std::uint8_t setting : settings)
    {
        record.AddParamSetting(setting);
    }
    for (const auto& [id, count] : modules)
    {
        record.AddModule(id, count);
        // The place counts positions in the settings given, not ids, so with settings 0 and 3 the
        // second one adds 5. Module 9, parameter 1, second setting gives 90 + 1 + 5 = 96. Ids must
        // stay small, as 13 would already give 130, more than the chunk's 7 bits carry.
        std::uint8_t place = 0;
        for (const std::uint8_t setting : settings)
        {
            for (std::uint8_t i = 0; i < count; ++i)
            {
                record.SetParamValue(id, setting, i,
                                     static_cast<std::uint8_t>(id * 10 + i + place * 5));
            }
            ++place;
        }
    }
    return record;
}
} // namespace

// Sequences of edits in which modules and lists come and go out of order;
// the record answers as a map of modules to lists of values would.
TEST_F(ModuleParamDataTest, EditsOutOfOrderAnswerLikeAMapOfLists)
{
    struct SCase
    {
        const char* name;
        std::function<void(CModuleParamData_11&)> edit;
        const char* expected;
    };
    const SCase cases[] = {
        {"modules added in descending order",
         [](CModuleParamData_11& r) {
             // The answers come back in ascending id order, and each module keeps the values given
             // to it however many modules were put in front of it later.
             r = Filled({0, 1}, {{9, 2}, {5, 3}, {2, 1}});
         },
         "settings 0 1; modules 3: 2 5 9; 2/1 s0[20] s1[25]; 5/3 s0[50 51 52] s1[55 56 57]; "
         "9/2 s0[90 91] s1[95 96]"},
        {"a module added between two others",
         [](CModuleParamData_11& r)
         {
             r = Filled({0, 1}, {{2, 1}, {9, 1}});
             // Module 5 goes between 2 and 9. Its lists start as zeros, and the values of both
             // neighbours stay as they were.
             r.AddModule(5, 2);
             r.SetParamValue(5, 1, 1, 7);
         },
         "settings 0 1; modules 3: 2 5 9; 2/1 s0[20] s1[25]; 5/2 s0[0 0] s1[0 7]; "
         "9/1 s0[90] s1[95]"},
        {"a module removed and added again starts from zeros",
         [](CModuleParamData_11& r)
         {
             r = Filled({0}, {{4, 2}, {6, 1}, {3, 1}});
             r.RemoveModule(4);
             // The new count is 3, and the old values 40 and 41 must not show through.
             r.AddModule(4, 3);
         },
         "settings 0; modules 3: 3 4 6; 3/1 s0[30]; 4/3 s0[0 0 0]; 6/1 s0[60]"},
        {"a setting removed between two others, one added",
         [](CModuleParamData_11& r)
         {
             r = Filled({0, 1, 2}, {{3, 2}, {8, 1}});
             // The list with 35 and 36 goes from module 3, and the one for setting 2 still answers
             // 40 and 41. Setting 7 starts with zeros in both modules before 87 is set.
             r.RemoveParamSetting(1);
             r.AddParamSetting(7);
             r.SetParamValue(8, 7, 0, 87);
         },
         "settings 0 2 7; modules 2: 3 8; 3/2 s0[30 31] s2[40 41] s7[0 0]; "
         "8/1 s0[80] s2[90] s7[87]"},
        {"lists given before the module is added",
         [](CModuleParamData_11& r)
         {
             r.AddParamSetting(0);
             r.AddModule(9, 1);
             // Module 5 is not added here. It counts neither as a module nor in the walk of ids,
             // yet it answers that it has both lists. Setting 1 does not become a setting of the
             // record, so module 9 has no list for it.
             r.AddParamSettingToModule(5, 1);
             r.AddParamSettingToModule(5, 0);
         },
         "settings 0; modules 1: 9; 5 s0[] s1[]; 9/1 s0[0]"},
        {"lists given before the module is added keep no values",
         [](CModuleParamData_11& r)
         {
             r.AddParamSetting(0);
             r.AddParamSettingToModule(5, 1);
             // The list for setting 1 was given while module 5 had no parameters, and it stays
             // without places for values: the 9 is not stored and both reads answer 0. The list
             // for setting 0 is created here with two zeros and takes the 4.
             r.AddModule(5, 2);
             r.SetParamValue(5, 1, 0, 9);
             r.SetParamValue(5, 0, 1, 4);
         },
         "settings 0; modules 1: 5; 5/2 s0[0 4] s1[0 0]"},
        {"a parameter inserted and removed again and again",
         [](CModuleParamData_11& r)
         {
             r = Filled({0, 1}, {{2, 3}, {7, 1}});
             for (int round = 0; round < 40; ++round)
             {
                 // In the first round 20 21 22 becomes 20 9 21 22 and then 9 21 22. Later rounds
                 // put in a 9 and take one out, so the result stays the same after 40 of them.
                 r.AddParam(2, 1, 9);
                 r.RemoveParam(2, 0);
             }
             // Index 5 lies past the single parameter of module 7, so the value is appended: 70
             // becomes 70 3.
             r.AddParam(7, 5, 3);
         },
         "settings 0 1; modules 2: 2 7; 2/3 s0[9 21 22] s1[9 26 27]; 7/2 s0[70 3] s1[75 3]"},
        {"a list removed from one module comes back as zeros",
         [](CModuleParamData_11& r)
         {
             r = Filled({0, 1}, {{1, 2}, {3, 2}});
             r.RemoveParamSettingFromModule(1, 0);
             // The list is gone at this point, so the 5 is lost. Adding the list again gives
             // zeros, not 10 and 11, while the list for setting 1 keeps 15 and 16.
             r.SetParamValue(1, 0, 0, 5);
             r.RemoveParamSettingFromModule(3, 1);
             r.AddParamSettingToModule(1, 0);
         },
         "settings 0 1; modules 2: 1 3; 1/2 s0[0 0] s1[15 16]; 3/2 s0[30 31]"},
        {"a setting id given twice, removed once",
         [](CModuleParamData_11& r)
         {
             r = Filled({2, 2}, {{4, 1}});
             // The id stands twice in the record's settings, and one of the two is removed. Module
             // 4 loses its list all the same, while module 6, added afterwards, gets one for the
             // id that remains.
             r.RemoveParamSetting(2);
             r.AddModule(6, 1);
         },
         "settings 2; modules 2: 4 6; 4/1; 6/1 s2[0]"},
        {"a chunk read into a record holding other modules",
         [](CModuleParamData_11& r)
         {
             r = Filled({0}, {{7, 1}, {2, 2}});
             // Module 7 keeps its count of 1 and takes 70 and 75 from the chunk. Module 2 is not
             // in the chunk: it keeps 20 and 21 and gets zeros for the new setting 3. Modules 1
             // and 5 are added.
             ReadRecord(r, WriteRecord(Filled({0, 3}, {{5, 2}, {1, 1}, {7, 3}})));
         },
         "settings 0 3; modules 4: 1 2 5 7; 1/1 s0[10] s3[15]; 2/2 s0[20 21] s3[0 0]; "
         "5/2 s0[50 51] s3[55 56]; 7/1 s0[70] s3[75]"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CModuleParamData_11 record;
        c.edit(record);
        EXPECT_EQ(Describe(record), c.expected);
        // A copy answers the same, and what is written reads back as itself.
        const CModuleParamData_11 copy = record;
        EXPECT_EQ(Describe(copy), c.expected);
        // The bytes are compared, not the descriptions, because a chunk leaves out modules without
        // parameters and lists of modules that were not added, as in the case with module 5.
        const TBytes written = WriteRecord(record);
        CModuleParamData_11 read;
        ReadRecord(read, written);
        EXPECT_EQ(WriteRecord(read), written);
    }
}
