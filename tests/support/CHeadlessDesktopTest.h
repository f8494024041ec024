#pragma once

#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CScreens.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace NSTestSupport
{

// The base of the fixtures that run the framework on a headless desktop: a
// test clock and a headless window system installed as the process's, and one
// 1024 x 768 main screen. A fixture calls InstallDesktop() first in its SetUp
// and UninstallDesktop() last in its TearDown, once its application and its
// windows are gone; the screens found at install are put back then.
class CHeadlessDesktopTest : public ::testing::Test
{
protected:
    // menuBarHeight (pixels), when given, becomes the screens' menu bar height.
    void InstallDesktop(std::optional<int> menuBarHeight = std::nullopt)
    {
        NSPlatform::CClock::Install(&fClock);
        fSystem = std::make_unique<NSPlatform::CHeadlessWindowSystem>(fClock);
        NSPlatform::CWindowSystem::Install(fSystem.get());
        fSavedScreens = NSPlatform::CScreens::Devices();
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        if (menuBarHeight)
            NSPlatform::CScreens::SetMenuBarHeight(*menuBarHeight);
    }

    // No port stays current: the windows it drew into are gone.
    void UninstallDesktop()
    {
        NSPlatform::CPort::SetCurrent(nullptr);
        NSPlatform::CScreens::SetDevices(fSavedScreens);
        NSPlatform::CWindowSystem::Install(nullptr);
        fSystem.reset();
        NSPlatform::CClock::Install(nullptr);
    }

    // A key pressed and released (HID usage), scripted on the desktop that
    // many ticks from now.
    void ScriptKey(std::uint16_t usage, std::uint32_t delay)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.key = usage;
        in.pressed = true;
        fSystem->Script(in, fClock.Ticks() + delay);
        in.pressed = false;
        fSystem->Script(in, fClock.Ticks() + delay + 1);
    }

    NSPlatform::CHeadlessClock fClock;
    std::unique_ptr<NSPlatform::CHeadlessWindowSystem> fSystem;
    std::vector<NSPlatform::SScreenDevice> fSavedScreens;
};

} // namespace NSTestSupport
