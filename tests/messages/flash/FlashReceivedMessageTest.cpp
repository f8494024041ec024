/*
 * Feeds literal bytes of the flash messages the synth receives to the reader and checks the fields
 * that come out. Most tests read a whole message, view the molecule as its concrete class and
 * compare its getters with a table. The tables fix how odd input is treated: out-of-range values
 * are clamped or mapped to a default, while a message that ends too early is refused as a stream
 * overflow. Molecules read from a stream are kept in a local variable wherever a reference into
 * them is used later.
 */
#include "messages/flash/CMFlashCommandResult.h"
#include "messages/flash/CMFlashDataDump.h"
#include "messages/flash/CMFlashDeleteDump.h"
#include "messages/flash/CMFlashDeleteRangeDump.h"
#include "messages/flash/CMFlashDumpMarker.h"
#include "messages/flash/CMFlashDumpRawData.h"
#include "messages/flash/CMFlashUsageDump.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MessageTest;

namespace
{
constexpr auto kPatch = EFlashFileType::kPatch;
constexpr auto kPerformance = EFlashFileType::kPerformance;
using EKind = CMFlashDumpMarker::EKind;

// Names a flash place as bank and location, written 2:16 in the comments here. Banks run from 0 to
// 31 and locations from 0 to 127, as the clamping cases show.
CFlashEntry At(unsigned char bank, unsigned char location)
{
    return CFlashEntry(CFlashEntry::TBank(bank), CFlashEntry::TLocation(location));
}

// Takes the category as a plain number so that the tables can show the same value as the byte in
// the message.
CFlashNameDumpEntry Item(unsigned char bank, unsigned char location, const std::string& name,
                         unsigned category)
{
    return CFlashNameDumpEntry(At(bank, location), name,
                               static_cast<NSFile_V11::ECategory>(category));
}
} // namespace

TEST(FlashReceivedMessage, DefaultsAfterConstruction)
{
    const CMFlashCommandResult result;
    EXPECT_EQ(result.GetFileType(), kPatch);
    EXPECT_EQ(result.GetEntry(), CFlashEntry());
    EXPECT_EQ(result.GetOrigin(), EFlashCommandOrigin::kDirectory);
    // A result read from a message is never 6 in these cases: the byte 6 is read as 3 in
    // CommandResultCodesAndOrigins. The value 6 therefore belongs to a result that no message has
    // filled.
    EXPECT_EQ(result.GetResult(), 6u);
    EXPECT_EQ(CMFlashUsageDump().GetUsage(), 0);
    const CMFlashDataDump dump;
    // Both flags start out false, so a dump that was never read is not taken for the end of a
    // directory or for the answer to a request.
    EXPECT_FALSE(dump.IsComplete());
    EXPECT_FALSE(dump.IsRequested());
    EXPECT_EQ(dump.GetFileType(), kPatch);
    EXPECT_TRUE(dump.GetEntries().empty());
    const CMFlashDumpMarker marker;
    EXPECT_EQ(marker.GetKind(), EKind::kNone);
    EXPECT_EQ(marker.GetUnused(), 0u);
    EXPECT_EQ(marker.GetEntry(), CFlashEntry());
    EXPECT_EQ(marker.GetName(), "");
    EXPECT_FALSE(marker.IsTerminatingMolecule());
    EXPECT_EQ(CMFlashDeleteDump().GetEntry(), CFlashEntry());
    EXPECT_EQ(CMFlashDeleteRangeDump().GetLast(), CFlashEntry());
}

TEST(FlashReceivedMessage, DirectoryDumpOfBassAndPad)
{
    // After the requested flag and the type, 0x03 sets bank 2, location 16. "Bass" with its zero
    // byte and category 5 lands there and moves the location on to 17. The code 0x02 skips one
    // more, so "Pad" with category 3 lands at 2:18, and 0x04 ends a complete directory.
    const auto molecule = ReadWhole({0x16, 0x01, 0x00, 0x03, 0x02, 0x10, 0x42, 0x61, 0x73, 0x73,
                                     0x00, 0x05, 0x02, 0x50, 0x61, 0x64, 0x00, 0x03, 0x04});
    const auto& dump = As<CMFlashDataDump>(molecule);
    EXPECT_TRUE(dump.IsRequested());
    EXPECT_TRUE(dump.IsComplete());
    EXPECT_EQ(dump.GetFileType(), kPatch);
    EXPECT_EQ(dump.GetEntries(),
              (std::vector<CFlashNameDumpEntry>{Item(2, 16, "Bass", 5), Item(2, 18, "Pad", 3)}));
}

