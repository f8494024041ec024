#pragma once

#include "portable/File/CFileData.h"
#include "portable/File/CFileHeader_11.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"

#include <array>

// The performance documents of data versions 11 to 23, one class per
// version, each derived directly from CFileData. A body is the performance
// header chunk (0x11), the bodies of the slot patches A to D (whole patch
// objects of the same version, of which only the bodies are read and
// written) and the global knob map chunk (0x5f): 70 chunks in versions 11
// and 12, 74 from 13 on.

class CPerformanceFile_11 : public CFileData
{
public:
    CPerformanceFile_11();
    explicit CPerformanceFile_11(EVersion version);
    CPerformanceFile_11(const CPerformanceFile_11&) = default;
    CPerformanceFile_11& operator=(const CPerformanceFile_11&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_11, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_12 : public CFileData
{
public:
    CPerformanceFile_12();
    CPerformanceFile_12(const CPerformanceFile_12&) = default;
    CPerformanceFile_12& operator=(const CPerformanceFile_12&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_12, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_13 : public CFileData
{
public:
    CPerformanceFile_13();
    CPerformanceFile_13(const CPerformanceFile_13&) = default;
    CPerformanceFile_13& operator=(const CPerformanceFile_13&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_13, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_14 : public CFileData
{
public:
    CPerformanceFile_14();
    CPerformanceFile_14(const CPerformanceFile_14&) = default;
    CPerformanceFile_14& operator=(const CPerformanceFile_14&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_14, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_15 : public CFileData
{
public:
    CPerformanceFile_15();
    CPerformanceFile_15(const CPerformanceFile_15&) = default;
    CPerformanceFile_15& operator=(const CPerformanceFile_15&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_15, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_16 : public CFileData
{
public:
    CPerformanceFile_16();
    CPerformanceFile_16(const CPerformanceFile_16&) = default;
    CPerformanceFile_16& operator=(const CPerformanceFile_16&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_16, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_17 : public CFileData
{
public:
    CPerformanceFile_17();
    CPerformanceFile_17(const CPerformanceFile_17&) = default;
    CPerformanceFile_17& operator=(const CPerformanceFile_17&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_17, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_18 : public CFileData
{
public:
    CPerformanceFile_18();
    CPerformanceFile_18(const CPerformanceFile_18&) = default;
    CPerformanceFile_18& operator=(const CPerformanceFile_18&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_18, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_19 : public CFileData
{
public:
    CPerformanceFile_19();
    CPerformanceFile_19(const CPerformanceFile_19&) = default;
    CPerformanceFile_19& operator=(const CPerformanceFile_19&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_19, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_20 : public CFileData
{
public:
    CPerformanceFile_20();
    CPerformanceFile_20(const CPerformanceFile_20&) = default;
    CPerformanceFile_20& operator=(const CPerformanceFile_20&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_20, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_21 : public CFileData
{
public:
    CPerformanceFile_21();
    CPerformanceFile_21(const CPerformanceFile_21&) = default;
    CPerformanceFile_21& operator=(const CPerformanceFile_21&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_21, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_22 : public CFileData
{
public:
    CPerformanceFile_22();
    CPerformanceFile_22(const CPerformanceFile_22&) = default;
    CPerformanceFile_22& operator=(const CPerformanceFile_22&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_22, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

class CPerformanceFile_23 : public CFileData
{
public:
    CPerformanceFile_23();
    CPerformanceFile_23(const CPerformanceFile_23&) = default;
    CPerformanceFile_23& operator=(const CPerformanceFile_23&) = default;

    std::unique_ptr<CFileData> Convert(const CFileConverter& converter) const override;
    void Read(CFileByteStream& stream) override;
    void Write(CFileByteStream& stream) const override;
    void ReadMolecules(CFileByteStream& stream);
    void WriteMolecules(CFileByteStream& stream) const;

    CFileHeader_11 fFileHeader;
    NSFile_V11::CPerformanceHeader_11 fPerformanceHeader;
    std::array<CPatchFile_23, 4> fPatch;
    NSFile_V11::CKnobMapData_11 fGlobalKnobMapData{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
};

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
