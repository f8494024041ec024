/*
 * Reads a patch text of named sections and keys and builds one of four older patch objects from
 * it. The bytes are parsed, BuildDataObject hands the sections to scan methods, these fill the
 * reader's own maps, and Assign copies the maps into the object that the header's version text
 * chose. A read adds to the maps without clearing them, so a second document through the same
 * reader would start from the first one's values. Unknown sections are counted and skipped, while
 * failures that end the load come out as XFileBase with one message.
 */
#include "portable/File/CFileReader_Ini.h"

#include "Vostrane/Core/files/COpenFile.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "portable/File/CPatchFileOlder.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XDrovakBase.h"

#include <sstream>
#include <vector>

namespace
{
const char kCannotOpen[] = "Can't Open file";

// The version texts of the format and the data objects they choose.
std::unique_ptr<CFile1To6Base> MakeData(const std::string& versionText)
{
    // The whole text must match, capitals included: "Patch" stands in the first one and "patch" in
    // the others. The numbers do not run alongside the classes, as 1.10 gives CPatchFile_2 and
    // 2.00 gives CPatchFile_5.
    if (versionText == "Zarn Velorix Patch 1")
    {
        return std::make_unique<CPatchFile_1>();
    }
    if (versionText == "Zarn Velorix patch 1.10")
    {
        return std::make_unique<CPatchFile_2>();
    }
    if (versionText == "Zarn Velorix patch 2.00")
    {
        return std::make_unique<CPatchFile_5>();
    }
    if (versionText == "Zarn Velorix patch 2.10")
    {
        return std::make_unique<CPatchFile_6>();
    }
    return nullptr;
}

// Places (voices, knobs, controllers, morphs, colours, groups, modules and
// their parameters and inputs) are the low eight bits of their numbers.
std::size_t Place(std::int32_t number)
{
    // 260 becomes place 4 and -1 becomes place 255, so the result stays within 0 to 255.
    return static_cast<unsigned char>(number);
}

unsigned char Byte(std::int32_t number, int shift)
{
    return static_cast<unsigned char>(number >> shift);
}
} // namespace

CFileReader_Ini::CFileReader_Ini()
    : fKeys{{"Type", kKeyType},
            {"Name", kKeyName},
            {"Col", kKeyCol},
            {"Row", kKeyRow},
            {"BP", kKeyBP},
            {"P", kKeyP},
            {"Im", kKeyIm},
            {"Ih", kKeyIh},
            {"Ic", kKeyIc},
            {"M", kKeyM},
            {"G", kKeyG},
            {"D", kKeyD},
            {"Count", kKeyCount},
            {"L", kKeyL},
            {"Version", kKeyVersion},
            {"Info", kKeyInfo},
            {"VelRangeMin", kKeyVelRangeMin},
            {"VelRangeMax", kKeyVelRangeMax},
            {"KbRangeMin", kKeyKbRangeMin},
            {"KbRangeMax", kKeyKbRangeMax},
            {"BendRange", kKeyBendRange},
            {"PMMode", kKeyPMMode},
            {"PMTime", kKeyPMTime},
            {"Voices", kKeyVoices},
            {"Cable", kKeyCable},
            {"Morph", kKeyMorph},
            {"Sustain", kKeySustain},
            {"OctShift", kKeyOctShift},
            {"Retrig", kKeyRetrig}},
      fSections{{"Header", kSectionHeader},
                {"Voices", kSectionVoices},
                {"Module ", kSectionModule},
                {"Notes", kSectionNotes},
                {"Controllers", kSectionControllers},
                {"Knobs", kSectionKnobs},
                {"Morphs", kSectionMorphs}}
{
}

CFileReader_Ini::EKey CFileReader_Ini::GetKey(const std::string& strippedName) const
{
    // An unknown name is an ordinary result and not an error, so that the scan methods can decide
    // whether to count it or pass it over.
    const auto found = fKeys.find(strippedName);
    return found == fKeys.end() ? kKeyOther : found->second;
}

CFileReader_Ini::ESection CFileReader_Ini::GetSection(const std::string& strippedName) const
{
    // The "Module " entry ends in a blank, so the stripped name has to keep the blank in front of
    // the module number to be found.
    const auto found = fSections.find(strippedName);
    return found == fSections.end() ? kSectionOther : found->second;
}

