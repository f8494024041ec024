/*
 * Turns a sectioned 3.0 text into a CPatchFile_7. Both entry points load the whole text into a
 * CFileManager2 and hand it to Read, which passes it through the header and section readers in
 * turn. The get position is the state they share, and FindMarker puts it back after a miss so that
 * the next section can still be found. Index 0 of the paired data holds the voice area and index 1
 * the FX area.
 */
#include "portable/File/CFileReader_30.h"

#include "portable/File/CFileManager2.h"
#include "portable/File/CLimit.h"
#include "portable/File/CPatchFileOlder.h"
#include "portable/File/File30Readers.h"

#include <string>

namespace
{
constexpr unsigned char kMaxMorphValue = 127;
constexpr unsigned char kMaxMorphGroup = 7;
constexpr unsigned char kMaxKeyboardAssign = NSFile_V7::kKeyboardMorphAssign2;
constexpr int kOctaveShiftOffset = 2;

NSFile_V7::EContext ContextOf(bool voiceArea)
{
    return voiceArea ? NSFile_V7::kVoiceArea : NSFile_V7::kFXArea;
}
} // namespace

CFileData::EFileType CFileReader_30::GetFileType(const NSVostrane::CFileSpec&)
{
    return CFileData::kFileTypePatch;
}

std::unique_ptr<CFileData> CFileReader_30::CreateDataFile(const NSVostrane::CFileSpec& file)
{
    CFileManager2 text;
    text.Open(file);
    text.Read();
    text.Close();
    return Read(text);
}

std::unique_ptr<CFileData> CFileReader_30::CreateDataFromBytes(std::span<const unsigned char> bytes)
{
    CFileManager2 text;
    text.ReadFromBytes(bytes);
    return Read(text);
}

std::unique_ptr<CFileData> CFileReader_30::Read(CFileManager2& text)
{
    auto patch = std::make_unique<CPatchFile_7>();
    // The order follows the file: the searches run forward, so a section that lies behind the one
    // just read would be missed. An exception from a step frees the patch.
    ReadHeader(text, *patch);
    ReadModuleDump30(text, patch->fModuleData[0], NSFile_V7::kVoiceArea);
    ReadModuleDump30(text, patch->fModuleData[1], NSFile_V7::kFXArea);
    ReadCurrentNotes(text, *patch);
    ReadCableDump30(text, patch->fCableData[0], NSFile_V7::kVoiceArea);
    ReadCableDump30(text, patch->fCableData[1], NSFile_V7::kFXArea);
    ReadParameterDump30(text, patch->fModuleParamData[0], NSFile_V7::kVoiceArea);
    ReadParameterDump30(text, patch->fModuleParamData[1], NSFile_V7::kFXArea);
    ReadMorphMap(text, *patch);
    ReadKeyboardAssignment(text, *patch);
    ReadKnobDump30(text, patch->fKnobMapData);
    ReadCtrlDump30(text, patch->fCtrlMapData);
    ReadCustomDataMapDumps30(text, patch->fModuleCustomData[0], patch->fModuleCustomData[1]);
    ReadNameDump30(text, patch->fModuleNameData[0], NSFile_V7::kVoiceArea);
    ReadNameDump30(text, patch->fModuleNameData[1], NSFile_V7::kFXArea);
    ReadNotes30(text, patch->fNotePadData);
    return patch;
}

