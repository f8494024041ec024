#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_Base.h"

#include <cstdint>

namespace Format_11
{
// Section 0x52, the cables of one area: context 2 bits, zero bits up to the
// byte boundary, cable count 16; per cable colour 3, the first end (module
// id 8, connector 6, is-output 1) and the second end (module id 8,
// connector 6; always an input).
class R_CableData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x52;

    struct SConnector
    {
        std::uint8_t fModuleId = 0;
        std::uint8_t fConnector = 0;
        std::uint8_t fIsOutput = 0;
    };

    R_CableData() : R_Base(kTag) {}

protected:
    virtual void RdContext(NSFile_V7::EContext) {}
    virtual void RdCable(const SConnector& /*first*/, const SConnector& /*second*/,
                         std::uint8_t /*colour*/)
    {
    }

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