CFileData::EFileType CFileReader_Ini::GetFileType(const NSVostrane::CFileSpec&)
{
    return CFileData::kFileTypePatch;
}

std::unique_ptr<CFileData> CFileReader_Ini::CreateDataFile(const NSVostrane::CFileSpec& file)
{
    std::vector<unsigned char> bytes;
    try
    {
        NSVostrane::COpenFile opened(&file);
        const NSVostrane::TMediaPos size = opened.GetSize();
        // Zero and negative sizes are turned away first, because a negative size would become a
        // huge number in the cast.
        if (size <= 0 || static_cast<std::size_t>(size) > kMaxFileSize)
        {
            throw XFileBase(XFileBase::kCannotUse, kCannotOpen);
        }
        bytes.resize(static_cast<std::size_t>(size));
        opened.Read(size, bytes.data());
    }
    catch (const NSVostrane::XBase&)
    {
        throw XFileBase(XFileBase::kCannotUse, kCannotOpen);
    }
    return CreateDataFromBytes(bytes);
}

std::unique_ptr<CFileData>
CFileReader_Ini::CreateDataFromBytes(std::span<const unsigned char> bytes)
{
    // Errors of both exception families leave as the same XFileBase; exceptions of other types
    // pass through unchanged.
    try
    {
        return Read(bytes);
    }
    catch (const XDrovakBase&)
    {
        throw XFileBase(XFileBase::kCannotUse, kCannotOpen);
    }
    catch (const NSVostrane::XBase&)
    {
        throw XFileBase(XFileBase::kCannotUse, kCannotOpen);
    }
}

std::unique_ptr<CFileData> CFileReader_Ini::Read(std::span<const unsigned char> bytes)
{
    if (bytes.empty() || bytes.size() > kMaxFileSize)
    {
        throw XFileBase(XFileBase::kCannotUse, kCannotOpen);
    }
    std::stringstream text(std::string(bytes.begin(), bytes.end()),
                           std::ios::in | std::ios::out | std::ios::binary);
    const CParserIniFormat parser(text);
    // The sections are scanned before the version is known, which works because the same maps
    // serve the four data classes.
    BuildDataObject(parser);

    std::string versionText;
    // The first key named exactly "Version" decides. Without one no data class is found and the
    // load is refused.
    for (CParserIniFormat::CKeyIterator it(parser, "Header"); !it.IsAtEnd(); ++it)
    {
        if (it.GetKeyName() == "Version")
        {
            versionText = it.GetText();
            break;
        }
    }
    std::unique_ptr<CFile1To6Base> data = MakeData(versionText);
    if (data == nullptr)
    {
        throw XFileBase(XFileBase::kCannotUse, kCannotOpen);
    }
    // The conversions rebuild the morph map from the parameters' morphs, so
    // the morphs read must stand on the parameters, however many entries
    // were not taken.
    fModuleMap.SyncWithMorphMap(fMorphMap);
    // Works on the base class that the four data classes share. It has to follow the sync, or the
    // object would get the morphs as they were read.
    Assign(*this, data.get());
    return data;
}

void CFileReader_Ini::BuildDataObject(const CParserIniFormat& parser)
{
    for (CParserIniFormat::CSectionIterator section(parser); !section.IsAtEnd(); ++section)
    {
        CParserIniFormat::CKeyIterator it(section);
        switch (GetSection(section.GetStrippedSectionName()))
        {
        case kSectionHeader:
            ScanHeaderSection(it);
            break;
        case kSectionVoices:
            ScanVoicesSection(it);
            break;
        case kSectionModule:
            // The section's number picks the module by its low eight bits, so 260 fills module 4.
            ScanModuleSection(static_cast<unsigned char>(section.GetSectionValue()), it);
            break;
        case kSectionNotes:
            ScanNotesSection(it);
            break;
        case kSectionControllers:
            ScanControlSection(it);
            break;
        case kSectionKnobs:
            ScanKnobSection(it);
            break;
        case kSectionMorphs:
            ScanMorphSection(it);
            break;
        case kSectionOther:
            ++fErrorCount;
            break;
        }
    }
}

