/*
 * Builds a patch and a performance with known content, turns them into record bytes and back, and
 * runs such bytes through the Format_11 stream parser. A test usually starts from a Make function,
 * gets bytes from RecordBody, and passes them with a filter to CopyPatch or CopyPerformance, whose
 * SCopy holds the result, the failure and the output. ReadRecordBody and SectionOffsets then help
 * to look at the bytes, as records or as chunk positions. The fixture's maps refer to one
 * another's modules by number, so its parts have to be changed together.
 */
#include "tests/portable/File/Format_11/Format11TestSupport.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/Format_11/CBitStreamI.h"
#include "portable/File/Format_11/CBitStreamO.h"
#include "portable/File/Format_11/CStreamParser.h"

using namespace NSFile_V11;
using NSFile_V7::CParamSpec;
using NSFile_V7::kFXArea;
using NSFile_V7::kVoiceArea;

namespace
{
// Lets the given function fill a fresh stream and reads back what it wrote. A started last byte is
// included, filled up with zero bits.
template <class TWrite> TBytes BytesOf(TWrite write)
{
    auto stream = std::make_unique<CFileByteStream>();
    write(*stream);
    // The used size follows the position, so it must be read before ResetIndex moves that back to
    // the start.
    const std::uint32_t used = stream->GetUsedBytes();
    stream->ResetIndex();
    TBytes bytes;
    for (std::uint32_t i = 0; i < used; ++i)
    {
        bytes.push_back(stream->GetUByte());
    }
    return bytes;
}

std::unique_ptr<NSFile_V7::CCustomData> Custom(std::initializer_list<unsigned char> bytes)
{
    auto data = std::make_unique<NSFile_V7::CCustomData>();
    for (const unsigned char b : bytes)
    {
        data->WriteCustomUBYTE(b);
    }
    return data;
}

// Adds the nine settings 0 to 8 and then the modules, since values can be set only for a module
// and a setting that are present. The value follows from its place: module 2, parameter 1, setting
// 4 gets 40 + 10 + 4 = 54.
void FillParams(CModuleParamData_11& params, std::initializer_list<std::pair<int, int>> modules)
{
    for (std::uint8_t s = 0; s < 9; ++s)
    {
        params.AddParamSetting(s);
    }
    for (const auto& [id, count] : modules)
    {
        params.AddModule(static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(count));
        for (std::uint8_t s = 0; s < 9; ++s)
        {
            for (int p = 0; p < count; ++p)
            {
                params.SetParamValue(static_cast<std::uint8_t>(id), s, static_cast<std::uint8_t>(p),
                                     static_cast<std::uint8_t>((id * 20 + p * 10 + s) % 128));
            }
        }
    }
}
} // namespace

