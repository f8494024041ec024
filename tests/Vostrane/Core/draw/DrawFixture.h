/*
 * Gives each drawing test a graphic manager of its own and keeps changes to the global screen
 * setup from leaking into the next test. SetUp records the screens before the manager is built,
 * and TearDown writes them back.
 */
#pragma once

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CScreens.h"

#include <gtest/gtest.h>
#include <memory>

// A graphic manager in gGraphicMgr, and the screens put back afterwards.
class DrawFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fSavedScreens = NSPlatform::CScreens::Devices();
        fSavedMenuBar = NSPlatform::CScreens::MenuBarHeight();
        fManager = std::make_unique<NSVostrane::CGraphicManager>();
        NSVostrane::CGraphicManager::gGraphicMgr = fManager.get();
    }
    void TearDown() override
    {
        // Cleared before the manager is destroyed, so that the global is not left pointing at a
        // dead object.
        NSVostrane::CGraphicManager::gGraphicMgr = nullptr;
        fManager.reset();
        NSPlatform::CPort::SetCurrent(nullptr);
        NSPlatform::CScreens::SetDevices(fSavedScreens);
        NSPlatform::CScreens::SetMenuBarHeight(fSavedMenuBar);
    }

    std::unique_ptr<NSVostrane::CGraphicManager> fManager;

private:
    std::vector<NSPlatform::SScreenDevice> fSavedScreens;
    int fSavedMenuBar = 0;
};
