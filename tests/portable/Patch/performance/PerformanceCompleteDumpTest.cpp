// The complete performance dump written from a performance: the name, the
// header, each slot patch's records exactly as its document holds them, and
// the global knob map, in one message; a slot without a patch stops it.

#include "tests/portable/Patch/performance/PerformanceFixture.h"

#include "messages/performance/CMCompletePerformanceDump.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Utility/XDrovakBase.h"

#include <vector>

namespace NSPerformanceTest
{
namespace
{
using TBytes = std::vector<unsigned char>;

// What a molecule left in the stream: its bytes, and the message type and MSB usage, which are not
// part of the bytes.
struct SWritten
{
    TBytes bytes;
    CMolecule::EMessageType type;
    CMolecule::EMSBUsage usage;
};

// The molecule must fit in 65536 bytes. The buffer is cut to the used count afterwards, and the
// nonzero filler makes a byte counted but not written stand out from a written zero.
SWritten Write(const CMolecule& molecule)
{
    TBytes buffer(65536, 0xEE);
    CMIDIOutStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    molecule.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return {buffer, stream.fMessageType, stream.fMSBUsage};
}

// What a record writes as a document chunk.
template <class TRecord> TBytes Chunk(const TRecord& record)
{
    auto stream = std::make_unique<CFileByteStream>();
    record.WriteStream(*stream);
    // The count is taken while the stream still stands at the end of what was written; ResetIndex
    // then goes back to the start for reading.
    const std::uint32_t used = stream->GetUsedBytes();
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    TBytes bytes;
    for (std::uint32_t i = 0; i < used; ++i)
        bytes.push_back(stream->GetUByte());
    return bytes;
}

// The patch's records as its document holds them, with all its variations.
TBytes PatchChunks(const CPatch& patch)
{
    // PatchToFile fills a file object from the patch, and WriteMolecules turns that into the
    // bytes, read back as in Chunk.
    CPatchFileCurrent file;
    patch.PatchToFile(&file, patch.GetParamSettings());
    auto stream = std::make_unique<CFileByteStream>();
    file.WriteMolecules(*stream);
    const std::uint32_t used = stream->GetUsedBytes();
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    TBytes bytes;
    for (std::uint32_t i = 0; i < used; ++i)
        bytes.push_back(stream->GetUByte());
    return bytes;
}
} // namespace

TEST_F(PerformanceTest, TheCompleteDumpHoldsNameHeaderSlotPatchesAndKnobMap)
{
    const char* names[] = {"Bass", "Lead", "Pad", "Drums"};
    for (unsigned char slot = 0; slot < 4; ++slot)
        AddPatch(slot).SetFlashName(names[slot]);
    fPerformance->SetName("Gig");
    fPerformance->GetPerformanceHeader().fMasterClockRate = 133;
    Receive(std::make_unique<CMGlobalKnobAssign>(
        CMGlobalKnobAssign::TSlotNumber(2), NSFile_V7::kVoiceArea, 1, NSFile_V11::kAssignParameter,
        0, NSFile_V11::TKnob(17)));

    // The name is spelled out, closed by a zero byte; the rest is appended in the order the dump
    // must keep: header, slots A to D, knob map.
    TBytes expected = {0x1A, 0x29, 'G', 'i', 'g', 0x00};
    const TBytes header = Chunk(static_cast<const NSFile_V11::CPerformanceHeader_11&>(
        fPerformance->GetPerformanceHeader()));
    expected.insert(expected.end(), header.begin(), header.end());
    for (const std::unique_ptr<CPatch>& patch : fPatches)
    {
        const TBytes chunks = PatchChunks(*patch);
        // Empty chunks would add nothing to the expected bytes, so a dump lacking this patch could
        // still match.
        ASSERT_FALSE(chunks.empty());
        expected.insert(expected.end(), chunks.begin(), chunks.end());
    }
    const TBytes knobs =
        Chunk(static_cast<const NSFile_V11::CKnobMapData_11&>(fPerformance->GetKnobMap()));
    expected.insert(expected.end(), knobs.begin(), knobs.end());

    const SWritten written = Write(CMCompletePerformanceDump(*fPerformance));
    EXPECT_EQ(written.bytes, expected);
    EXPECT_EQ(written.type, CMolecule::kOrdinary);
    EXPECT_EQ(written.usage, CMolecule::kMSBUsed);
    // The expected bytes come from the records' own writers, so a change there could pass the
    // comparison; these literals pin each first byte.
    EXPECT_EQ(header.at(0), 0x11);
    EXPECT_EQ(knobs.at(0), 0x5F);
}

TEST_F(PerformanceTest, TheCompleteDumpRefusesASlotWithoutAPatch)
{
    for (unsigned char slot = 0; slot < 3; ++slot)
        AddPatch(slot);
    // Slot D is empty. The dump is built and written inside the macro, so a throw from either step
    // counts.
    EXPECT_THROW(Write(CMCompletePerformanceDump(*fPerformance)), XDrovakBase);
}

} // namespace NSPerformanceTest
