#pragma once

#include "messages/patch/TplModuleAreaRequest.h"

// Asks for the names of every module of one area (0x4E); answered by the
// module name dump.
class CMModuleNameRequest final : public TplModuleAreaRequest<0x4E>
{
public:
    using TplModuleAreaRequest::TplModuleAreaRequest;
};
