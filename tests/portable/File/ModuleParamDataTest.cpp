#include "portable/File/NSFile_V11/CModuleParamData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

#include <map>
#include <vector>

using NSFile_V11::CModuleParamData_11;

namespace
{
using ModuleParamDataTest = ChunkTest;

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
    EXPECT_EQ(WriteRecord(empty), Chunk(0x4d, PackBits({{2, 1}, {8, 0}, {8, 1}})));
}

TEST_F(ModuleParamDataTest, RoundTrip)
{
    CModuleParamData_11 record(NSFile_V7::kPatchSettings);
    record.AddParamSetting(5);
    record.AddModule(1, 3);
    record.AddModule(200, 1);
    record.AddParamSetting(9);
    record.SetParamValue(1, 5, 2, 127);
    record.SetParamValue(200, 9, 0, 64);
    CModuleParamData_11 read;
    ReadRecord(read, WriteRecord(record));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(read.GetNumberOfModules(), 2);
    EXPECT_EQ(read.GetNumberOfParamSettings(), 2);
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

    record.AddParam(3, 0, 7);
    EXPECT_EQ(Values(record, 3, 0), (std::vector<std::uint8_t>{7, 10, 20}));
    EXPECT_EQ(Values(record, 3, 1), (std::vector<std::uint8_t>{7, 30, 40}));
    record.RemoveParam(3, 2);
    EXPECT_EQ(Values(record, 3, 1), (std::vector<std::uint8_t>{7, 30}));

    record.AddModule(8, 2);
    EXPECT_TRUE(record.DoesParamSettingExistInModule(8, 1));
    record.AddParamSetting(4);
    EXPECT_EQ(Values(record, 8, 4), (std::vector<std::uint8_t>{0, 0}));
    record.RemoveParamSetting(0);
    EXPECT_FALSE(record.DoesParamSettingExist(0));
    EXPECT_FALSE(record.DoesParamSettingExistInModule(3, 0));
    record.RemoveModule(3);
    EXPECT_FALSE(record.DoesModuleExist(3));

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
                    record.SetParamValue(module.id, s, i,
                                         static_cast<std::uint8_t>((module.id + 3 * s + i) % 128));
                }
            }
        }
        const TBytes written = WriteRecord(record);
        CModuleParamData_11 read;
        ReadRecord(read, written);
        EXPECT_EQ(WriteRecord(read), written);
        EXPECT_EQ(ContentOf(read), ContentOf(record));
        EXPECT_EQ(read.GetNumberOfParamSettings(), c.settings);

        // A module added after reading has a list in every variation.
        read.AddModule(100, 2);
        for (std::uint8_t s = 0; s < c.settings; ++s)
        {
            read.SetParamValue(100, s, 1, static_cast<std::uint8_t>(s + 1));
            EXPECT_EQ(read.GetParamValue(100, s, 1), s + 1);
        }
    }
}
