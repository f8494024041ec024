#include "platform/controls/CAutoRepeat.h"

namespace NSPlatform
{

bool CAutoRepeat::Poll(std::uint32_t now)
{
    if (TicksUntilNext(now) > 0)
        return false;
    fNext = now + kIntervalTicks;
    return true;
}

std::uint32_t CAutoRepeat::TicksUntilNext(std::uint32_t now) const
{
    // The difference read as signed survives the tick counter's wrap.
    const auto ahead = static_cast<std::int32_t>(fNext - now);
    return ahead > 0 ? static_cast<std::uint32_t>(ahead) : 0;
}

} // namespace NSPlatform
