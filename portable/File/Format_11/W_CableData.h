#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/R_CableData.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>
#include <optional>

namespace Format_11
{
// Writes section 0x52 (layout at R_CableData): WrBegin, WrContext, WrCable
// per cable, WrEnd. The ends are written in the order given; the second
// end's is-output flag has no field. At most 65,535 cables.
class W_CableData : public W_Base
{
public:
    explicit W_CableData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrContext(NSFile_V7::EContext context);
    void WrCable(const R_CableData::SConnector& first, const R_CableData::SConnector& second,
                 std::uint8_t colour);

private:
    std::optional<std::uint32_t> fCountPos;
    std::uint32_t fCount = 0;
};
} // namespace Format_11
