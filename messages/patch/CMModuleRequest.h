#pragma once

#include "messages/patch/TplAreaRequest.h"

// Asks for the module list of one area (0x4B); answered by the module dump.
class CMModuleRequest final : public TplAreaRequest<0x4B>
{
public:
    explicit CMModuleRequest(NSFile_V7::EContext context) : TplAreaRequest(context) {}
};