void CFileReader_30::ReadHeader(CFileManager2& text, CPatchFile_7& patch)
{
    std::string line;
    // Lines before the one with "Version" are skipped; without such a line the text is used up and
    // the numbers below read as 0.
    while (text.GetLine(line) && line.find("Version") == std::string::npos)
    {
    }
    NSFile_V7::CPatchHeaderData_7& header = patch.fPatchHeaderData;
    header.SetKBRangeMin(text.GetNumAsUByte());
    header.SetKBRangeMax(text.GetNumAsUByte());
    header.SetVelRangeMin(text.GetNumAsUByte());
    header.SetVelRangeMax(text.GetNumAsUByte());
    header.SetBendRange(text.GetNumAsUByte());
    header.SetPortamentoTime(static_cast<unsigned char>(text.GetLong()));
    header.SetPortamentoMode(CLimit::Clamp(text.GetNumAsUByte(), 1));
    header.SetVoiceCount(text.GetNumAsUByte());
    header.SetSplitterPos(static_cast<unsigned short>(text.GetLong()));
    // The stored number is two above the shift, and the subtraction is done in int: 2 gives 0 and
    // 0 gives -2.
    header.SetOctaveShift(text.GetNumAsUByte() - kOctaveShiftOffset);
    header.SetPolyVoiceRetrig(text.GetBool());
    header.SetMonoVoiceRetrig(text.GetBool());
    for (std::size_t group = 0; group < NSFile_V7::CPatchHeaderData_7::kNumberOfMorphGroups;
         ++group)
    {
        header.SetVisibleMorphGroup(group, text.GetBool());
    }
    for (std::size_t color = 0; color < NSFile_V7::CPatchHeaderData_7::kNumberOfCableColors;
         ++color)
    {
        header.SetVisibleCableColor(color, text.GetBool());
    }
}

void CFileReader_30::ReadCurrentNotes(CFileManager2& text, CPatchFile_7& patch)
{
    if (!text.FindMarker(File30::kCurrentNoteDump))
    {
        return;
    }
    NSFile_V7::CCurrentNotesData_7& notes = patch.fCurrentNotesData;
    // Cleared only once the section is found, so a patch without it keeps the notes it was
    // constructed with.
    notes.Clear();
    bool first = true;
    // IsEOF is also true for a failed text, so an unreadable number or a missing end marker ends
    // the loop.
    while (!text.IsEndMarker(File30::kCurrentNoteDump) && !text.IsEOF())
    {
        // The numbers are read in separate statements because the order in which function
        // arguments are evaluated is not fixed.
        const unsigned char note = text.GetNumAsUByte();
        const unsigned char velocity1 = text.GetNumAsUByte();
        const unsigned char velocity2 = text.GetNumAsUByte();
        // The first three numbers belong to the FX area and later ones to the voice area: 64 0 0
        // 60 100 0 gives note 64 to FX and note 60 to the voices.
        notes.AddVoice(first ? NSFile_V7::kFXArea : NSFile_V7::kVoiceArea,
                       NSFile_V1::CVoice(note, velocity1, velocity2));
        first = false;
    }
}

void CFileReader_30::ReadMorphMap(CFileManager2& text, CPatchFile_7& patch)
{
    if (!text.FindMarker(File30::kMorphMapDump))
    {
        return;
    }
    NSFile_V7::CMorphMapData_7& morphs = patch.fMorphMapData;
    for (std::size_t group = 0; group < NSFile_V7::CMorphMapData_7::kNumberOfGroups; ++group)
    {
        morphs.SetMorphValue(group, CLimit::Clamp(text.GetNumAsUByte(), kMaxMorphValue));
    }
    while (!text.IsEndMarker(File30::kMorphMapDump) && !text.IsEOF())
    {
        const NSFile_V7::EContext context = ContextOf(text.GetBool());
        const unsigned char module = ReadModuleId30(text);
        const unsigned char param = text.GetNumAsUByte();
        const unsigned char group = text.GetNumAsUByte();
        // A group above 7 is refused rather than limited, since limiting would attach the
        // parameter to a different group.
        if (group > kMaxMorphGroup)
        {
            ThrowFile30Corrupt();
        }
        // The low eight bits are kept as a signed number, so 200 becomes -56.
        const auto amount = static_cast<signed char>(text.GetLong());
        morphs.AddMorph(NSFile_V7::CParamSpec(context, module, param),
                        NSFile_V7::CMorphSpec{group, amount});
    }
}

void CFileReader_30::ReadKeyboardAssignment(CFileManager2& text, CPatchFile_7& patch)
{
    if (!text.FindMarker(File30::kKeyboardAssignment))
    {
        return;
    }
    // One number is read for each group; the end marker is left for the next forward search to
    // pass over.
    for (std::size_t group = 0; group < NSFile_V7::CMorphMapData_7::kNumberOfGroups; ++group)
    {
        const unsigned char assign = CLimit::Clamp(text.GetNumAsUByte(), kMaxKeyboardAssign);
        patch.fMorphMapData.SetKeyboardMorphAssign(
            group, static_cast<NSFile_V7::EKeyboardMorphAssign>(assign));
    }
}
