/*
 * Pins the bytes of the flash messages the program sends: store, load, delete, directory and dump
 * requests, and raw data. One table compares built messages with literal bytes, flags included.
 * Other tests write a message and read it back into an object of the same class, check the state
 * of default objects, and try raw data at its size limit. Raw data gets the most attention, since
 * it carries a name and a document of variable length and is also read through the factory.
 */
#include "messages/flash/CMFlashDataRequest.h"
#include "messages/flash/CMFlashDeleteCommand.h"
#include "messages/flash/CMFlashDeleteRangeCommand.h"
#include "messages/flash/CMFlashDumpRawData.h"
#include "messages/flash/CMFlashDumpRequest.h"
#include "messages/flash/CMFlashLoadCommand.h"
#include "messages/flash/CMFlashStoreCommand.h"
#include "portable/File/CFileUnknown.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace MessageTest;

namespace
{
using TSlot = FlashFields::TSlotOrNone;
constexpr auto kPatch = EFlashFileType::kPatch;
constexpr auto kPerformance = EFlashFileType::kPerformance;
constexpr auto kDirectory = EFlashCommandOrigin::kDirectory;
// The origin is the last byte of both delete commands, 0 for a directory and 1 for the dumper. A
// command result carries an origin byte with the same two values.
constexpr auto kDumper = EFlashCommandOrigin::kDumper;
constexpr auto kOrdinary = CMolecule::kOrdinary;
constexpr auto kRequest = CMolecule::kRequest;
constexpr auto kMSBZero = CMolecule::kMSBZero;
// In the wire table this goes with raw data, whose document bytes use all eight bits, such as 0xA0
// and 0xFF. The other messages there keep their bytes at 0x7F or below.
constexpr auto kMSBUsed = CMolecule::kMSBUsed;

CFlashEntry At(unsigned char bank, unsigned char location)
{
    return CFlashEntry(CFlashEntry::TBank(bank), CFlashEntry::TLocation(location));
}

// Wraps bytes in a patch document. The default version 23 is the 0x17 seen in the wire forms. For
// empty bytes the size is 0 and the pointer may be null.
CFileUnknown File(const TBytes& bytes, CFileData::EVersion version = CFileData::kVersion23)
{
    return CFileUnknown(CFileData::kFileTypePatch, version, bytes.data(),
                        static_cast<long>(bytes.size()));
}

// A molecule of class T read back from what `written` wrote.
template <class T> T ReadBack(const CMolecule& written)
{
    // The bytes are kept in a local because the stream works from a pointer to them. T needs a
    // default constructor, and its ReadStream takes the command byte too, so the whole written
    // message goes in.
    TBytes bytes = Write(written).bytes;
    CMIDIInStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    T molecule;
    molecule.ReadStream(stream);
    // Equal fields alone would not show that the reader stopped early; the count proves that it
    // used up exactly what was written.
    EXPECT_EQ(stream.GetUsedBytes(), bytes.size());
    return molecule;
}
} // namespace

