#pragma once

#include "Vostrane/Core/files/CFileCreator.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CVostraneFileVersion.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// The base of the application object: the running program's file, its
// resource file (the one that is current when the object is made) and the
// version read from it. One object at a time; Get answers it. Main thread only.
namespace NSVostrane
{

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
