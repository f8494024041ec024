#pragma once

#include "Vostrane/Core/files/CFileCreator.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CVersion.h"
#include "Vostrane/Core/files/CVostraneFileVersion.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// The base of the application object: the running program's file, its
// resource file (the one that is current when the object is made) and the
// version read from it. One object at a time; Get answers it. Main thread only.
namespace NSVostrane
{

class CDirSpec;
class COpenResourceFile;

class CLowLevelApplication
{
public:
    static constexpr int kMaxNameLength = 65;

    // Borrows the current resource file as the application's own, reads the
    // version from it and takes the creator from the first four bytes of
    // "BNDL" 128 when there is one (else "????"). The name is cut to 65
    // characters.
    CLowLevelApplication(const char* name, const CFileSpec& file);
    virtual void Idle() {}
    virtual ~CLowLevelApplication();
    CLowLevelApplication(const CLowLevelApplication&) = delete;
    CLowLevelApplication& operator=(const CLowLevelApplication&) = delete;

    // The application object, or null when there is none.
    static CLowLevelApplication* Get();

    CFileSpec GetFileSpec() const;
    // The application's name, at most 65 characters.
    const char* GetName() const { return fName; }
    COpenResourceFile* GetResourceFile() const;
    s16 MacGetResourceRefNum() const;
    CVostraneFileVersion GetVersion() const;
    // The folder that holds the application's file (the program's own
    // folder, where its resource file lies); the caller owns it. XFile when
    // the folder cannot be examined.
    std::unique_ptr<CDirSpec> GetStartDirectory() const;

    // The system services asked about below are the platform layer's own
    // (NSPlatform::CSystemFeatures), so the answers describe the system level
    // it stands in for, not the Linux system under it.

    // The system version word read as CVersion(u16), which keeps the low
    // digit of the major number: this platform's 0x1044 (10.4.4) reads
    // 0.4.4, as that system's own answer did, so it compares with versions
    // made the same way. XInternalError when the platform reports none.
    static CVersion GetSystemVersion();
    // False, and `version` untouched, unless the old network stack is here
    // (attribute bit 0) and reports its version; then true and the version.
    // This platform has no such stack: always false here.
    static bool MacGetOpenTransportVersion(CVersion* version);
    // False, and `version` untouched, when the appearance services are
    // missing; else true and their version from the low word of the version
    // answer, 1.0.0 when there is no version answer. This platform: 1.1.0.
    static bool MacGetAppearanceSDKVersion(CVersion* version);

    const CFileCreator& MacGetCreator() const { return fMacCreator; }

private:
    static CLowLevelApplication* gCurrent;

    std::unique_ptr<COpenResourceFile> fResources;
    CFileSpec fFileSpec;
    CFileCreator fMacCreator{"????"};
    char fName[kMaxNameLength + 1] = {};
    CVostraneFileVersion fVersion;
};

} // namespace NSVostrane