TEST(FlashSentMessage, WireForms)
{
    using std::make_unique;
    // In store and load the slot byte precedes the entry, and the value 4 for no slot stands for
    // the performance. The other commands start with the file type, 0 for patches and 1 for
    // performances.
    ExpectWireCases({
        {"store slot 2 into 3:5",
         [] { return make_unique<CMFlashStoreCommand>(TSlot(2), At(3, 5)); },
         {0x0B, 0x02, 0x03, 0x05},
         kOrdinary,
         kMSBZero},
        {"store the performance into 1:2",
         [] { return make_unique<CMFlashStoreCommand>(TSlot(TSlot::kNone), At(1, 2)); },
         {0x0B, 0x04, 0x01, 0x02},
         kOrdinary,
         kMSBZero},
        {"load 31:127 into slot A",
         [] { return make_unique<CMFlashLoadCommand>(TSlot(0), At(31, 127)); },
         {0x0A, 0x00, 0x1F, 0x7F},
         kOrdinary,
         kMSBZero},
        {"load a performance",
         [] { return make_unique<CMFlashLoadCommand>(TSlot(TSlot::kNone), At(7, 0)); },
         {0x0A, 0x04, 0x07, 0x00},
         kOrdinary,
         kMSBZero},
        {"delete a performance location for the dumper",
         [] { return make_unique<CMFlashDeleteCommand>(kPerformance, At(2, 9), kDumper); },
         {0x0C, 0x01, 0x02, 0x09, 0x01},
         kOrdinary,
         kMSBZero},
        {"delete a patch location for a directory",
         [] { return make_unique<CMFlashDeleteCommand>(kPatch, At(0, 127), kDirectory); },
         {0x0C, 0x00, 0x00, 0x7F, 0x00},
         kOrdinary,
         kMSBZero},
        {"delete the performances of bank 0",
         [] {
             // The range names its last location itself, 127, and not the one behind it, which
             // would not be a valid location.
             return make_unique<CMFlashDeleteRangeCommand>(kPerformance, At(0, 0), At(0, 127),
                                                           kDirectory);
         },
         {0x0E, 0x01, 0x00, 0x00, 0x00, 0x7F, 0x00},
         kOrdinary,
         kMSBZero},
        {"directory request from 4:0",
         [] { return make_unique<CMFlashDataRequest>(kPatch, At(4, 0)); },
         {0x14, 0x00, 0x04, 0x00},
         kRequest,
         kMSBZero},
        {"dump request of performance 1:7",
         [] { return make_unique<CMFlashDumpRequest>(kPerformance, At(1, 7)); },
         {0x17, 0x01, 0x01, 0x07},
         kRequest,
         kMSBZero},
        {"raw data Init",
         [] {
             // The name ends with a zero byte, then come the size 0x00, 0x03 with its high byte
             // first, the version 0x17 (23) and the three data bytes.
             return make_unique<CMFlashDumpRawData>(File({0xA0, 0x01, 0xFF}), kPatch, At(1, 2),
                                                    "Init");
         },
         {0x19, 0x00, 0x01, 0x02, 0x49, 0x6E, 0x69, 0x74, 0x00, 0x00, 0x03, 0x17, 0xA0, 0x01, 0xFF},
         kOrdinary,
         kMSBUsed},
        {"raw data, a name of 16 characters has no end byte",
         []
         {
             // With all 16 characters used the reader knows where the name ends, so no zero
             // follows. The two zeros after 'P' are already the size of the empty document, and
             // 0x0B is version 11.
             return make_unique<CMFlashDumpRawData>(File({}, CFileData::kVersion11), kPerformance,
                                                    At(0, 0), "ABCDEFGHIJKLMNOP");
         },
         {0x19, 0x01, 0x00, 0x00, 'A', 'B', 'C', 'D', 'E',  'F',  'G', 'H',
          'I',  'J',  'K',  'L',  'M', 'N', 'O', 'P', 0x00, 0x00, 0x0B},
         kOrdinary,
         kMSBUsed},
        {"raw data, a longer name is cut to 16 characters",
         [] {
             // Q and R are dropped, and the cut name counts as a full one: the size 0x00, 0x01
             // follows 'P' directly, without an end byte.
             return make_unique<CMFlashDumpRawData>(File({0x7F}), kPatch, At(0, 1),
                                                    "ABCDEFGHIJKLMNOPQR");
         },
         {0x19, 0x00, 0x00, 0x01, 'A', 'B', 'C', 'D', 'E',  'F',  'G',  'H',
          'I',  'J',  'K',  'L',  'M', 'N', 'O', 'P', 0x00, 0x01, 0x17, 0x7F},
         kOrdinary,
         kMSBUsed},
    });
}

TEST(FlashSentMessage, DefaultsAfterConstruction)
{
    const CMFlashLoadCommand load;
    // The default slot is 0, slot A, and not the value for none, so a default load command
    // addresses a patch slot and not the performance.
    EXPECT_EQ(load.GetSlot().fValue, 0);
    EXPECT_EQ(load.GetEntry(), CFlashEntry());
    const CMFlashDeleteCommand erase;
    EXPECT_EQ(erase.GetFileType(), kPatch);
    EXPECT_EQ(erase.GetOrigin(), kDirectory);
    const CMFlashDeleteRangeCommand range;
    EXPECT_EQ(range.GetFirst(), CFlashEntry());
    EXPECT_EQ(range.GetLast(), CFlashEntry());
    const CMFlashDataRequest request;
    EXPECT_EQ(request.GetFileType(), kPatch);
    EXPECT_EQ(request.GetEntry(), CFlashEntry());
    const CMFlashDumpRawData raw;
    EXPECT_EQ(raw.GetData(), nullptr);
    EXPECT_EQ(raw.GetDataSize(), 0);
    EXPECT_EQ(raw.GetName(), "");
    // No version at all, which is a different value from the unknown version that an unrecognised
    // byte is read as.
    EXPECT_EQ(raw.GetVersion(), CFileData::kVersionNone);
    EXPECT_EQ(raw.GetEntry(), CFlashEntry());
    // Every message has the destination none.
    for (const CMolecule* molecule :
         std::vector<const CMolecule*>{&load, &erase, &range, &request, &raw})
    {
        EXPECT_EQ(molecule->GetDestination(), CMolecule::kDestinationNone);
    }
}

