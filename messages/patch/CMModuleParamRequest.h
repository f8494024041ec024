#pragma once

#include "messages/patch/TplAreaRequest.h"

// Asks for the parameter values of every module of one area (0x4C); answered
// by the module parameter dump.
class CMModuleParamRequest final : public TplAreaRequest<0x4C>
{
public:
    // `moduleId` is the first dirty module the area reports; it is kept, not
    // sent, since the request always asks for the whole area.
    CMModuleParamRequest(NSFile_V7::EContext context, unsigned char moduleId)
        : TplAreaRequest(context), fModuleId(moduleId)
    {
    }

    unsigned char GetModuleId() const { return fModuleId; }

private:
    unsigned char fModuleId;
};
