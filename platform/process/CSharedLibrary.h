#pragma once

#include <memory>
#include <string>

namespace NSPlatform
{

// A shared library of the file system, loaded by its absolute path (never
// searched for) and unloaded with the object.
class CSharedLibrary
{
public:
    enum class EFailure
    {
        kNotFound,  // no file at the path
        kCannotLoad // the file is no loadable library (or misses its own needs)
    };

    // The loaded library; null and the reason when it cannot be loaded.
    static std::unique_ptr<CSharedLibrary> Load(const std::string& absolutePath, EFailure* failure);
    ~CSharedLibrary();
    CSharedLibrary(const CSharedLibrary&) = delete;
    CSharedLibrary& operator=(const CSharedLibrary&) = delete;

    // The address of the exported symbol, or null when the library has none.
    void* FindSymbol(const std::string& name) const;

private:
    explicit CSharedLibrary(void* handle) : fHandle(handle) {}

    void* fHandle;
};

} // namespace NSPlatform
