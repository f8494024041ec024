#pragma once

#include "messages/flash/TplFlashLocationRequest.h"

// Asks for the content of one location (a bank upload): 0x17. The instrument answers with a
// CMFlashDumpRawData, or a CMFlashDumpMarker for an empty or corrupt location.
class CMFlashDumpRequest final : public TplFlashLocationRequest<0x17>
{
public:
    using TplFlashLocationRequest<0x17>::TplFlashLocationRequest;
};
