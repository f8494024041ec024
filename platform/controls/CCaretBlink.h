#pragma once

#include <cstdint>

namespace NSPlatform
{

// The caret's blink: shown for `kPhaseTicks`, hidden for as long, and so on,
// counted from the last restart (every edit or caret move restarts it shown,
// so the caret never vanishes while the user types). Ticks of the platform
// clock; they may wrap.
class CCaretBlink
{
public:
    static constexpr std::uint32_t kPhaseTicks = 32; // about half a second

    void Restart(std::uint32_t now) { fStart = now; }
    bool IsShown(std::uint32_t now) const { return ((now - fStart) / kPhaseTicks) % 2 == 0; }
    // Ticks from `now` until the caret next turns on or off.
    std::uint32_t TicksUntilChange(std::uint32_t now) const
    {
        return kPhaseTicks - (now - fStart) % kPhaseTicks;
    }

private:
    std::uint32_t fStart = 0;
};

} // namespace NSPlatform
