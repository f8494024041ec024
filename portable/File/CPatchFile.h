#pragma once

#include "portable/File/CFileData.h"
#include "portable/File/CFileHeader_11.h"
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
#include "portable/File/NSFile_V11/CTextpadData_11.h"

#include <array>
#include <tuple>

// The patch documents of data versions 11 to 23, one class per version, in
// two layouts: versions 11 and 12 have no custom data of the patch settings
// (17 chunks); from 13 on a body has 18 chunks and reading checks the custom
// data contexts. CPatchFile<kLayoutVersion> is the class of a layout's first
// version. CPatchFile_12 derives from CPatchFile_11, CPatchFile_13 from
// CFileData, and every later version from the one before it: the converter's
// double dispatch and CPatchFile_13::operator= rely on that. Members are
// filled and read directly by their users; array elements follow the
// contexts given (voice area, FX area; patch settings first where there are
// three).
template <CFileData::EVersion kLayoutVersion> class CPatchFile : public CFileData
{
public:
    // The contexts of the custom data chunks, in body order.
    static constexpr auto kCustomDataContexts = []
    {
        if constexpr (kLayoutVersion < kVersion13)
        {
            return std::array{NSFile_V7::kVoiceArea, NSFile_V7::kFXArea};
        }
        else
        {
            return std::array{NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea, NSFile_V7::kFXArea};
        }
    }();

    CPatchFile() : CPatchFile(kLayoutVersion) {}
    explicit CPatchFile(EVersion version);
    CPatchFile(const CPatchFile&) = default;
    // Copies everything: version, type, converted flag, both header fields
    // and every record. The performance classes fill their slots with it.
    CPatchFile& operator=(const CPatchFile&) = default;

    // Version 11 has no conversion step: raises XFileBase kind 5.
    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    // The chunks of the body alone, without file header and CRC; from
    // version 13 on, reading refuses a custom data chunk whose context is not
    // the one of its place (XFileBase kind 2).
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPatchHeaderData_11 fPatchHeaderData;
    std::array<NSFile_V11::CModuleData_11, 2> fModuleData{
        NSFile_V11::CModuleData_11(NSFile_V7::kVoiceArea),
        NSFile_V11::CModuleData_11(NSFile_V7::kFXArea)};
    NSFile_V11::CCurrentVoiceData_11 fCurrentVoiceData;
    std::array<NSFile_V11::CCableData_11, 2> fCableData{
        NSFile_V11::CCableData_11(NSFile_V7::kVoiceArea),
        NSFile_V11::CCableData_11(NSFile_V7::kFXArea)};
    std::array<NSFile_V11::CModuleParamData_11, 3> fModuleParamData{
        NSFile_V11::CModuleParamData_11(NSFile_V7::kPatchSettings),
        NSFile_V11::CModuleParamData_11(NSFile_V7::kVoiceArea),
        NSFile_V11::CModuleParamData_11(NSFile_V7::kFXArea)};
    NSFile_V11::CMorphMapData_11 fMorphMapData;
    NSFile_V11::CKnobMapData_11 fKnobMapData{NSFile_V11::CKnobMapData_11::kPatchKnobMap};
    NSFile_V11::CCtrlMapData_11 fCtrlMapData;
    std::array<NSFile_V11::CModuleCustomData_11, kCustomDataContexts.size()> fModuleCustomData =
        std::apply([](auto... context)
                   { return std::array{NSFile_V11::CModuleCustomData_11(context)...}; },
                   kCustomDataContexts);
    std::array<NSFile_V11::CModuleNameData_11, 2> fModuleNameData{
        NSFile_V11::CModuleNameData_11(NSFile_V7::kVoiceArea),
        NSFile_V11::CModuleNameData_11(NSFile_V7::kFXArea)};
    NSFile_V11::CTextpadData_11 fTextpadData;

private:
    // The body's chunks in file order, each handed to visit, a custom data
    // chunk together with its place's context. Reading and writing both walk
    // this one list, so that their orders cannot drift apart.
    template <class TSelf, class TVisitor> static void ForEachChunk(TSelf& self, TVisitor&& visit);
};

// CPatchFile.cpp instantiates the two layouts and no other.
using CPatchFile_11 = CPatchFile<CFileData::kVersion11>;