TEST(FlashReceivedMessage, DirectoryItemCodes)
{
    struct SCase
    {
        std::string name;
        TBytes bytes;
        bool requested;
        EFlashFileType type;
        bool complete;
        std::vector<CFlashNameDumpEntry> entries;
    };
    // Where an item may start, 1 sets the location, 2 skips one, 3 sets bank and location, 4 ends
    // a complete dump and 5 ends one that goes on. Other bytes begin a name, followed by its
    // category. Position decides the meaning: in 0x00, 0x04, 0x04 the zero is an empty name, the
    // first 4 its category and the second 4 the end code. At location 127 the place stops growing,
    // so B and C both get 1:127 and both entries are kept.
    const std::vector<SCase> cases = {
        {"empty, not complete", {0x16, 0x00, 0x01, 0x05}, false, kPerformance, false, {}},
        {"empty, complete", {0x16, 0x00, 0x00, 0x04}, false, kPatch, true, {}},
        {"a type byte other than 0 is performances",
         {0x16, 0x07, 0x09, 0x05},
         true,
         kPerformance,
         false,
         {}},
        {"names from 0:0 on",
         {0x16, 0x00, 0x00, 'A', 0x00, 0x01, 'B', 0x00, 0x02, 0x05},
         false,
         kPatch,
         false,
         {Item(0, 0, "A", 1), Item(0, 1, "B", 2)}},
        {"code 1 sets the location, code 2 skips one",
         {0x16, 0x00, 0x00, 0x01, 0x50, 'A', 0x00, 0x00, 0x02, 0x02, 'B', 0x00, 0x00, 0x05},
         false,
         kPatch,
         false,
         {Item(0, 0x50, "A", 0), Item(0, 0x53, "B", 0)}},
        {"the location grows no further than 127",
         {0x16, 0x00, 0x00, 0x03, 0x01, 0x7E, 'A', 0x00, 0x00, 'B', 0x00, 0x00, 0x02, 'C', 0x00,
          0x00, 0x05},
         false,
         kPatch,
         false,
         {Item(1, 126, "A", 0), Item(1, 127, "B", 0), Item(1, 127, "C", 0)}},
        {"an empty name is a zero byte",
         {0x16, 0x00, 0x00, 0x00, 0x04, 0x04},
         false,
         kPatch,
         true,
         {Item(0, 0, "", 4)}},
        {"a name of 16 characters has no end byte",
         {0x16, 0x00, 0x00, '0', '1', '2', '3', '4', '5',  '6', '7',
          '8',  '9',  'a',  'b', 'c', 'd', 'e', 'f', 0x0F, 0x05},
         false,
         kPatch,
         false,
         {Item(0, 0, "0123456789abcdef", 15)}},
        {"banks and locations are clamped",
         {0x16, 0x00, 0x00, 0x03, 0x40, 0x90, 'A', 0x00, 0x00, 0x01, 0xFF, 'B', 0x00, 0x00, 0x05},
         false,
         kPatch,
         false,
         {Item(31, 127, "A", 0), Item(31, 127, "B", 0)}},
    };
    for (const SCase& c : cases)
    {
        const auto molecule = ReadWhole(c.bytes);
        const auto& dump = As<CMFlashDataDump>(molecule);
        EXPECT_EQ(dump.IsRequested(), c.requested) << c.name;
        EXPECT_EQ(dump.GetFileType(), c.type) << c.name;
        EXPECT_EQ(dump.IsComplete(), c.complete) << c.name;
        EXPECT_EQ(dump.GetEntries(), c.entries) << c.name;
    }
}

