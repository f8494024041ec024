/*
 * Checks the binary form of the patch, performance and raw file classes, byte by byte and by
 * reading back what was written. A document is a three-byte header (version word, type byte), a
 * run of chunks and a CRC word over everything before it. The kEmptyPatch bytes are the common
 * base: tests compare against them, cut them short, change single bytes or reuse their body as a
 * performance slot. WithCrc repairs the checksum after a change, which decides whether a read
 * fails on the checksum or gets as far as the structure.
 */
#include "messages/stream/CRC.h"
#include "portable/File/CFileUnknown.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "tests/portable/File/documents/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{
// Runs CRC_Init before each test, ahead of the checksums that writing, reading and CrcOf work out.
class DataClassesTest : public testing::Test
{
protected:
    void SetUp() override { CRC_Init(); }
};

// An empty current patch: header (version 23, type byte 0), the 18 empty
// chunks in body order and the CRC word.
const TBytes kEmptyPatch{
    0x00, 0x17, 0x00,                                                       // header
    0x21, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x42, // patch header
    0x58, 0x5f, 0xd0, 0x00, 0x00, 0x00,                                     //
    0x4a, 0x00, 0x02, 0x40, 0x00,                                           // modules, voice
    0x4a, 0x00, 0x02, 0x00, 0x00,                                           // modules, FX
    0x69, 0x00, 0x06, 0x80, 0x00, 0x00, 0x20, 0x00, 0x00,                   // current voices
    0x52, 0x00, 0x03, 0x40, 0x00, 0x00,                                     // cables, voice
    0x52, 0x00, 0x03, 0x00, 0x00, 0x00,                                     // cables, FX
    0x4d, 0x00, 0x03, 0x80, 0x00, 0x00,                                     // params, settings
    0x4d, 0x00, 0x03, 0x40, 0x00, 0x00,                                     // params, voice
    0x4d, 0x00, 0x03, 0x00, 0x00, 0x00,                                     // params, FX
    0x65, 0x00, 0x04, 0x00, 0x80, 0x00, 0x00,                               // morph map
    0x62, 0x00, 0x11, 0x00, 0x78, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // knob map
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                         //
    0x60, 0x00, 0x01, 0x00,                                                 // controllers
    0x5b, 0x00, 0x02, 0x80, 0x00,                                           // custom, settings
    0x5b, 0x00, 0x02, 0x40, 0x00,                                           // custom, voice
    0x5b, 0x00, 0x02, 0x00, 0x00,                                           // custom, FX
    0x5a, 0x00, 0x02, 0x40, 0x00,                                           // names, voice
    0x5a, 0x00, 0x02, 0x00, 0x00,                                           // names, FX
    0x6f, 0x00, 0x00,                                                       // text pad
    0x2e, 0x98};                                                            // CRC

// The range is half open: the byte at from counts, the one at to doesn't.
std::uint16_t CrcOf(const TBytes& bytes, std::size_t from, std::size_t to)
{
    return CRC_Get16(bytes.data() + from, static_cast<int>(to - from), 0);
}

// Drops the three header bytes and the two CRC bytes, leaving the chunks alone. The document must
// hold at least those five bytes.
TBytes Body(const TBytes& document)
{
    return TBytes(document.begin() + 3, document.end() - 2);
}

// Expects reading the bytes as TData to throw XFileBase with this kind and text. An exception of
// another type is not caught here and fails the test by escaping.
template <class TData>
void ExpectFailure(const TBytes& bytes, XFileBase::EFileExeption kind, const std::string& text)
{
    try
    {
        ReadAs<TData>(bytes);
        ADD_FAILURE() << "read succeeded";
    }
    catch (const XFileBase& error)
    {
        EXPECT_EQ(error.fKind, kind);
        EXPECT_EQ(error.fMessage, text);
    }
}

// The document with the CRC word made right again after a change.
TBytes WithCrc(TBytes bytes)
{
    // The CRC covers header and body but not its own two bytes, and it is stored high byte first.
    // The bytes come in by value, so the caller's document stays as it was.
    const std::uint16_t crc = CrcOf(bytes, 0, bytes.size() - 2);
    bytes[bytes.size() - 2] = static_cast<unsigned char>(crc >> 8);
    bytes[bytes.size() - 1] = static_cast<unsigned char>(crc);
    return bytes;
}
} // namespace