void CFileReader_Ini::ScanHeaderSection(CParserIniFormat::CKeyIterator& it)
{
    for (; !it.IsAtEnd(); ++it)
    {
        const std::int32_t value = it.GetValue();
        switch (GetKey(it.GetStrippedKeyName()))
        {
        case kKeyName:
            fHeader.SetName(it.GetText());
            break;
        case kKeyVersion:
            fHeader.SetVersion(it.GetText());
            break;
        case kKeyInfo:
            fHeader.SetInfo(it.GetText());
            break;
        case kKeyVelRangeMin:
            fHeader.SetVelRangeMin(value);
            break;
        case kKeyVelRangeMax:
            fHeader.SetVelRangeMax(value);
            break;
        case kKeyKbRangeMin:
            fHeader.SetKeybRangeMin(value);
            break;
        case kKeyKbRangeMax:
            fHeader.SetKeybRangeMax(value);
            break;
        case kKeyBendRange:
            fHeader.SetBendRange(value);
            break;
        case kKeyPMMode:
            fHeader.SetPortamentoMode(value);
            break;
        case kKeyPMTime:
            fHeader.SetPortamentoTime(value);
            break;
        case kKeyVoices:
            fHeader.SetRequestedVoices(value);
            break;
        case kKeyCable:
            // The key's number picks the cable colour and its value is a flag: number 2 with value
            // 0 hides colour 2, and a value other than 0 shows it.
            fHeader.SetCableVisible(Place(it.GetKeyNumber()), value != 0);
            break;
        case kKeyMorph:
            fHeader.SetMorphVisible(Place(it.GetKeyNumber()), value != 0);
            break;
        case kKeySustain:
            // The sustain value 0 stands for pedal mode 1, any other for
            // pedal mode 0.
            fHeader.SetPedalMode(value == 0 ? NSFile_V1::kPedalMode1 : NSFile_V1::kPedalMode0);
            break;
        case kKeyOctShift:
            // Stored two above the shift: 2 means no shift and 0 means -2.
            fHeader.SetOctaveShift(value - 2);
            break;
        case kKeyRetrig:
            fHeader.SetRetrigMode(value != 0);
            break;
        // These names are known but have no meaning in the header. With no default branch, a
        // compiler can warn when a new EKey value is not handled.
        case kKeyType:
        case kKeyCol:
        case kKeyRow:
        case kKeyBP:
        case kKeyP:
        case kKeyIm:
        case kKeyIh:
        case kKeyIc:
        case kKeyM:
        case kKeyG:
        case kKeyD:
        case kKeyCount:
        case kKeyL:
        case kKeyOther:
            ++fErrorCount;
            break;
        }
    }
}

void CFileReader_Ini::ScanVoicesSection(CParserIniFormat::CKeyIterator& it)
{
    for (; !it.IsAtEnd(); ++it)
    {
        // Without a number there is no telling which voice is meant, so the key is counted and
        // dropped.
        if (!it.HasKeyNumber())
        {
            ++fErrorCount;
            continue;
        }
        const std::int32_t value = it.GetValue();
        // One number packs three bytes, lowest first: 25660 is 100 * 256 + 60, which gives
        // CVoice(60, 100, 0).
        fVoiceMap.SetVoice(Place(it.GetKeyNumber()),
                           NSFile_V1::CVoice(Byte(value, 0), Byte(value, 8), Byte(value, 16)));
    }
}

void CFileReader_Ini::ScanModuleSection(unsigned char place, CParserIniFormat::CKeyIterator& it)
{
    NSFile_V1::CModule& module = fModuleMap.GetModule(place);
    for (; !it.IsAtEnd(); ++it)
    {
        const std::int32_t value = it.GetValue();
        // Also worked out for keys without a number, so it may be used only behind a test of
        // numbered.
        const std::size_t n = Place(it.GetKeyNumber());
        const bool numbered = it.HasKeyNumber();
        switch (GetKey(it.GetStrippedKeyName()))
        {
        case kKeyType:
            module.SetType(value);
            break;
        case kKeyCol:
            module.SetColumn(value);
            break;
        case kKeyRow:
            module.SetRow(value);
            break;
        case kKeyName:
            module.SetName(it.GetText());
            break;
        // Unlike P and the input keys, a BP without a number is passed over without being counted.
        case kKeyBP:
            if (numbered)
            {
                module.SetBitParamValue(n, value);
            }
            break;
        case kKeyP:
            if (numbered)
            {
                module.SetParamValue(n, value);
            }
            else
            {
                ++fErrorCount;
            }
            break;
        // An input is spread over three keys with the same number: Im, Ih and Ic set its module,
        // hole and colour independently.
        case kKeyIm:
            if (numbered)
            {
                module.SetInputModule(n, value);
            }
            else
            {
                ++fErrorCount;
            }
            break;
        case kKeyIh:
            if (numbered)
            {
                module.SetInputHole(n, value);
            }
            else
            {
                ++fErrorCount;
            }
            break;
        case kKeyIc:
            if (numbered)
            {
                module.SetInputColor(n, value);
            }
            else
            {
                ++fErrorCount;
            }
            break;
        case kKeyM:
        case kKeyG:
        case kKeyD:
        case kKeyCount:
        case kKeyL:
        case kKeyVersion:
        case kKeyInfo:
        case kKeyVelRangeMin:
        case kKeyVelRangeMax:
        case kKeyKbRangeMin:
        case kKeyKbRangeMax:
        case kKeyBendRange:
        case kKeyPMMode:
        case kKeyPMTime:
        case kKeyVoices:
        case kKeyCable:
        case kKeyMorph:
        case kKeySustain:
        case kKeyOctShift:
        case kKeyRetrig:
        case kKeyOther:
            ++fErrorCount;
            break;
        }
    }
}

