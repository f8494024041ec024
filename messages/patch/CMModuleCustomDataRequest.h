#pragma once

#include "messages/patch/TplAreaRequest.h"

// Asks for the custom data of every module of one area (0x4F); answered by
// the module custom data dump.
class CMModuleCustomDataRequest final : public TplAreaRequest<0x4F>
{
public:
    explicit CMModuleCustomDataRequest(NSFile_V7::EContext context) : TplAreaRequest(context) {}
};
