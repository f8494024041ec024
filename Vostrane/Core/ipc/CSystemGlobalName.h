#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <string>

namespace NSPlatform
{
class CSharedMemorySegment;
}

// A name registered for the user's processes while this object lives: the
// first four characters make its selector, and the registration is the
// POSIX shared memory object "/q5.<user id>.name.<selector in hex>" (mode
// 0600) holding a header (a marker, the registering process id, the marker
// again) and the name. A registration whose process is gone is stale.
namespace NSVostrane
{

class CSystemGlobalName
{
public:
    // XBase when a live process holds the name or it cannot be registered.
    explicit CSystemGlobalName(const char* name);
    ~CSystemGlobalName();
    CSystemGlobalName(const CSystemGlobalName&) = delete;
    CSystemGlobalName& operator=(const CSystemGlobalName&) = delete;

    // Whether a live process holds the name; a stale registration is removed
    // and answers false.
    static bool IsRegistered(const char* name);
    static std::string GetSystemName(const char* name);

private:
    std::string fName;
    std::unique_ptr<NSPlatform::CSharedMemorySegment> fRegistration;
};

} // namespace NSVostrane
