#pragma once

#include "portable/File/CFileReader.h"
#include "portable/File/CParserIniFormat.h"
#include "portable/File/NSFile_V1/CCtrlMap.h"
#include "portable/File/NSFile_V1/CHeader.h"
#include "portable/File/NSFile_V1/CKnobMap.h"
#include "portable/File/NSFile_V1/CModuleMap.h"
#include "portable/File/NSFile_V1/CMorphMap.h"
#include "portable/File/NSFile_V1/CNotePadData.h"
#include "portable/File/NSFile_V1/CVoiceMap.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>

class CFile1To6Base;

// The first patch format of the older instrument generation: an ini text of
// at most 20,000 bytes, of data versions 1, 2, 5 and 6, chosen by the entry
// "Version" of the section "Header". The sections' entries are collected in
// the reader's own records, which are then copied into the new data object,
// the morphs of the morph map put onto the modules' parameters. Entries and
// sections the reader does not take are counted. Every failure is XFileBase
// kind 1 "Can't Open file"; the records keep what was read up to it. A
// reader reads one file: a second read adds to the records and the count.
class CFileReader_Ini : public CFileReader
{
public:
    static constexpr std::size_t kMaxFileSize = 20000;

    enum ESection : std::int32_t
    {
        kSectionHeader = 0,
        kSectionVoices = 1,
        kSectionModule = 2,
        kSectionNotes = 3,
        kSectionControllers = 4,
        kSectionKnobs = 5,
        kSectionMorphs = 6,
        kSectionOther = 7
    };

    enum EKey : std::int32_t
    {
        kKeyType = 0,
        kKeyName = 1,
        kKeyCol = 2,
        kKeyRow = 3,
        kKeyBP = 4,
        kKeyP = 5,
        kKeyIm = 6,
        kKeyIh = 7,
        kKeyIc = 8,
        kKeyM = 9,
        kKeyG = 10,
        kKeyD = 11,
        kKeyCount = 12,
        kKeyL = 13,
        kKeyVersion = 14,
        kKeyInfo = 15,
        kKeyVelRangeMin = 16,
        kKeyVelRangeMax = 17,
        kKeyKbRangeMin = 18,
        kKeyKbRangeMax = 19,
        kKeyBendRange = 20,
        kKeyPMMode = 21,
        kKeyPMTime = 22,
        kKeyVoices = 23,
        kKeyCable = 24,
        kKeyMorph = 25,
        kKeySustain = 26,
        kKeyOctShift = 27,
        kKeyRetrig = 28,
        kKeyOther = 29
    };

    CFileReader_Ini();

    std::unique_ptr<CFileData> CreateDataFile(const NSVostrane::CFileSpec& file) override;
    // The same from the bytes of a whole file.
    std::unique_ptr<CFileData> CreateDataFromBytes(std::span<const unsigned char> bytes);
    CFileData::EFileType GetFileType(const NSVostrane::CFileSpec& file) override;

    // Looked up by the name with its digits removed.
    EKey GetKey(const std::string& strippedName) const;
    ESection GetSection(const std::string& strippedName) const;
    std::uint32_t GetErrorCount() const { return fErrorCount; }

    // Every section, in the parser's name order, into the records.
    void BuildDataObject(const CParserIniFormat& parser);
    void ScanHeaderSection(CParserIniFormat::CKeyIterator& it);
    void ScanVoicesSection(CParserIniFormat::CKeyIterator& it);
    void ScanModuleSection(unsigned char place, CParserIniFormat::CKeyIterator& it);
    void ScanNotesSection(CParserIniFormat::CKeyIterator& it);
    void ScanControlSection(CParserIniFormat::CKeyIterator& it);
    void ScanKnobSection(CParserIniFormat::CKeyIterator& it);
    void ScanMorphSection(CParserIniFormat::CKeyIterator& it);

    // Copies the records into the object; its version and type stay.
    friend void Assign(const CFileReader_Ini& reader, CFile1To6Base* data);

private:
    std::unique_ptr<CFileData> Read(std::span<const unsigned char> bytes);

    NSFile_V1::CHeader fHeader;
    NSFile_V1::CModuleMap fModuleMap;
    NSFile_V1::CMorphMap fMorphMap;
    NSFile_V1::CKnobMap fKnobMap;
    NSFile_V1::CCtrlMap fCtrlMap;
    NSFile_V1::CVoiceMap fVoiceMap;
    NSFile_V1::CNotePadData fNotePadData;
    std::uint32_t fErrorCount = 0;
    std::map<std::string, EKey> fKeys;
    std::map<std::string, ESection> fSections;
};

void Assign(const CFileReader_Ini& reader, CFile1To6Base* data);