TEST(FlashSentMessage, EverySentMessageReadsBack)
{
    // Slot, bank and location all differ, so two fields swapped on only one side, in writing or in
    // reading, would show.
    const auto store = ReadBack<CMFlashStoreCommand>(CMFlashStoreCommand(TSlot(3), At(30, 99)));
    EXPECT_EQ(store.GetSlot().fValue, 3);
    EXPECT_EQ(store.GetEntry(), At(30, 99));
    const auto load =
        ReadBack<CMFlashLoadCommand>(CMFlashLoadCommand(TSlot(TSlot::kNone), At(1, 1)));
    EXPECT_EQ(load.GetSlot().fValue, TSlot::kNone);
    EXPECT_EQ(load.GetEntry(), At(1, 1));
    const auto erase =
        ReadBack<CMFlashDeleteCommand>(CMFlashDeleteCommand(kPerformance, At(5, 6), kDumper));
    EXPECT_EQ(erase.GetFileType(), kPerformance);
    EXPECT_EQ(erase.GetEntry(), At(5, 6));
    EXPECT_EQ(erase.GetOrigin(), kDumper);
    const auto range = ReadBack<CMFlashDeleteRangeCommand>(
        CMFlashDeleteRangeCommand(kPatch, At(2, 100), At(4, 5), kDirectory));
    EXPECT_EQ(range.GetFileType(), kPatch);
    EXPECT_EQ(range.GetFirst(), At(2, 100));
    EXPECT_EQ(range.GetLast(), At(4, 5));
    EXPECT_EQ(range.GetOrigin(), kDirectory);
    // 31:127 is the highest entry and must come back without being changed by a limit.
    const auto request =
        ReadBack<CMFlashDataRequest>(CMFlashDataRequest(kPerformance, At(31, 127)));
    EXPECT_EQ(request.GetFileType(), kPerformance);
    EXPECT_EQ(request.GetEntry(), At(31, 127));
    const auto dump = ReadBack<CMFlashDumpRequest>(CMFlashDumpRequest(kPatch, At(8, 64)));
    EXPECT_EQ(dump.GetFileType(), kPatch);
    EXPECT_EQ(dump.GetEntry(), At(8, 64));

    // The raw data message is received as well: read back through the
    // factory.
    const TBytes data = {0x00, 0x80, 0xFF, 0x12};
    const CMFlashDumpRawData sent(File(data, CFileData::kVersion21), kPerformance, At(3, 4),
                                  "My Patch");
    const std::unique_ptr<CMolecule> received = ReadWhole(Write(sent).bytes);
    const auto& raw = As<CMFlashDumpRawData>(received);
    EXPECT_EQ(raw.GetFileType(), kPerformance);
    EXPECT_EQ(raw.GetEntry(), At(3, 4));
    EXPECT_EQ(raw.GetName(), "My Patch");
    EXPECT_EQ(raw.GetVersion(), CFileData::kVersion21);
    // The size is settled first because the next line builds a range from the pointer and that
    // size.
    ASSERT_EQ(raw.GetDataSize(), data.size());
    EXPECT_EQ(TBytes(raw.GetData(), raw.GetData() + raw.GetDataSize()), data);
}

TEST(FlashSentMessage, RawDataTakesTheDocumentsBytesAndVersion)
{
    TBytes body(1000);
    // Values wrap at 256, so index 37 gives 259 - 256 = 3. The pattern repeats only after 256
    // bytes, which makes a lost or swapped neighbour visible. The 1000 bytes also need both bytes
    // of a 16-bit size.
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<unsigned char>(i * 7);
    // The document is a temporary that ends with this statement, while the data is compared
    // afterwards, so the message must not depend on the document still existing.
    const CMFlashDumpRawData raw(File(body, CFileData::kVersion15), kPatch, At(0, 0), "x");
    EXPECT_EQ(raw.GetVersion(), CFileData::kVersion15);
    ASSERT_EQ(raw.GetDataSize(), body.size());
    EXPECT_EQ(TBytes(raw.GetData(), raw.GetData() + raw.GetDataSize()), body);
    CMFlashDumpRawData disposed(File(body), kPatch, At(0, 0), "x");
    // Dispose brings the data back to the state of a default message: a null pointer and size 0
    // together, so that no size is left without data behind it.
    disposed.Dispose();
    EXPECT_EQ(disposed.GetData(), nullptr);
    EXPECT_EQ(disposed.GetDataSize(), 0);
}

TEST(FlashSentMessage, RawDataThatDoesNotFitOneMessageOverflows)
{
    // A 65,535-byte document with the message's 22 bytes in front does not
    // fit the bubble port's stream of 65,535 bytes.
    const TBytes body(CFileUnknown::kMaxSize, 0x55);
    // Building the message sits outside the expected throw: a document of the largest size is
    // accepted here, and the overflow must come from writing.
    const CMFlashDumpRawData raw(File(body), kPatch, At(0, 0), "Big");
    // The buffer is as long as the limit given to the stream, so whatever is written before the
    // throw stays inside it.
    TBytes buffer(65535);
    CMIDIOutStream stream(65535, buffer.data());
    EXPECT_THROW(raw.WriteStream(stream), XMStreamOverflow);
}