TEST(FlashReceivedMessage, DirectoryCategoryAbove15IsClampedAndCounted)
{
    // Declared outside the lambda because the entries are checked after the counting has ended.
    std::unique_ptr<CMolecule> molecule;
    EXPECT_EQ(ClampsCounted(
                  [&] {
                      // Category 20 becomes 15 and is counted. The 15 of "Y" is the highest
                      // allowed value and must pass uncounted, so the count is exactly 1.
                      molecule = ReadWhole({0x16, 0x00, 0x00, 'X', 0x00, 20, 'Y', 0x00, 15, 0x04});
                  }),
              1u);
    EXPECT_EQ(As<CMFlashDataDump>(molecule).GetEntries(),
              (std::vector<CFlashNameDumpEntry>{Item(0, 0, "X", 15), Item(0, 1, "Y", 15)}));
}

TEST(FlashReceivedMessage, UsageDump)
{
    struct SCase
    {
        TBytes bytes;
        unsigned usage;
    };
    // The low byte comes first and the second counts 128 each: 0x68 + 7 * 128 = 104 + 896 = 1000.
    // The result is capped at 1000, so 0x7F, 0x7F, which would be 16383, gives 1000 too. The low
    // byte keeps its top bit: 0xFF, 0x00 gives 255, not 127.
    const std::vector<SCase> cases = {
        {{0x13, 0x68, 0x07}, 1000}, {{0x13, 0x7F, 0x7F}, 1000}, {{0x13, 0x05, 0x01}, 133},
        {{0x13, 0x00, 0x00}, 0},    {{0x13, 0x67, 0x07}, 999},  {{0x13, 0xFF, 0x00}, 255},
    };
    for (const SCase& c : cases)
    {
        const auto molecule = ReadWhole(c.bytes);
        EXPECT_EQ(As<CMFlashUsageDump>(molecule).GetUsage(), c.usage)
            << int(c.bytes[1]) << " " << int(c.bytes[2]);
    }
}

TEST(FlashReceivedMessage, CommandResultCodesAndOrigins)
{
    struct SCase
    {
        unsigned char originByte;
        unsigned char resultByte;
        EFlashCommandOrigin origin;
        unsigned result;
    };
    // Just the origin byte 1 means the dumper; 2 and 0xFF fall back to the directory. Result bytes
    // 0 to 5 are kept, and the larger ones tried here (6, 9 and 0xFF) are read as 3.
    const std::vector<SCase> cases = {
        {0, 0, EFlashCommandOrigin::kDirectory, 0},
        {1, 1, EFlashCommandOrigin::kDumper, 1},
        {0, 2, EFlashCommandOrigin::kDirectory, 2},
        {0, 3, EFlashCommandOrigin::kDirectory, 3},
        {1, 4, EFlashCommandOrigin::kDumper, 4},
        {1, 5, EFlashCommandOrigin::kDumper, 5},
        {2, 9, EFlashCommandOrigin::kDirectory, 3},
        {0xFF, 6, EFlashCommandOrigin::kDirectory, 3},
        {0, 0xFF, EFlashCommandOrigin::kDirectory, 3},
    };
    for (const SCase& c : cases)
    {
        const auto molecule = ReadWhole({0x0D, 0x01, 0x05, 0x06, c.originByte, c.resultByte});
        const auto& result = As<CMFlashCommandResult>(molecule);
        EXPECT_EQ(result.GetFileType(), kPerformance);
        EXPECT_EQ(result.GetEntry(), At(5, 6));
        EXPECT_EQ(result.GetOrigin(), c.origin) << int(c.originByte);
        EXPECT_EQ(result.GetResult(), c.result) << int(c.resultByte);
    }
}

TEST(FlashReceivedMessage, DeleteDumps)
{
    // 0x1F and 0x7F are the highest bank and location and pass unchanged.
    const auto single = ReadWhole({0x15, 0x00, 0x1F, 0x7F});
    EXPECT_EQ(As<CMFlashDeleteDump>(single).GetFileType(), kPatch);
    EXPECT_EQ(As<CMFlashDeleteDump>(single).GetEntry(), At(31, 127));
    // One step above each limit: bank 32 becomes 31 and location 128 becomes 127. The type byte 2
    // is read as performances, like other values that are not 0.
    const auto clamped = ReadWhole({0x15, 0x02, 0x20, 0x80});
    EXPECT_EQ(As<CMFlashDeleteDump>(clamped).GetFileType(), kPerformance);
    EXPECT_EQ(As<CMFlashDeleteDump>(clamped).GetEntry(), At(31, 127));
    // The last location, 5, is lower than the first, 100, but lies in a later bank. Both ends must
    // come back as sent, neither swapped nor adjusted to each other.
    const auto range = ReadWhole({0x12, 0x01, 0x02, 0x64, 0x04, 0x05});
    const auto& dump = As<CMFlashDeleteRangeDump>(range);
    EXPECT_EQ(dump.GetFileType(), kPerformance);
    EXPECT_EQ(dump.GetFirst(), At(2, 100));
    EXPECT_EQ(dump.GetLast(), At(4, 5));
}

