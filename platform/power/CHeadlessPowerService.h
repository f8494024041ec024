#pragma once

#include "platform/power/CPowerService.h"

namespace NSPlatform
{
// No power manager: no lock is ever held and the system never sleeps.
class CHeadlessPowerService final : public CPowerService
{
public:
    std::unique_ptr<CPowerLock> HoldOffIdleSleep(std::string_view) override { return nullptr; }
    std::unique_ptr<CPowerLock> DelaySystemSleep(std::string_view) override { return nullptr; }
    void Poll(CPowerListener&) override {}
};
} // namespace NSPlatform
