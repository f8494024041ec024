#pragma once

// The panel tests' desktop, catalogue, window, test canvas and real patch,
// with the replacement database made for each test, and a scripted pick in
// a pop-up menu.

#include "tests/portable/Panel/panel/PanelFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "gui/menus/CModuleReplaceMenu.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/EEventKind.h"
#include "portable/Modules/CReplaceDataBase.h"

#include <optional>
#include <string>
#include <vector>

namespace NSReplaceMenuTest
{

using namespace NSVostrane;

class ReplaceMenuFixture : public NSPanelTest::PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        CReplaceDataBase::Create();
    }
    void TearDown() override
    {
        CReplaceDataBase::Destroy();
        PanelFixture::TearDown();
    }

    // A screen point far from the window and every menu.
    static constexpr NSPlatform::SPoint kFarAway{700, 900};

    // The centre of the item at that position, from 0, of a menu popped up
    // at the window-local point (its second item's top-left there).
    NSPlatform::SPoint ItemCentre(CMenu const& menu, s16 x, s16 y, u16 position) const
    {
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(x, y, &h, &v);
        const NSPlatform::CMenuLayout layout(*menu.MacGetMenuHandle());
        const NSPlatform::SPixelRect r =
            layout.ItemRect(static_cast<u16>(position + 1)).Offset(h, v - layout.ItemRect(2).top);
        return {static_cast<s16>((r.top + r.bottom) / 2), static_cast<s16>((r.left + r.right) / 2)};
    }

    // A click at each screen point in turn, each press and release later than
    // the one before, for a menu opened once they are queued; then one far
    // away, so that a menu still open is dismissed and tracking always ends.
    // Drain takes what the menu left.
    void ScriptClicks(std::vector<NSPlatform::SPoint> points)
    {
        points.push_back(kFarAway);
        std::uint32_t tick = fClock.Ticks();
        for (NSPlatform::SPoint const& at : points)
        {
            NSPlatform::SInputEvent move;
            move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
            move.position = at;
            fSystem->Script(move, tick += 10);
            fSystem->Script(NSTestSupport::LeftButtonEvent(true, at), tick += 10);
            fSystem->Script(NSTestSupport::LeftButtonEvent(false, at), tick += 10);
        }
    }

    // Takes every scripted input in and drops the records it made. Update
    // records are left out: a window to redraw would answer every wait at
    // once, and the clock would never reach the inputs.
    void Drain()
    {
        constexpr std::uint16_t kInput = NSPlatform::kEveryEventMask &
                                         ~NSPlatform::EventMaskBit(NSPlatform::EEventKind::kUpdate);
        NSPlatform::SEventRecord record;
        while (fSystem->HasScriptedInput())
            fSystem->WaitNextEvent(kInput, 60, record);
        fSystem->FlushEvents(kInput);
    }

    std::string Hint(u8 type) const
    {
        std::string hint;
        fFactory->GetModuleBuilder(type)->GetToolbarHintText(hint);
        return hint;
    }
};

} // namespace NSReplaceMenuTest
