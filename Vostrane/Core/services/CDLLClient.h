#pragma once

#include "Vostrane/Core/files/CFileVersion.h"

#include <memory>

namespace NSPlatform
{
class CSharedLibrary;
}

// A client of a local shared library: the library named by the file spec
// is loaded (by its path, never searched for) for the client's life.
// Nothing in the programs uses it. Main thread only.
namespace NSVostrane
{

class CFileSpec;

class CDLLClient
{
public:
    // XFileNotFound when there is no such file, XFailedLoadingDLL when it
    // cannot be loaded.
    explicit CDLLClient(const CFileSpec* file);
    ~CDLLClient();
    CDLLClient(const CDLLClient&) = delete;
    CDLLClient& operator=(const CDLLClient&) = delete;

    // The exported symbol's address; XNotFound when the library has none.
    void* FindFunction(const char* name) const;
    bool DoesFunctionExist(const char* name) const;
    // The file version from the library's resources (see COpenResourceFile).
    static CFileVersion GetDLLVersion(const CFileSpec* file);

private:
    std::unique_ptr<NSPlatform::CSharedLibrary> fConnection;
};

} // namespace NSVostrane
