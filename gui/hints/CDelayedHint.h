#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V7/CParamSpec.h"

#include <string>

// A hint armed to show after a pause, at most one per hint list: its text,
// the centre of its box (window coordinates) and its parameter, and the
// system tick after which it is due.
class CDelayedHint
{
public:
    // In system ticks.
    static constexpr NSVostrane::u32 kHintDelayTime = 50;

    // Due kHintDelayTime ticks from now.
    CDelayedHint(std::string text, NSVostrane::s16 x, NSVostrane::s16 y,
                 NSFile_V7::CParamSpec const& spec);

    std::string const& GetText() const { return fText; }
    NSVostrane::s16 GetX() const { return fX; }
    NSVostrane::s16 GetY() const { return fY; }
    NSFile_V7::CParamSpec const& GetParamSpec() const { return fSpec; }
    NSVostrane::u32 GetDueTime() const { return fDueTime; }
    void Offset(NSVostrane::s16 dx, NSVostrane::s16 dy);

private:
    std::string fText;
    NSVostrane::s16 fX;
    NSVostrane::s16 fY;
    NSFile_V7::CParamSpec fSpec;
    NSVostrane::u32 fDueTime;
};
