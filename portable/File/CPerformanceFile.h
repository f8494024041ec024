#pragma once

#include "portable/File/CFileData.h"
#include "portable/File/CFileHeader_11.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"

#include <array>

// The performance documents of data versions 11 to 23: one class per
// version, CPerformanceFile<kVersion, TPatch>, whose four slots A to D hold
// patch objects of TPatch, the patch class of the same version (of which
// only the bodies are read and written). A body is the performance header
// chunk (0x11), the bodies of the slot patches and the global knob map chunk
// (0x5f): 70 chunks in versions 11 and 12, 74 from 13 on. Every version
// derives directly from CFileData and from no other version: each holds slots
// of its own patch class, and one version must never pass for another (the
// converter's steps and the cast to the current version tell them apart by
// their exact class). Members are filled and read directly by their users.
template <CFileData::EVersion kVersion, class TPatch> class CPerformanceFile : public CFileData
{
public:
    CPerformanceFile();
    CPerformanceFile(const CPerformanceFile&) = default;
    CPerformanceFile& operator=(const CPerformanceFile&) = default;

    // Version 11 has no conversion step: raises XFileBase kind 5.
    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    // A document of another type than performance is corrupt (XFileBase
    // kind 2); a CRC word that does not match raises kind 4.
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    // The body alone, without file header and CRC.
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<TPatch, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

// One name per version. CPerformanceFile.cpp instantiates these and no
// others: a performance of any other version or patch class does not link.
using CPerformanceFile_11 = CPerformanceFile<CFileData::kVersion11, CPatchFile_11>;
using CPerformanceFile_12 = CPerformanceFile<CFileData::kVersion12, CPatchFile_12>;
using CPerformanceFile_13 = CPerformanceFile<CFileData::kVersion13, CPatchFile_13>;
using CPerformanceFile_14 = CPerformanceFile<CFileData::kVersion14, CPatchFile_14>;
using CPerformanceFile_15 = CPerformanceFile<CFileData::kVersion15, CPatchFile_15>;
using CPerformanceFile_16 = CPerformanceFile<CFileData::kVersion16, CPatchFile_16>;
using CPerformanceFile_17 = CPerformanceFile<CFileData::kVersion17, CPatchFile_17>;
using CPerformanceFile_18 = CPerformanceFile<CFileData::kVersion18, CPatchFile_18>;
using CPerformanceFile_19 = CPerformanceFile<CFileData::kVersion19, CPatchFile_19>;
using CPerformanceFile_20 = CPerformanceFile<CFileData::kVersion20, CPatchFile_20>;
using CPerformanceFile_21 = CPerformanceFile<CFileData::kVersion21, CPatchFile_21>;
using CPerformanceFile_22 = CPerformanceFile<CFileData::kVersion22, CPatchFile_22>;
using CPerformanceFile_23 = CPerformanceFile<CFileData::kVersion23, CPatchFile_23>;

// The version the rest of the editor handles.
class CPerformanceFileCurrent : public CPerformanceFile_23
{
public:
    CPerformanceFileCurrent() = default;
    explicit CPerformanceFileCurrent(const CPerformanceFile_23& other) : CPerformanceFile_23(other)
    {
    }
    // The caller guarantees a converted performance of version 23
    // (std::bad_cast otherwise).
    explicit CPerformanceFileCurrent(const CFileData& other)
        : CPerformanceFile_23(dynamic_cast<const CPerformanceFile_23&>(other))
    {
    }

    // The end of every chain: none.
    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
};
