#pragma once

#include "portable/File/CFileData.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFileOlder.h"
#include "portable/File/CPerformanceFile.h"

#include <memory>

// Brings a loaded data object up to a target data version, one version at a
// time. The object chooses its own step: its Convert calls the overload of
// operator() for its class, which returns the next version's object (or none
// at the end of the chain), so adding a version adds one class and one step.
// Lives for one load on the caller's stack; main thread only.
class CFileConverter
{
public:
    // Takes the object out of data (left empty) and converts it right away
    // when its version is below the target. A failed step raises XFileBase
    // kind 3 out of the constructor; version 11 raises kind 5.
    CFileConverter(std::unique_ptr<CFileData>& data, CFileData::EVersion target);
    CFileConverter(const CFileConverter&) = delete;
    CFileConverter& operator=(const CFileConverter&) = delete;

    // Steps until the target is reached or no step is left. Targets outside
    // 1..254 are never reached and do nothing. Each patch step takes the
    // records of the object held into the next version rather than copying
    // them, so after a failed step the object held is no longer the loaded
    // one.
    void Convert();

    // The version of the object held; 0 when none is held.
    CFileData::EVersion GetDataVersion() const;
    bool IsConverted() const { return fConverted; }
    CFileData::EVersion GetOriginalVersion() const { return fOriginalVersion; }
    // Hands the object to the caller; the converter is empty afterwards.
    std::unique_ptr<CFileData> GetConvertedFile() { return std::move(fData); }

    // The older instrument generation, one step each: versions 1 to 6 to the
    // next version, 7 to 11. A failed step 6 to 7 raises XFileBase kind 3
    // "Problem with converting from 2.1 to 3", step 7 to 11 kind 3 "Problem
    // during file Convertion 3.0x->3.1x"; the errors of steps 1 to 6 pass
    // through unchanged. Nothing of a failed step's object survives.
    std::unique_ptr<CFileData> operator()(const CPatchFile_1& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_2& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_3& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_4& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_5& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_6& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_7& source) const;

    // One step each: a new object of the next version, owned by the caller;
    // none for version 23.
    std::unique_ptr<CFileData> operator()(const CPatchFile_12& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_13& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_14& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_15& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_16& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_17& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_18& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_19& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_20& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_21& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_22& source) const;
    std::unique_ptr<CFileData> operator()(const CPatchFile_23& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_12& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_13& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_14& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_15& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_16& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_17& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_18& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_19& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_20& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_21& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_22& source) const;
    std::unique_ptr<CFileData> operator()(const CPerformanceFile_23& source) const;

private:
    std::unique_ptr<CFileData> fData;
    bool fConverted = false;
    CFileData::EVersion fTargetVersion;
    CFileData::EVersion fOriginalVersion;
};
