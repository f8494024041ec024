#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <vector>

// Keeps every string resource loaded so far, in load order, and answers texts
// by resource type, id and entry. A resource is read once, the first time one
// of its entries is asked for, and stays until Flush. The application makes
// gStringMgr at start and destroys it at its end. Main thread only.
namespace NSVostrane
{

class CStringResource;

class CStringManager
{
public:
    static std::unique_ptr<CStringManager> gStringMgr;

    CStringManager();
    ~CStringManager();
    CStringManager(const CStringManager&) = delete;
    CStringManager& operator=(const CStringManager&) = delete;

    // The entry's text, at most size characters and a terminator (the buffer
    // holds size + 1 bytes). A resource that cannot be read passes its
    // failure on (XNotFound when missing) and is tried again next time.
    void GetString(const char* type, s16 id, u16 entry, char* buffer, s32 size);
    // The first loaded resource of that type (without case) and id, or null.
    CStringResource* FindStringResource(const char* type, s16 id) const;
    // Loads the resource and keeps it; nothing is kept when that fails.
    CStringResource* LoadResource(const char* type, s16 id);
    void Flush();
    // Whether the application's resource file holds the resource.
    bool DoesExist(const char* type, s16 id);

private:
    std::vector<std::unique_ptr<CStringResource>> fResources;
};

} // namespace NSVostrane
