#pragma once

#include "messages/patch/TplAreaRequest.h"

// Asks for the names of every module of one area (0x4E); answered by the
// module name dump.
class CMModuleNameRequest final : public TplAreaRequest<0x4E>
{
public:
    // `moduleId` is the first dirty module the area reports; it is kept, not
    // sent, since the request always asks for the whole area.
    CMModuleNameRequest(NSFile_V7::EContext context, unsigned char moduleId)
        : TplAreaRequest(context), fModuleId(moduleId)
    {
    }

    unsigned char GetModuleId() const { return fModuleId; }

private:
    unsigned char fModuleId;
};