// Everything here hangs together by module number: the cables, parameters, morphs, knobs,
// controllers, custom data and names use voice modules 1 to 3 and FX module 1. A new module needs
// matching entries in the other records, and a removed one must disappear from them.
CPatchFile_13 MakeFixturePatch()
{
    CPatchFile_13 patch;
    patch.fPatchHeaderData.SetVoiceCount(5);
    patch.fPatchHeaderData.SetOctaveShift(1);
    patch.fPatchHeaderData.SetCategory(static_cast<ECategory>(3));
    patch.fPatchHeaderData.SetVisibleCableColor(3, false);
    patch.fPatchHeaderData.fFocusedVariation = 2;

    auto& voice = patch.fModuleData[0];
    // The first two arguments are the type and the id. Modules 1 and 3 share type 7, while module
    // 2 is the only one of type 9 in this area.
    voice.PushBack(
        CModuleData_11::CModuleDumpItem(7, 1, 0, 1, kModuleColor0, kControlRate, {1, 40}));
    voice.PushBack(CModuleData_11::CModuleDumpItem(9, 2, 1, 2, kModuleColor0, kControlRate, {}));
    CModuleData_11::CModuleDumpItem audio(7, 3, 2, 3, kModuleColor0, kAudioRate, {5, 6});
    audio.fLocked = true;
    voice.PushBack(audio);
    patch.fModuleData[1].PushBack(
        CModuleData_11::CModuleDumpItem(12, 1, 4, 5, kModuleColor0, kControlRate, {20}));

    // Drops the default voices a new record comes with, so that only the three added below are
    // written.
    patch.fCurrentVoiceData.Clear();
    patch.fCurrentVoiceData.AddVoice(kFXArea, NSFile_V1::CVoice(60, 100, 0));
    patch.fCurrentVoiceData.AddVoice(kVoiceArea, NSFile_V1::CVoice(64, 90, 10));
    patch.fCurrentVoiceData.AddVoice(kVoiceArea, NSFile_V1::CVoice(67, 80, 20));

    using NSFile_V7::CConnector;
    // The first three cables form a loop, 1 to 2 to 3 and back to 1. The fourth joins two inputs
    // and so is written with link 0.
    patch.fCableData[0].PushBack(
        CCableSegmentSpec(CConnector(1, 0, true), CConnector(2, 1, false), kCableColor0));
    patch.fCableData[0].PushBack(
        CCableSegmentSpec(CConnector(2, 0, true), CConnector(3, 0, false), kCableColor1));
    patch.fCableData[0].PushBack(
        CCableSegmentSpec(CConnector(3, 1, true), CConnector(1, 2, false), kCableColor2));
    patch.fCableData[0].PushBack(
        CCableSegmentSpec(CConnector(1, 1, false), CConnector(3, 1, false), kCableColor6));
    // The FX module is wired to itself, so both ends of this cable name the same module.
    patch.fCableData[1].PushBack(
        CCableSegmentSpec(CConnector(1, 0, true), CConnector(1, 0, false), kCableColor0));

    // Parameter and custom data have the voice area at index 1 and the FX area at 2, unlike
    // module, cable and name data, which use 0 and 1. Index 0 gets the nine settings but no
    // modules.
    FillParams(patch.fModuleParamData[0], {});
    FillParams(patch.fModuleParamData[1], {{1, 4}, {2, 2}, {3, 4}});
    FillParams(patch.fModuleParamData[2], {{1, 3}});

    // The morph map gets the same nine settings as the parameters, before any morph refers to one
    // of them.
    for (std::uint8_t s = 0; s < 9; ++s)
    {
        patch.fMorphMapData.AddParamSetting(s);
    }
    using TGroup = CMorphMapData_11::TMorphGroup;
    // Voice parameter (1, 2) has a morph, a knob and a controller, so a change to module 1 shows
    // in all three maps.
    patch.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 1, 2), TGroup(3), -12);
    patch.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 2, 1), TGroup(0), 20);
    patch.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 3, 1), TGroup(0), 5);
    patch.fMorphMapData.AddMorph(1, CParamSpec(kVoiceArea, 1, 0), TGroup(1), 7);
    patch.fMorphMapData.AddMorph(4, CParamSpec(kFXArea, 1, 1), TGroup(7), -100);

    patch.fKnobMapData.AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 0)), TKnob(0));
    patch.fKnobMapData.AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 2)), TKnob(9));
    patch.fKnobMapData.AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 2, 1)), TKnob(10));
    patch.fKnobMapData.AddKnob(CBarbTargetSpec(CParamSpec(kFXArea, 1, 1)), TKnob(119));

    patch.fCtrlMapData.AddCtrl(CParamSpec(kFXArea, 1, 2), 21);
    patch.fCtrlMapData.AddCtrl(CParamSpec(kVoiceArea, 1, 2), 7);
    patch.fCtrlMapData.AddCtrl(CParamSpec(kVoiceArea, 2, 0), 8);

    patch.fModuleCustomData[1].AddCustomData(1, Custom({1, 1, 2}));
    patch.fModuleCustomData[1].AddCustomData(2, Custom({4}));
    patch.fModuleCustomData[2].AddCustomData(1, Custom({9, 9}));

    patch.fModuleNameData[0].AddName(1, "Osc A");
    patch.fModuleNameData[0].AddName(2, "Filter");
    // This name has exactly 16 characters, while the others are shorter.
    patch.fModuleNameData[0].AddName(3, "SixteenCharsName");
    patch.fModuleNameData[1].AddName(1, "Reverb");
    patch.fTextpadData.SetText("Notes here");
    return patch;
}

