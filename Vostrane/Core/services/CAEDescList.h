#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/files/SFileSpec.h"
#include "platform/process/SAppleEvent.h"

#include <vector>

// A view of a request's list of descriptors; it does not own the list, which
// must outlive it. Main thread only.
namespace NSVostrane
{

class CAEDescList
{
public:
    // The second argument is not stored (kept for the callers' form).
    CAEDescList(const std::vector<NSPlatform::SAEDesc>* list, bool);

    // The number of items; a list longer than 65535 items counts 65535.
    u16 Count() const;
    // The item at the index (0-based) as a file location; true. XBase
    // past the end or for an item of another type, XBadFormat for a packed
    // location that does not read back whole.
    bool GetIndexAsFileSpec(u16 index, NSPlatform::SFileSpec& out) const;

private:
    const std::vector<NSPlatform::SAEDesc>* fList;
};

} // namespace NSVostrane
