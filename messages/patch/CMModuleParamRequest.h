#pragma once

#include "messages/patch/TplModuleAreaRequest.h"

// Asks for the parameter values of every module of one area (0x4C); answered
// by the module parameter dump.
class CMModuleParamRequest final : public TplModuleAreaRequest<0x4C>
{
public:
    using TplModuleAreaRequest::TplModuleAreaRequest;
};