std::unique_ptr<CPerformanceFile_13> MakeFixturePerformance()
{
    auto performance = std::make_unique<CPerformanceFile_13>();
    performance->fPerformanceHeader.fFocusedSlot = CPerformanceHeader_11::TSlot(2);
    performance->fPerformanceHeader.fMasterClockRate = 133;
    performance->fPerformanceHeader.fGlobalPages = true;
    for (std::uint8_t slot = 0; slot < 4; ++slot)
    {
        CPatchFile_13 patch = MakeFixturePatch();
        // Slot s holds its module 2 as type 9 + s, so that a per-slot task
        // finds it in one slot only.
        CModuleData_11 voice(kVoiceArea);
        // The list is rebuilt item by item through a const iterator, which keeps the order and
        // changes only the type of module 2: 9 in slot 0 up to 12 in slot 3.
        for (CModuleData_11::CConstIterator it(patch.fModuleData[0]); !it.IsAtEnd(); ++it)
        {
            CModuleData_11::CModuleDumpItem item = *it;
            if (item.fId == 2)
            {
                item.fType = static_cast<std::uint8_t>(9 + slot);
            }
            voice.PushBack(item);
        }
        patch.fModuleData[0] = voice;
        performance->fPatch[slot] = patch;
        auto& header = performance->fPerformanceHeader.fSlots[slot];
        header.fPatchName = "Slot patch " + std::to_string(slot);
        header.fEnabled = slot % 2 == 0;
        header.fBank = CPerformanceHeader_11::TBank(static_cast<unsigned char>(3 + slot));
        header.fProgram = CPerformanceHeader_11::TProgram(static_cast<unsigned char>(100 + slot));
        header.fMidiChannel = slot;
        // Gives the global knobs 0, 8, 16 and 24 to parameter 1 of voice module 2, each in its own
        // slot.
        performance->fGlobalKnobMapData.AddKnob(
            CBarbTargetSpec(CBarbTargetSpec::TSlot(slot), kVoiceArea, 2, 1, kAssignParameter),
            TKnob(static_cast<unsigned short>(slot * 8)));
    }
    return performance;
}

TBytes RecordBody(const CPatchFile_13& patch)
{
    return BytesOf([&](CFileByteStream& stream) { patch.WriteMolecules(stream); });
}

TBytes RecordBody(const CPerformanceFile_13& performance)
{
    return BytesOf([&](CFileByteStream& stream) { performance.WriteMolecules(stream); });
}

// Takes bytes as RecordBody returns them. Exceptions from a malformed body pass through to the
// caller.
CPatchFile_13 ReadRecordBody(const TBytes& bytes)
{
    auto stream = std::make_unique<CFileByteStream>();
    for (const unsigned char b : bytes)
    {
        stream->PutUByte(b);
    }
    // Fixes the size at the bytes just written, then goes back to the start; the other way round,
    // the size would be taken from position 0.
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    CPatchFile_13 patch;
    patch.ReadMolecules(*stream);
    return patch;
}

// Lists the offset and tag of each chunk by following the lengths, without looking into the
// bodies.
std::vector<std::pair<std::size_t, unsigned char>> SectionOffsets(const TBytes& body)
{
    std::vector<std::pair<std::size_t, unsigned char>> offsets;
    // The walk stops when fewer than three bytes remain. A last chunk whose length runs past the
    // end is still listed, and the next position then ends the loop.
    for (std::size_t pos = 0; pos + 3 <= body.size();)
    {
        offsets.emplace_back(pos, body[pos]);
        // Skips the tag, the two length bytes and the body. The length has its high byte first:
        // 0x01 0x02 is 258, so the next chunk starts 261 bytes on.
        pos += 3 + (std::size_t(body[pos + 1]) << 8 | body[pos + 2]);
    }
    return offsets;
}

namespace
{
template <class TParse>
SCopy Copy(const TBytes& body, Format_11::CStreamFilter& filter, std::size_t outputSize,
           TParse parse)
{
    // Buffers of exactly their sizes, so that the sanitizers see any access
    // outside them.
    const TBytes input = body;
    // The fill is not zero, so bytes the parser did not write can be told from zeros it did write.
    TBytes output(outputSize, 0xEE);
    CBitStreamI in(input);
    CBitStreamO out(output);
    Format_11::CStreamParser parser(in, out, filter);
    SCopy copy;
    copy.fOk = parse(parser);
    copy.fFailure = parser.GetFailure();
    // Cuts the output to the bits written, rounded up to bytes, for example 17 bits to 3 bytes.
    // This also happens after a failed parse, so fOutput then holds what was written up to that
    // point.
    output.resize((out.GetPos() + 7) / 8);
    copy.fOutput = output;
    return copy;
}
} // namespace

SCopy CopyPatch(const TBytes& body, Format_11::CStreamFilter& filter, std::size_t outputSize)
{
    return Copy(body, filter, outputSize,
                [](Format_11::CStreamParser& p) { return p.ParsePatch(); });
}

SCopy CopyPerformance(const TBytes& body, Format_11::CStreamFilter& filter, std::size_t outputSize)
{
    return Copy(body, filter, outputSize,
                [](Format_11::CStreamParser& p) { return p.ParsePerformance(); });
}
