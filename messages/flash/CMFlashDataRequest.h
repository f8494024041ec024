#pragma once

#include "messages/flash/TplFlashLocationRequest.h"

// Asks for the directory's names from a location on: 0x14. The instrument answers with
// CMFlashDataDump messages whose requested flag is set.
class CMFlashDataRequest final : public TplFlashLocationRequest<0x14>
{
public:
    using TplFlashLocationRequest<0x14>::TplFlashLocationRequest;
};
