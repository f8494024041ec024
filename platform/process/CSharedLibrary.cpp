/*
 * Loads a library into an object that owns its handle; symbols found through it must not be used
 * once the object is gone.
 */
#include "platform/process/CSharedLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace NSPlatform
{

std::unique_ptr<CSharedLibrary> CSharedLibrary::Load(const std::string& absolutePath,
                                                     EFailure* failure)
{
    struct stat info = {};
    if (absolutePath.empty() || absolutePath.front() != '/' ||
        ::stat(absolutePath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        *failure = EFailure::kNotFound;
        return nullptr;
    }
    // RTLD_NOW makes unresolved functions fail here instead of at a later call; RTLD_LOCAL keeps
    // the symbols from libraries loaded afterwards.
    void* handle = ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
    {
        *failure = EFailure::kCannotLoad;
        return nullptr;
    }
    return std::unique_ptr<CSharedLibrary>(new CSharedLibrary(handle));
}

CSharedLibrary::~CSharedLibrary()
{
    ::dlclose(fHandle);
}

void* CSharedLibrary::FindSymbol(const std::string& name) const
{
    ::dlerror();
    return ::dlsym(fHandle, name.c_str());
}

} // namespace NSPlatform
