#pragma once

#include "messages/patch/TplAreaRequest.h"

#include <cstdint>

// Asks for the cable list of one area (0x53); answered by the cable dump.
class CMCableRequest final : public TplAreaRequest<0x53>
{
public:
    // `number` is the first dirty cable the area reports; it is kept, not
    // sent, since the request always asks for the whole list.
    CMCableRequest(NSFile_V7::EContext context, std::uint16_t number)
        : TplAreaRequest(context), fNumber(number)
    {
    }

    std::uint16_t GetNumber() const { return fNumber; }

private:
    std::uint16_t fNumber;
};
