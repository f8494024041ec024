#pragma once

#include "Vostrane/Core/services/CClipping.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// Clipboard data of one own type that a subclass may offer in other types
// too (by converting on request). Nothing in the programs uses it.
namespace NSVostrane
{

class CDynamicClipping
{
public:
    // Copies the type (at most four characters) and the bytes; a negative
    // size or null data gives no bytes.
    CDynamicClipping(const char* type, long size, const unsigned char* data);
    virtual ~CDynamicClipping() = default;
    CDynamicClipping(const CDynamicClipping&) = delete;
    CDynamicClipping& operator=(const CDynamicClipping&) = delete;

    // The own type, or one the subclass converts to.
    bool CanType(const char* type) const;
    // For the own type a new copy of the bytes; for another type what
    // Convert gives (the base: size 0 and no bytes).
    void Get(const char* type, long* size, std::unique_ptr<u8[]>* data);

    virtual bool CanConvertToType(const char*) const { return false; }
    virtual void Convert(const char*, long*, std::unique_ptr<u8[]>*) {}

private:
    // The own type and bytes.
    CClipping fOwn;
};

} // namespace NSVostrane