TEST_F(DataClassesTest, EmptyCurrentPatchGoldenBytesAndCrcOverHeaderAndBody)
{
    const TBytes bytes = WrittenBytes(CPatchFileCurrent());
    EXPECT_EQ(bytes, kEmptyPatch);
    // Pins the checksum as a number too. It matches the last two bytes of the golden document,
    // 0x2e and 0x98, so CrcOf is shown to use the same range as the writer.
    EXPECT_EQ(CrcOf(bytes, 0, bytes.size() - 2), 0x2e98);
    EXPECT_EQ(WrittenBytes(*ReadAs<CPatchFileCurrent>(bytes)), bytes);
}

TEST_F(DataClassesTest, EmptyCurrentPerformanceIsHeaderSlotBodiesAndGlobalKnobs)
{
    const TBytes bytes = WrittenBytes(CPerformanceFileCurrent());
    // Guards the iterator arithmetic that follows, which would run past the end of a shorter
    // result.
    ASSERT_GT(bytes.size(), 5u);
    EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 3), (TBytes{0x00, 0x17, 0x01}));

    // Serves as the source of the two chunks that only a performance has, its header and the
    // global knob map. Their bytes are written separately and set around the slot bodies.
    const CPerformanceFileCurrent empty;
    TBytes expected{0x00, 0x17, 0x01};
    const TBytes header =
        BytesOf([&](CFileByteStream& s) { empty.fPerformanceHeader.WriteStream(s); });
    EXPECT_EQ(header[0], 0x11);
    expected.insert(expected.end(), header.begin(), header.end());
    // A slot is stored without a file header or CRC of its own, so the body of the empty patch is
    // repeated four times as it stands.
    const TBytes slot = Body(kEmptyPatch);
    for (int i = 0; i < 4; ++i)
    {
        expected.insert(expected.end(), slot.begin(), slot.end());
    }
    const TBytes global =
        BytesOf([&](CFileByteStream& s) { empty.fGlobalKnobMapData.WriteStream(s); });
    EXPECT_EQ(global[0], 0x5f);
    expected.insert(expected.end(), global.begin(), global.end());
    // One CRC closes the whole performance, so it is worked out only after the last chunk has been
    // appended.
    const std::uint16_t crc = CrcOf(expected, 0, expected.size());
    expected.push_back(static_cast<unsigned char>(crc >> 8));
    expected.push_back(static_cast<unsigned char>(crc));
    EXPECT_EQ(bytes, expected);

    const auto read = ReadAs<CPerformanceFileCurrent>(bytes);
    EXPECT_EQ(WrittenBytes(*read), bytes);
    for (const auto& patch : read->fPatch)
    {
        // The slot bytes carry neither version nor file type, so each slot patch has to know both
        // from its class.
        EXPECT_EQ(patch.GetVersion(), CFileData::kVersion23);
        EXPECT_EQ(patch.GetFileType(), CFileData::kFileTypePatch);
    }
}

TEST_F(DataClassesTest, VersionElevenAndTwelveBodiesHaveSeventeenChunksWithoutContextCheck)
{
    const TBytes v12 = WrittenBytes(CPatchFile_12());
    // Header 00 0c 00; after the controllers come the voice and FX custom data.
    EXPECT_EQ(TBytes(v12.begin(), v12.begin() + 3), (TBytes{0x00, 0x0c, 0x00}));
    TBytes expected = kEmptyPatch;
    expected[1] = 0x0c;
    // The settings chunk fills bytes 101 to 105, and the voice chunk starts at 106. Erasing 102 to
    // 106 gives the same bytes as erasing 101 to 105, because both chunks begin with 0x5b: the
    // first tag stays and the rest of the voice chunk closes up behind it. A change in the length
    // of an earlier chunk moves these offsets.
    expected.erase(expected.begin() + 102, expected.begin() + 107); // no settings custom data
    // The CRC word is left out of the comparison, since the changed version byte and the missing
    // chunk give a different checksum.
    EXPECT_EQ(TBytes(v12.begin(), v12.end() - 2), TBytes(expected.begin(), expected.end() - 2));
    EXPECT_EQ(WrittenBytes(*ReadAs<CPatchFile_12>(v12)), v12);

    // Version 11 accepts custom data of contexts 0 then 1.
    CPatchFile_11 swapped;
    swapped.fModuleCustomData = {NSFile_V11::CModuleCustomData_11(NSFile_V7::kFXArea),
                                 NSFile_V11::CModuleCustomData_11(NSFile_V7::kVoiceArea)};
    // The contexts must come back in the stored order, FX first, which shows that the version-11
    // reader takes them from the data and neither refuses nor sorts them.
    const auto read = ReadAs<CPatchFile_11>(WrittenBytes(swapped));
    EXPECT_EQ(read->fModuleCustomData[0].GetContext(), NSFile_V7::kFXArea);
    EXPECT_EQ(read->GetVersion(), CFileData::kVersion11);

    // A version-11 body read as version 13: the 13th chunk has context 1.
    TBytes asThirteen = WrittenBytes(CPatchFile_11());
    // The CRC is made right again after this change, so the refusal comes from the chunk contexts
    // and not from the checksum.
    asThirteen[1] = 0x0d;
    ExpectFailure<CPatchFile_13>(WithCrc(asThirteen), XFileBase::kCorrupt, "File corrupt.");
}

