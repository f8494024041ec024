/*
 * Feeds shortened chunks to the chunk readers and expects a refusal for each cut. Readers() fills
 * sample records, writes them and pairs the bytes with a callable that reads into another record
 * of the same type. The test goes through the cut lengths from 0 upwards, first with the original
 * length word and then with one lowered to match. The first variant has a word that promises too
 * much; the second has a fitting word, so the failure must come from reading the body.
 */
#include "portable/File/NSFile_V11/CCableData_11.h"
#include "portable/File/NSFile_V11/CCtrlMapData_11.h"
#include "portable/File/NSFile_V11/CCurrentVoiceData_11.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/File/NSFile_V11/CModuleCustomData_11.h"
#include "portable/File/NSFile_V11/CModuleData_11.h"
#include "portable/File/NSFile_V11/CModuleNameData_11.h"
#include "portable/File/NSFile_V11/CModuleParamData_11.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"
#include "portable/File/NSFile_V11/CPatchHeaderData_11.h"
#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"
#include "portable/File/NSFile_V11/CTextpadData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

#include <functional>
#include <string>

using namespace NSFile_V11;

namespace
{
// Hides the record type, so that one loop can treat readers of different records alike.
struct SReader
{
    std::string name;
    TBytes chunk;
    std::function<void(CBitStream&)> read;
};

// The chunk is written during this call, so the sample has to be filled before. The callable keeps
// its own copy of fresh and is mutable because reading changes it. Later reads go into that same
// record, so a reader must cope with what an earlier, failed read left behind. std::function needs
// a copyable callable, which means the records must be copyable.
template <class TRecord> SReader Reader(std::string name, const TRecord& written, TRecord fresh)
{
    return {std::move(name), WriteRecord(written),
            [fresh](CBitStream& stream) mutable { fresh.ReadStream(stream); }};
}

std::vector<SReader> Readers()
{
    CModuleData_11 modules;
    modules.PushBack(CModuleData_11::CModuleDumpItem(1, 2, 3, 4, kModuleColor0, kAudioRate,
                                                     std::vector<std::uint8_t>{5, 6}));
    CCableData_11 cables;
    cables.PushBack(CCableSegmentSpec(NSFile_V7::CConnector(1, 0, true),
                                      NSFile_V7::CConnector(2, 0, false), kCableColor1));
    CModuleParamData_11 params;
    params.AddParamSetting(0);
    params.AddModule(1, 4);
    CMorphMapData_11 morphs;
    morphs.AddParamSetting(0);
    morphs.AddMorph(0, NSFile_V7::CParamSpec(), CMorphMapData_11::TMorphGroup(1), 3);
    CKnobMapData_11 knobs(CKnobMapData_11::kGlobalKnobMap);
    knobs.AddKnob(CBarbTargetSpec(NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 3, 1)), TKnob(119));
    CCtrlMapData_11 ctrls;
    ctrls.AddCtrl(NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 3, 1), 64);
    CModuleNameData_11 names;
    names.AddName(1, "Name");
    CModuleCustomData_11 custom;
    auto data = std::make_unique<NSFile_V7::CCustomData>();
    data->WriteCustomUWORD(0x1234);
    custom.AddCustomData(1, std::move(data));
    CPerformanceHeader_11 performance;
    performance.SetPatchName(CPerformanceHeader_11::TSlot(1), "Slot");

    return {
        Reader("patch header", CPatchHeaderData_11(), CPatchHeaderData_11()),
        Reader("modules", modules, CModuleData_11()),
        Reader("cables", cables, CCableData_11()),
        Reader("parameters", params, CModuleParamData_11()),
        Reader("morphs", morphs, CMorphMapData_11()),
        Reader("knobs", knobs, CKnobMapData_11(CKnobMapData_11::kGlobalKnobMap)),
        Reader("controllers", ctrls, CCtrlMapData_11()),
        Reader("names", names, CModuleNameData_11()),
        Reader("custom data", custom, CModuleCustomData_11()),
        Reader("current notes", CCurrentVoiceData_11(), CCurrentVoiceData_11()),
        Reader("textpad", CTextpadData_11("Text"), CTextpadData_11()),
        Reader("performance header", performance, CPerformanceHeader_11()),
    };
}
} // namespace

// Reading the stream fails with the stream's overflow or "File corrupt.".
bool Refused(SReader& reader, CBitStream& stream)
{
    try
    {
        reader.read(stream);
    }
    catch (const XMStreamOverflow&)
    {
        return true;
    }
    catch (const XFileBase& e)
    {
        // Another kind of file error is not a refusal and fails the test. An exception of a
        // different type is not caught here.
        return e.fKind == XFileBase::kCorrupt;
    }
    return false;
}

// Every reader refuses every truncation of a good chunk, whether the stream
// ends inside it or its length word is also lowered to the bytes left.
TEST(TruncatedChunkTest, EveryReaderRefusesEveryTruncation)
{
    for (SReader& reader : Readers())
    {
        {
            // A reader that refused everything would pass the loop below, so the intact chunk must
            // be accepted first.
            CReadStream whole(reader.chunk);
            EXPECT_FALSE(Refused(reader, *whole)) << reader.name;
        }
        for (std::size_t size = 0; size < reader.chunk.size(); ++size)
        {
            TBytes cut(reader.chunk.begin(), reader.chunk.begin() + size);
            CReadStream stream(cut);
            // A patch header of 18 bytes cut to 10 still announces 15 body bytes while 7 are left.
            // Below 3 bytes the head itself is incomplete.
            EXPECT_TRUE(Refused(reader, *stream)) << reader.name << " cut to " << size;
            // The textpad's word is its text length: a lower word is a shorter text.
            if (size >= 3 && reader.name != "textpad")
            {
                // The word becomes the number of body bytes left, high byte first: a cut to 10
                // gives 7. From size 3 on both word bytes exist and size - 3 cannot wrap around;
                // at 3 itself the body is empty.
                cut[1] = static_cast<unsigned char>((size - 3) >> 8);
                cut[2] = static_cast<unsigned char>(size - 3);
                CReadStream shortLength(cut);
                EXPECT_TRUE(Refused(reader, *shortLength)) << reader.name << " length " << size - 3;
            }
        }
    }
}
