/*
 * Loads a shared library by path and looks up symbols in it. Construction either yields a
 * connection or throws, so the lookups use fConnection without a null check. GetDLLVersion is
 * separate: it reads the file's resources and does not load the library.
 */
#include "Vostrane/Core/services/CDLLClient.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/process/CSharedLibrary.h"

namespace NSVostrane
{

CDLLClient::CDLLClient(const CFileSpec* file)
{
    NSPlatform::CSharedLibrary::EFailure failure = NSPlatform::CSharedLibrary::EFailure::kNotFound;
    fConnection = NSPlatform::CSharedLibrary::Load(file->GetSpec().Path(), &failure);
    if (fConnection)
        return;
    switch (failure)
    {
    case NSPlatform::CSharedLibrary::EFailure::kNotFound:
        throw XFileNotFound();
    case NSPlatform::CSharedLibrary::EFailure::kCannotLoad:
        throw XFailedLoadingDLL();
    }
    // Reached only for a failure value that the switch does not name.
    throw XBase();
}

CDLLClient::~CDLLClient() = default;

void* CDLLClient::FindFunction(const char* name) const
{
    // A null name is not passed to the library; it ends in XNotFound like an unknown symbol.
    void* address = name != nullptr ? fConnection->FindSymbol(name) : nullptr;
    if (address == nullptr)
        throw XNotFound();
    return address;
}

bool CDLLClient::DoesFunctionExist(const char* name) const
{
    return name != nullptr && fConnection->FindSymbol(name) != nullptr;
}

CFileVersion CDLLClient::GetDLLVersion(const CFileSpec* file)
{
    const COpenResourceFile resources(file);
    return resources.GetFileVersion();
}

} // namespace NSVostrane