TEST_F(DataClassesTest, FilledSeventeenChunkPatchReadsBackEveryChunk)
{
    CPatchFile_12 filled;
    FillPatch(filled);
    const TBytes bytes = WrittenBytes(filled);
    // Equal bytes after a second writing cover the chunks as a whole. The two checks that follow
    // look at the objects, in case reader and writer shared the same mistake.
    const auto read = ReadAs<CPatchFile_12>(bytes);
    EXPECT_EQ(WrittenBytes(*read), bytes);
    EXPECT_EQ(read->fModuleCustomData[1].GetContext(), NSFile_V7::kFXArea);
    EXPECT_EQ(read->fTextpadData.GetText(), "Notes");
}

TEST_F(DataClassesTest, EveryPerformanceVersionHoldsSlotPatchesOfItsOwnVersion)
{
    // The tuple holds one default-built performance of each version from 11 to 23, so a single
    // generic check can run over thirteen unrelated member types.
    const std::tuple<CPerformanceFile_11, CPerformanceFile_12, CPerformanceFile_13,
                     CPerformanceFile_14, CPerformanceFile_15, CPerformanceFile_16,
                     CPerformanceFile_17, CPerformanceFile_18, CPerformanceFile_19,
                     CPerformanceFile_20, CPerformanceFile_21, CPerformanceFile_22,
                     CPerformanceFile_23>
        performances;
    std::vector<int> versions;
    std::apply(
        [&](const auto&... performance)
        {
            const auto check =
                [&](const CFileData& data, const CFileHeader_11& header, const auto& slots)
            {
                SCOPED_TRACE(data.GetVersion());
                // The calls are made from left to right through the tuple, so the list at the end
                // proves the order of the versions as well as their number.
                versions.push_back(data.GetVersion());
                EXPECT_EQ(data.GetFileType(), CFileData::kFileTypePerformance);
                EXPECT_EQ(header.fVersion, data.GetVersion());
                EXPECT_EQ(header.fFileType, CFileData::kFileTypePerformance);
                // Binding each slot to the base class asks for version and type the way general
                // code does, through CFileData.
                for (const CFileData& slot : slots)
                {
                    EXPECT_EQ(slot.GetVersion(), data.GetVersion());
                    EXPECT_EQ(slot.GetFileType(), CFileData::kFileTypePatch);
                }
            };
            (check(performance, performance.fFileHeader, performance.fPatch), ...);
        },
        performances);
    EXPECT_EQ(versions, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
}

TEST_F(DataClassesTest, CustomDataContextsMustBeTwoOneZero)
{
    CPatchFile_13 patch;
    // The settings context is in its right place and the other two are exchanged, giving 2, 0, 1
    // where 2, 1, 0 is required. The writer stores them without complaint and with a valid CRC, so
    // it is the reader that refuses the order.
    patch.fModuleCustomData = {NSFile_V11::CModuleCustomData_11(NSFile_V7::kPatchSettings),
                               NSFile_V11::CModuleCustomData_11(NSFile_V7::kFXArea),
                               NSFile_V11::CModuleCustomData_11(NSFile_V7::kVoiceArea)};
    ExpectFailure<CPatchFile_13>(WrittenBytes(patch), XFileBase::kCorrupt, "File corrupt.");
}

TEST_F(DataClassesTest, MalformedBinaryPartsAreRefusedWithTheirTexts)
{
    struct SCase
    {
        const char* name;
        std::size_t index;
        unsigned char value;
        bool fixCrc;
        XFileBase::EFileExeption kind;
        const char* text;
    };
    // Index of the low CRC byte, 0x98 in the golden document. The last row of the table changes it
    // to 0x99.
    const std::size_t last = kEmptyPatch.size() - 1;
    // The first three rows repair the CRC, so the read reaches the type byte or the chunk tag and
    // reports a corrupt file. The other three keep the old CRC and must end in the checksum error.
    // For the version byte this is the only ground for refusal, as a differing version with a
    // matching CRC is accepted.
    const SCase cases[] = {
        {"type byte 1", 2, 1, true, XFileBase::kCorrupt, "File corrupt."},
        {"type byte 7", 2, 7, true, XFileBase::kCorrupt, "File corrupt."},
        {"wrong tag", 3, 0x22, true, XFileBase::kCorrupt, "File corrupt."},
        {"version byte", 1, 0x16, false, XFileBase::kChecksum,
         "Checksum error. Could not load file."},
        {"body byte", 13, 0x01, false, XFileBase::kChecksum,
         "Checksum error. Could not load file."},
        {"CRC byte", last, 0x99, false, XFileBase::kChecksum,
         "Checksum error. Could not load file."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TBytes bytes = kEmptyPatch;
        bytes[c.index] = c.value;
        ExpectFailure<CPatchFileCurrent>(c.fixCrc ? WithCrc(bytes) : bytes, c.kind, c.text);
    }
    // A patch document read by a performance class.
    ExpectFailure<CPerformanceFile_23>(kEmptyPatch, XFileBase::kCorrupt, "File corrupt.");
}

TEST_F(DataClassesTest, TruncatedBinaryPartLetsTheOverflowPass)
{
    // The cuts fall inside the header (2), right behind the current-voices chunk (40 = 3 + 18 + 5
    // + 5 + 9) and inside the CRC word (one byte short of the end).
    for (const std::size_t size : {std::size_t(2), std::size_t(40), kEmptyPatch.size() - 1})
    {
        SCOPED_TRACE(size);
        const TBytes bytes(kEmptyPatch.begin(), kEmptyPatch.begin() + static_cast<long>(size));
        // Running out of bytes surfaces as XMStreamOverflow and is not turned into an XFileBase,
        // so code that reads files has to be ready for both.
        EXPECT_THROW(ReadAs<CPatchFileCurrent>(bytes), XMStreamOverflow);
    }
}

TEST_F(DataClassesTest, HeaderVersionIsKeptButTheClassDecides)
{
    TBytes bytes = kEmptyPatch;
    // 0x13 is 19. The reading class reports 22 regardless, while the header member keeps the 19
    // from the file, so the two can differ after a read.
    bytes[1] = 0x13;
    const auto read = ReadAs<CPatchFile_22>(WithCrc(bytes));
    EXPECT_EQ(read->GetVersion(), CFileData::kVersion22);
    EXPECT_EQ(read->fFileHeader.fVersion, CFileData::kVersion19);
}

TEST_F(DataClassesTest, FilledPatchRoundTripsAndCopiesThroughAssignment)
{
    CPatchFileCurrent filled;
    FillPatch(filled);
    const TBytes bytes = WrittenBytes(filled);
    EXPECT_EQ(WrittenBytes(*ReadAs<CPatchFileCurrent>(bytes)), bytes);

    CPatchFile_23 copy;
    // The assignment goes through the version-13 class, yet the written bytes must match in full,
    // so nothing a version-23 patch writes may be lost on that path.
    static_cast<CPatchFile_13&>(copy) = filled;
    EXPECT_EQ(WrittenBytes(copy), bytes);
    // Here the source is known only as CFileData, so the constructor has to find the patch behind
    // the base reference by itself.
    EXPECT_EQ(WrittenBytes(CPatchFileCurrent(static_cast<const CFileData&>(copy))), bytes);
}

TEST_F(DataClassesTest, PerformanceSlotFailureLeavesEarlierSlotsFilled)
{
    CPerformanceFile_13 performance;
    FillPatch(performance.fPatch[0]);
    FillPatch(performance.fPatch[1]);
    // The contexts are stored as 1, 0, 2, so slot 2 already fails at its first custom data chunk,
    // after slots 0 and 1 have been read completely.
    performance.fPatch[2].fModuleCustomData = {
        NSFile_V11::CModuleCustomData_11(NSFile_V7::kVoiceArea),
        NSFile_V11::CModuleCustomData_11(NSFile_V7::kFXArea),
        NSFile_V11::CModuleCustomData_11(NSFile_V7::kPatchSettings)};
    const TBytes bytes = WrittenBytes(performance);

    // Read is called on a local object instead of going through ReadAs, so that the object
    // outlives the exception and can be inspected.
    CPerformanceFile_13 read;
    auto stream = StreamOf(bytes);
    try
    {
        read.Read(*stream);
        ADD_FAILURE() << "read succeeded";
    }
    catch (const XFileBase& error)
    {
        EXPECT_EQ(error.fKind, XFileBase::kCorrupt);
        EXPECT_EQ(error.fMessage, "File corrupt.");
    }
    // A failed read does not roll back: the slots before the bad one keep their new contents. An
    // object whose Read has thrown is therefore partly filled and not in its former state.
    EXPECT_EQ(read.fPatch[0].fModuleData[0].GetNumberOfModules(), 1u);
    EXPECT_EQ(read.fPatch[1].fTextpadData.GetText(), "Notes");
}

TEST_F(DataClassesTest, FilledPerformanceCopiesIntoCurrentWithIdenticalBytes)
{
    CPerformanceFile_23 performance;
    for (auto& slot : performance.fPatch)
    {
        FillPatch(slot);
    }
    // The knob is added so that the global map is not empty. Otherwise a copy that forgot this
    // member would still write identical bytes.
    performance.fGlobalKnobMapData.AddKnob(
        NSFile_V11::CBarbTargetSpec(NSFile_V11::CBarbTargetSpec::TSlot(2),
                                    NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 0)),
        NSFile_V11::TKnob(4));
    const TBytes bytes = WrittenBytes(performance);
    EXPECT_EQ(WrittenBytes(CPerformanceFileCurrent(performance)), bytes);
    EXPECT_EQ(WrittenBytes(*ReadAs<CPerformanceFileCurrent>(bytes)), bytes);
}

TEST_F(DataClassesTest, RawDataIsWrittenUnchangedAndBoundedInSize)
{
    // 65535 bytes is the largest size accepted. The data must come out exactly as it went in, with
    // no header or CRC added around it.
    const TBytes big(65535, 0xA5);
    const CFileUnknown full(CFileData::kFileTypePerformance, CFileData::kVersion23, big.data(),
                            static_cast<long>(big.size()));
    EXPECT_EQ(full.GetSize(), 65535);
    EXPECT_EQ(full.GetFileType(), CFileData::kFileTypePerformance);
    EXPECT_EQ(WrittenBytes(full), big);

    // One byte over the limit. The constructor itself has to throw, so no object with a cut-off
    // size can come into being.
    const TBytes tooBig(65536, 0);
    try
    {
        CFileUnknown refused(CFileData::kFileTypePatch, CFileData::kVersion23, tooBig.data(),
                             static_cast<long>(tooBig.size()));
        ADD_FAILURE() << "accepted 65,536 bytes";
    }
    catch (const XFileBase& error)
    {
        EXPECT_EQ(error.fKind, XFileBase::kCannotUse);
        EXPECT_EQ(error.fMessage, "File Too Large.");
    }

    // A null pointer is accepted together with size 0, and such an object writes no bytes at all.
    CFileUnknown none(CFileData::kFileTypePatch, CFileData::kVersion22, nullptr, 0);
    EXPECT_TRUE(WrittenBytes(none).empty());
    auto stream = StreamOf(kEmptyPatch);
    // Reading into a raw file object takes nothing from the stream: the position stays at 0
    // although a whole patch is waiting there, and the size stays 0.
    none.Read(*stream);
    EXPECT_EQ(stream->GetPos(), 0u);
    EXPECT_EQ(none.GetSize(), 0);
    const CFileUnknown unknown;
    EXPECT_EQ(unknown.GetVersion(), CFileData::kVersionUnknown);
    EXPECT_EQ(unknown.GetFileType(), CFileData::kFileTypeNone);
}