// Lines are added in the order they stand, and Count is accepted but its value is not used.
void CFileReader_Ini::ScanNotesSection(CParserIniFormat::CKeyIterator& it)
{
    for (; !it.IsAtEnd(); ++it)
    {
        const EKey key = GetKey(it.GetStrippedKeyName());
        if (key == kKeyL)
        {
            fNotePadData.AddLine(it.GetText());
        }
        else if (key != kKeyCount)
        {
            ++fErrorCount;
        }
    }
}

// P and M keys with the same number fill the two halves of one entry, in either order. Other keys
// are passed over and not counted, unlike in the header and module sections.
void CFileReader_Ini::ScanControlSection(CParserIniFormat::CKeyIterator& it)
{
    for (; !it.IsAtEnd(); ++it)
    {
        const std::size_t n = Place(it.GetKeyNumber());
        const EKey key = GetKey(it.GetStrippedKeyName());
        if (key == kKeyP)
        {
            fCtrlMap.SetParam(n, it.GetValue());
        }
        else if (key == kKeyM)
        {
            fCtrlMap.SetModule(n, it.GetValue());
        }
    }
}

// Works like ScanControlSection, with the number picking a knob: number 3 with P 7 and M 5 ties
// knob 3 to parameter 7 of module 5.
void CFileReader_Ini::ScanKnobSection(CParserIniFormat::CKeyIterator& it)
{
    for (; !it.IsAtEnd(); ++it)
    {
        const std::size_t n = Place(it.GetKeyNumber());
        const EKey key = GetKey(it.GetStrippedKeyName());
        if (key == kKeyP)
        {
            fKnobMap.SetParam(n, it.GetValue());
        }
        else if (key == kKeyM)
        {
            fKnobMap.SetModule(n, it.GetValue());
        }
    }
}

// One morph is spread over four keys that share a number, so an entry is complete only after the
// last of them. Read brings the map in line with the parameters afterwards.
void CFileReader_Ini::ScanMorphSection(CParserIniFormat::CKeyIterator& it)
{
    for (; !it.IsAtEnd(); ++it)
    {
        const std::size_t n = Place(it.GetKeyNumber());
        const std::int32_t value = it.GetValue();
        const EKey key = GetKey(it.GetStrippedKeyName());
        if (key == kKeyP)
        {
            fMorphMap.SetParam(n, value);
        }
        else if (key == kKeyM)
        {
            fMorphMap.SetModule(n, value);
        }
        else if (key == kKeyG)
        {
            fMorphMap.SetGroup(n, value);
        }
        else if (key == kKeyD)
        {
            fMorphMap.SetDelta(n, value);
        }
    }
}

// data must not be null, which Read has checked. A further map filled by a scan method has to be
// copied here too, or its content stays behind in the reader. The error count is not handed over.
void Assign(const CFileReader_Ini& reader, CFile1To6Base* data)
{
    data->fHeader = reader.fHeader;
    data->fModuleMap = reader.fModuleMap;
    data->fMorphMap = reader.fMorphMap;
    data->fKnobMap = reader.fKnobMap;
    data->fCtrlMap = reader.fCtrlMap;
    data->fVoiceMap = reader.fVoiceMap;
    data->fNotePadData = reader.fNotePadData;
}