TEST(FlashReceivedMessage, MarkerKinds)
{
    struct SCase
    {
        unsigned char code;
        EKind kind;
    };
    // Code 2 is left out because it needs a name after the entry; MarkerWithANameEndsTheBubble
    // covers it. Codes above 5 are read like code 1, memory protected.
    const std::vector<SCase> cases = {
        {0, EKind::kDownloadAccepted}, {1, EKind::kMemoryProtected},
        {3, EKind::kMemoryFull},       {4, EKind::kEntryEmpty},
        {5, EKind::kEntryCorrupt},     {6, EKind::kMemoryProtected},
        {7, EKind::kMemoryProtected},  {0xFF, EKind::kMemoryProtected},
    };
    for (const SCase& c : cases)
    {
        // The byte 0x33 between the code and the entry has no effect on the other fields but is
        // kept and handed back as it came.
        const auto molecule = ReadWhole({0x18, c.code, 0x33, 0x01, 0x0A});
        const auto& marker = As<CMFlashDumpMarker>(molecule);
        EXPECT_EQ(marker.GetKind(), c.kind) << int(c.code);
        EXPECT_EQ(marker.GetUnused(), 0x33u);
        EXPECT_EQ(marker.GetEntry(), At(1, 10));
        EXPECT_EQ(marker.GetName(), "");
        EXPECT_FALSE(marker.IsTerminatingMolecule()) << int(c.code);
    }
}

TEST(FlashReceivedMessage, MarkerWithANameEndsTheBubble)
{
    // Code 2 makes the reader go on after the entry and take a name up to its zero byte. It is
    // also the kind that reports itself as terminating; the kinds in MarkerKinds do not.
    const auto molecule = ReadWhole({0x18, 0x02, 0x00, 0x00, 0x03, 'L', 'e', 'a', 'd', 0x00});
    const auto& marker = As<CMFlashDumpMarker>(molecule);
    EXPECT_EQ(marker.GetKind(), EKind::kName);
    EXPECT_EQ(marker.GetName(), "Lead");
    EXPECT_EQ(marker.GetEntry(), At(0, 3));
    EXPECT_TRUE(marker.IsTerminatingMolecule());
}

TEST(FlashReceivedMessage, RawData)
{
    // After the type, the entry 2:3 and the name come two size bytes, high byte first (0x00, 0x02
    // is 2), then the version byte 23 and the data. The data byte 0xC0 shows that all eight bits
    // are kept.
    const auto molecule =
        ReadWhole({0x19, 0x01, 0x02, 0x03, 'P', 'a', 'd', 0x00, 0x00, 0x02, 23, 0xC0, 0x7F});
    const auto& raw = As<CMFlashDumpRawData>(molecule);
    EXPECT_EQ(raw.GetFileType(), kPerformance);
    EXPECT_EQ(raw.GetEntry(), At(2, 3));
    EXPECT_EQ(raw.GetName(), "Pad");
    EXPECT_EQ(raw.GetVersion(), CFileData::kVersion23);
    // This has to stop the test on failure, because the next lines index the data.
    ASSERT_EQ(raw.GetDataSize(), 2);
    EXPECT_EQ(raw.GetData()[0], 0xC0);
    EXPECT_EQ(raw.GetData()[1], 0x7F);
}

TEST(FlashReceivedMessage, RawDataVersionsWithoutANameAreUnknown)
{
    // The message has an empty name and size 0, so the version is its last byte. An unknown
    // version does not stop the reading; it is just reported as unknown.
    for (unsigned char byte : {8, 10, 24, 200})
    {
        const auto molecule = ReadWhole({0x19, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, byte});
        EXPECT_EQ(As<CMFlashDumpRawData>(molecule).GetVersion(), CFileData::kVersionUnknown)
            << int(byte);
    }
    // A counterpart to the loop: the same message with 7, right below the unknown 8, still gives a
    // known version.
    const auto old = ReadWhole({0x19, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 7});
    EXPECT_EQ(As<CMFlashDumpRawData>(old).GetVersion(), CFileData::kVersion7);
}