class CPatchFile_12 : public CPatchFile_11
{
public:
    CPatchFile_12() : CPatchFile_11(kVersion12) {}
    CPatchFile_12(const CPatchFile_12&) = default;
    CPatchFile_12& operator=(const CPatchFile_12&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

using CPatchFile_13 = CPatchFile<CFileData::kVersion13>;

class CPatchFile_14 : public CPatchFile_13
{
public:
    CPatchFile_14() : CPatchFile_13(kVersion14) {}
    explicit CPatchFile_14(EVersion version) : CPatchFile_13(version) {}
    CPatchFile_14(const CPatchFile_14&) = default;
    CPatchFile_14& operator=(const CPatchFile_14&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

class CPatchFile_15 : public CPatchFile_14
{
public:
    CPatchFile_15() : CPatchFile_14(kVersion15) {}
    explicit CPatchFile_15(EVersion version) : CPatchFile_14(version) {}
    CPatchFile_15(const CPatchFile_15&) = default;
    CPatchFile_15& operator=(const CPatchFile_15&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

class CPatchFile_16 : public CPatchFile_15
{
public:
    CPatchFile_16() : CPatchFile_15(kVersion16) {}
    explicit CPatchFile_16(EVersion version) : CPatchFile_15(version) {}
    CPatchFile_16(const CPatchFile_16&) = default;
    CPatchFile_16& operator=(const CPatchFile_16&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

class CPatchFile_17 : public CPatchFile_16
{
public:
    CPatchFile_17() : CPatchFile_16(kVersion17) {}
    explicit CPatchFile_17(EVersion version) : CPatchFile_16(version) {}
    CPatchFile_17(const CPatchFile_17&) = default;
    CPatchFile_17& operator=(const CPatchFile_17&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

class CPatchFile_18 : public CPatchFile_17
{
public:
    CPatchFile_18() : CPatchFile_17(kVersion18) {}
    explicit CPatchFile_18(EVersion version) : CPatchFile_17(version) {}
    CPatchFile_18(const CPatchFile_18&) = default;
    CPatchFile_18& operator=(const CPatchFile_18&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

class CPatchFile_19 : public CPatchFile_18
{
public:
    CPatchFile_19() : CPatchFile_18(kVersion19) {}
    explicit CPatchFile_19(EVersion version) : CPatchFile_18(version) {}
    CPatchFile_19(const CPatchFile_19&) = default;
    CPatchFile_19& operator=(const CPatchFile_19&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

class CPatchFile_20 : public CPatchFile_19
{
public:
    CPatchFile_20() : CPatchFile_19(kVersion20) {}
    explicit CPatchFile_20(EVersion version) : CPatchFile_19(version) {}
    CPatchFile_20(const CPatchFile_20&) = default;
    CPatchFile_20& operator=(const CPatchFile_20&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

class CPatchFile_21 : public CPatchFile_20
{
public:
    CPatchFile_21() : CPatchFile_20(kVersion21) {}
    explicit CPatchFile_21(EVersion version) : CPatchFile_20(version) {}
    CPatchFile_21(const CPatchFile_21&) = default;
    CPatchFile_21& operator=(const CPatchFile_21&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

class CPatchFile_22 : public CPatchFile_21
{
public:
    CPatchFile_22() : CPatchFile_21(kVersion22) {}
    explicit CPatchFile_22(EVersion version) : CPatchFile_21(version) {}
    CPatchFile_22(const CPatchFile_22&) = default;
    CPatchFile_22& operator=(const CPatchFile_22&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

class CPatchFile_23 : public CPatchFile_22
{
public:
    CPatchFile_23() : CPatchFile_22(kVersion23) {}
    explicit CPatchFile_23(EVersion version) : CPatchFile_22(version) {}
    CPatchFile_23(const CPatchFile_23&) = default;
    CPatchFile_23& operator=(const CPatchFile_23&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};

// The version the rest of the editor handles.
class CPatchFileCurrent : public CPatchFile_23
{
public:
    CPatchFileCurrent() = default;
    explicit CPatchFileCurrent(const CPatchFile_23& other) : CPatchFile_23(other) {}
    // The caller guarantees a converted patch of version 23 (std::bad_cast
    // otherwise).
    explicit CPatchFileCurrent(const CFileData& other)
        : CPatchFile_23(dynamic_cast<const CPatchFile_23&>(other))
    {
    }

    // The end of every chain: none.
    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};
