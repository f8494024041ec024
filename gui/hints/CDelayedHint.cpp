/*
 * Holds the data of a waiting hint: the due tick is fixed at construction, and Offset moves the
 * centre without touching the time.
 */
#include "gui/hints/CDelayedHint.h"

#include "Vostrane/Core/app/CTimer.h"

#include <utility>

CDelayedHint::CDelayedHint(std::string text, NSVostrane::s16 x, NSVostrane::s16 y,
                           NSFile_V7::CParamSpec const& spec)
    : fText(std::move(text)), fX(x), fY(y), fSpec(spec),
      fDueTime(NSVostrane::CTimer::GetSystemTick() + kHintDelayTime)
{
}

void CDelayedHint::Offset(NSVostrane::s16 dx, NSVostrane::s16 dy)
{
    fX = static_cast<NSVostrane::s16>(fX + dx);
    fY = static_cast<NSVostrane::s16>(fY + dy);
}