TEST(FlashReceivedMessage, RawDataSize65535IsRefused)
{
    // No data byte is read: the molecule ends after the version byte.
    std::uint32_t used = 0;
    // Read reports how far it got through used. The nine bytes are the command, type, bank,
    // location, 'A', its zero, two size bytes and the version; the three bytes behind them stay in
    // the stream.
    const auto molecule =
        Read({0x19, 0x00, 0x00, 0x05, 'A', 0x00, 0xFF, 0xFF, 23, 0x01, 0x02, 0x03}, &used);
    const auto& raw = As<CMFlashDumpRawData>(molecule);
    EXPECT_EQ(used, 9u);
    EXPECT_EQ(raw.GetData(), nullptr);
    EXPECT_EQ(raw.GetDataSize(), 0);
    EXPECT_EQ(raw.GetName(), "A");
}

TEST(FlashReceivedMessage, RawDataReadAgainReplacesItsData)
{
    // One object reads two messages in turn, so anything the second read fails to reset would show
    // up as left over from the first.
    CMFlashDumpRawData raw;
    TBytes first = {0x19, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 23, 1, 2, 3};
    CMIDIInStream one(static_cast<std::uint32_t>(first.size()), first.data());
    raw.ReadStream(one);
    EXPECT_EQ(raw.GetDataSize(), 3);
    TBytes refused = {0x19, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 23};
    CMIDIInStream two(static_cast<std::uint32_t>(refused.size()), refused.data());
    // The size 0xFFFF is refused, and the three bytes of the first message must be gone as well.
    // Keeping them would pair old data with the new message's entry and name.
    raw.ReadStream(two);
    EXPECT_EQ(raw.GetDataSize(), 0);
    EXPECT_EQ(raw.GetData(), nullptr);
}

TEST(FlashReceivedMessage, TruncatedMessagesOverflow)
{
    // Some cuts end where a shorter message would be whole. The named marker cut to five bytes has
    // all that a marker of another kind needs, but its code 2 still demands a name. A directory
    // without its last byte lacks the end code, so the reader looks for another item.
    const std::vector<std::pair<std::string, TBytes>> wholes = {
        {"command result", {0x0D, 0x00, 0x01, 0x02, 0x00, 0x00}},
        {"range delete", {0x12, 0x00, 0x01, 0x02, 0x03, 0x04}},
        {"usage", {0x13, 0x01, 0x02}},
        {"delete", {0x15, 0x00, 0x01, 0x02}},
        {"directory",
         {0x16, 0x01, 0x00, 0x03, 0x02, 0x10, 'B', 'a', 's', 's', 0x00, 0x05, 0x02, 'P', 'a', 'd',
          0x00, 0x03, 0x04}},
        {"directory, 16 characters", {0x16, 0x00, 0x00, '0', '1', '2', '3', '4', '5',  '6', '7',
                                      '8',  '9',  'a',  'b', 'c', 'd', 'e', 'f', 0x0F, 0x05}},
        {"marker", {0x18, 0x04, 0x00, 0x01, 0x02}},
        {"marker with a name", {0x18, 0x02, 0x00, 0x01, 0x02, 'N', 0x00}},
        {"raw data",
         {0x19, 0x00, 0x01, 0x02, 'I', 'n', 'i', 't', 0x00, 0x00, 0x03, 0x17, 0x01, 0x02, 0x03}},
    };
    for (const auto& [name, whole] : wholes)
    {
        for (std::size_t length = 0; length < whole.size(); ++length)
        {
            // The command is passed separately because at length 0 the cut bytes no longer contain
            // it.
            EXPECT_EQ(ReadRefusal(whole[0], TBytes(whole.begin(), whole.begin() + length)),
                      ERefusal::kStreamOverflow)
                << name << " cut to " << length << " bytes";
        }
        // The uncut message must be accepted; otherwise the refusals above could come from bad
        // content instead of the missing bytes.
        EXPECT_EQ(ReadRefusal(whole[0], whole), ERefusal::kNone) << name;
    }
}
