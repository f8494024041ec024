#pragma once

#include "portable/File/CFileData.h"
#include "portable/File/NSFile_V1/CCtrlMap.h"
#include "portable/File/NSFile_V1/CHeader.h"
#include "portable/File/NSFile_V1/CKnobMap.h"
#include "portable/File/NSFile_V1/CModuleMap.h"
#include "portable/File/NSFile_V1/CMorphMap.h"
#include "portable/File/NSFile_V1/CNotePadData.h"
#include "portable/File/NSFile_V1/CVoiceMap.h"
#include "portable/File/NSFile_V7/CCableData_7.h"
#include "portable/File/NSFile_V7/CCtrlMapData_7.h"
#include "portable/File/NSFile_V7/CCurrentNotesData_7.h"
#include "portable/File/NSFile_V7/CKnobMapData_7.h"
#include "portable/File/NSFile_V7/CModuleCustomData_7.h"
#include "portable/File/NSFile_V7/CModuleData_7.h"
#include "portable/File/NSFile_V7/CModuleNameData_7.h"
#include "portable/File/NSFile_V7/CModuleParamData_7.h"
#include "portable/File/NSFile_V7/CMorphMapData_7.h"
#include "portable/File/NSFile_V7/CPatchHeaderData_7.h"

#include <array>
#include <memory>

// The patch documents of the older instrument generation, data versions 1 to
// 7: always patches, never performances. Read and Write handle the body
// alone, without file header, text lines or checksum; a malformed body is
// refused by its records ("File corrupt.", XFileBase kind 2, or the
// stream's overflow). Convert hands the object to the converter's step for
// its own class. Members are filled and read directly by their users.

// Versions 1 to 6: the version-1 records. On the stream the controller map
// comes before the knob map, although the knob map is the earlier member.
class CFile1To6Base : public CFileData
{
public:
    explicit CFile1To6Base(EVersion version) : CFileData(version, kFileTypePatch) {}
    CFile1To6Base(const CFile1To6Base&) = default;
    CFile1To6Base& operator=(const CFile1To6Base&) = default;

    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;

    NSFile_V1::CHeader fHeader;
    NSFile_V1::CModuleMap fModuleMap;
    NSFile_V1::CMorphMap fMorphMap;
    NSFile_V1::CKnobMap fKnobMap;
    NSFile_V1::CCtrlMap fCtrlMap;
    NSFile_V1::CVoiceMap fVoiceMap;
    NSFile_V1::CNotePadData fNotePadData;
};

// One class per version; Convert returns the next version's object.
template <CFileData::EVersion kVersion> class CPatchFileOlder : public CFile1To6Base
{
public:
    CPatchFileOlder() : CFile1To6Base(kVersion) {}

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

// CPatchFileOlder.cpp instantiates these six and no other.
using CPatchFile_1 = CPatchFileOlder<CFileData::kVersion1>;
using CPatchFile_2 = CPatchFileOlder<CFileData::kVersion2>;
using CPatchFile_3 = CPatchFileOlder<CFileData::kVersion3>;
using CPatchFile_4 = CPatchFileOlder<CFileData::kVersion4>;
using CPatchFile_5 = CPatchFileOlder<CFileData::kVersion5>;
using CPatchFile_6 = CPatchFileOlder<CFileData::kVersion6>;

// Version 7: the version-7 records, one per area where the content belongs
// to an area (the voice area's first). The note pad is not part of the body:
// Read and Write leave it alone; the conversion to version 11 reads it.
class CPatchFile_7 : public CFileData
{
public:
    CPatchFile_7() : CFileData(kVersion7, kFileTypePatch) {}
    CPatchFile_7(const CPatchFile_7&) = default;
    CPatchFile_7& operator=(const CPatchFile_7&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;

    NSFile_V7::CPatchHeaderData_7 fPatchHeaderData;
    std::array<NSFile_V7::CModuleData_7, 2> fModuleData{
        NSFile_V7::CModuleData_7(NSFile_V7::kVoiceArea),
        NSFile_V7::CModuleData_7(NSFile_V7::kFXArea)};
    NSFile_V7::CCurrentNotesData_7 fCurrentNotesData;
    std::array<NSFile_V7::CCableData_7, 2> fCableData{
        NSFile_V7::CCableData_7(NSFile_V7::kVoiceArea),
        NSFile_V7::CCableData_7(NSFile_V7::kFXArea)};
    std::array<NSFile_V7::CModuleParamData_7, 2> fModuleParamData{
        NSFile_V7::CModuleParamData_7(NSFile_V7::kVoiceArea),
        NSFile_V7::CModuleParamData_7(NSFile_V7::kFXArea)};
    NSFile_V7::CMorphMapData_7 fMorphMapData;
    NSFile_V7::CKnobMapData_7 fKnobMapData;
    NSFile_V7::CCtrlMapData_7 fCtrlMapData;
    std::array<NSFile_V7::CModuleCustomData_7, 2> fModuleCustomData{
        NSFile_V7::CModuleCustomData_7(NSFile_V7::kVoiceArea),
        NSFile_V7::CModuleCustomData_7(NSFile_V7::kFXArea)};
    std::array<NSFile_V7::CModuleNameData_7, 2> fModuleNameData{
        NSFile_V7::CModuleNameData_7(NSFile_V7::kVoiceArea),
        NSFile_V7::CModuleNameData_7(NSFile_V7::kFXArea)};
    NSFile_V1::CNotePadData fNotePadData;

private:
    // The body's records in stream order, each handed to visit; reading and
    // writing both walk this one list.
    template <class TSelf, class TVisitor> static void ForEachRecord(TSelf& self, TVisitor&& visit);
};
