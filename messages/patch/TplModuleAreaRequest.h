#pragma once

#include "messages/patch/TplAreaRequest.h"

// An area request for a kind of data every module has, which also keeps the
// first dirty module the area reports: kept, not sent, since the request
// always asks for the whole area.
template <unsigned char kId> class TplModuleAreaRequest : public TplAreaRequest<kId>
{
public:
    TplModuleAreaRequest(NSFile_V7::EContext context, unsigned char moduleId)
        : TplAreaRequest<kId>(context), fModuleId(moduleId)
    {
    }

    unsigned char GetModuleId() const { return fModuleId; }

private:
    unsigned char fModuleId;
};
