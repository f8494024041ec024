#pragma once

// The patch area canvas's context menu against the editor as it runs, in
// the patch's own window: the real patch and performance managers, the real
// port manager with the real synth of each simulated instrument behind the
// fake USB transport (tests/sim, through the end-to-end fixture), the
// editor's resources and catalogue. Menus are read item by item as short
// lines.

#include "tests/portable/Port/endtoend/SynthEndToEndFixture.h"

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchBkgContextMenu.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/clipboard/CClipboard.h"
#include "platform/window/EEventKind.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/portable/Panel/menus/CMenuPicker.h"
#include "tests/sim/CSimEditorProtocol.h"
#include "tests/sim/CSimInstrument.h"
#include "tests/support/TakeQueuedEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NSCanvasMenuTest
{

using NSVostrane::CMenu;
using NSVostrane::CMenuItemInfo;
using NSVostrane::u16;
using NSVostrane::u32;

// An item as a line: its name, " *" when checked, " >" when it opens a
// submenu, " (off)" when disabled; "-" for a divider.
inline std::string Line(CMenuItemInfo const& info)
{
    if (info.fItemType == CMenuItemInfo::kTypeDivider)
        return "-";
    std::string line = info.fName;
    if (info.fCheckedFlag)
        line += " *";
    if (info.fItemType == CMenuItemInfo::kTypeSubMenu)
        line += " >";
    if (info.fDisabledFlag)
        line += " (off)";
    return line;
}

inline CMenuItemInfo Item(CMenu const& menu, u16 index)
{
    CMenuItemInfo info;
    menu.GetItemInfo(index, &info);
    return info;
}

inline std::vector<std::string> Lines(CMenu const& menu)
{
    std::vector<std::string> lines;
    for (u16 i = 0; i < menu.CountItems(); ++i)
        lines.push_back(Line(Item(menu, i)));
    return lines;
}

inline std::vector<u32> UserData(CMenu const& menu)
{
    std::vector<u32> data;
    for (u16 i = 0; i < menu.CountItems(); ++i)
        data.push_back(Item(menu, i).fUserData);
    return data;
}

// The submenu the item at index opens (none for other items).
inline CMenu const* SubMenu(CMenu const& menu, u16 index)
{
    return Item(menu, index).fSubMenu;
}

class CanvasMenuFixture : public NSSynthEndToEnd::SynthEndToEndFixture
{
protected:
    using TPort = CPortManager::TPortNumber;
    // The port a second instrument takes: the first free one after the
    // rig's.
    static constexpr TPort kSecondPort{1};

    void SetUp() override
    {
        SynthEndToEndFixture::SetUp();
        fRig->Protocol().fSettings.SetName("Left");
        fSecondProtocol.fSettings.SetName("Right");
        fSecond = std::make_unique<CSimInstrument>(fRig->Clock());
        fSecond->SetEditorSide([this](const NSSim::SHostFrame& frame)
                               { return fSecondProtocol.Frame(frame); });
        // A pass also lets the second instrument's answers arrive, while
        // its port is open.
        fRig->fIdle = [this]
        {
            fApp->Idle();
            if (fSecondPlugged && fRig->Manager().GetPortType(kSecondPort) != Port::kDisabled)
                fSecond->WaitForBlockedInterruptRead();
        };
    }

    void TearDown() override
    {
        CClipboard::gClipboard = nullptr;
        fCanvas = nullptr;
        fFxCanvas = nullptr;
        fWindow = nullptr;
        // The ports go with the rig, before the instrument at their far end.
        fRig.reset();
        fSecond.reset();
        SynthEndToEndFixture::TearDown();
    }

    // Connects as the end-to-end fixture does; then the tests start with
    // nothing selected, although in the slot windows the instrument's
    // performance opened its parameter focus selected each patch's focused
    // module.
    void Connect()
    {
        SynthEndToEndFixture::Connect();
        for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
            if (CPatch* patch = Patch(slot))
                patch->ClearSelection();
    }

    // Plugs the second instrument in, of the model variant (0: four slots),
    // and passes until its port holds a synth in step with it, or the port
    // has gone (a model the editor refuses).
    void ConnectSecond(std::uint8_t variant)
    {
        NSSim::SVersionRecord record;
        record.fVariant = variant;
        fSecond->SetVersionRecord(record);
        fSecond->PlugInto(fRig->Service());
        fSecondPlugged = true;
        const auto unlocked = [this]
        {
            const auto& received = fSecondProtocol.Received();
            return !received.empty() && received.back().fFrame.fData == TBytes{0x7D, 0x00};
        };
        ASSERT_TRUE(fRig->IdleUntil(
            [&] {
                return fRig->Manager().IsPortActive(kSecondPort) ? unlocked() : !Alerts().empty();
            }));
        fRig->Pass();
    }

    // The patch's own window, opened by the patch (a slot patch's window
    // is open already), with its client area at a fixed place; its voice
    // and FX canvases. The loop takes in what the opening queued, so that
    // the next events are the test's inputs.
    void Host(CPatch* patch)
    {
        patch->OpenPatchView(nullptr);
        fWindow = patch->GetPatchView();
        ASSERT_NE(fWindow, nullptr);
        const NSVostrane::CGlobalRect client(60, 40, 60 + kWidth, 40 + kHeight);
        NSVostrane::CGlobalRect frame;
        fWindow->ClientToFrame(&client, &frame);
        fWindow->Position(&frame);
        fWindow->Select();
        fCanvas = fWindow->GetBkg(NSFile_V7::kVoiceArea);
        fFxCanvas = fWindow->GetBkg(NSFile_V7::kFXArea);
        NSTestSupport::TakeQueuedEvents();
    }

    // A right click at the window-local point, with a picker that follows
    // the path (item indexes from 0) through the menu of that title; then
    // every scripted input is taken in. The picker, for what was shown.
    std::unique_ptr<NSMenusTest::CMenuPicker>
    RightClick(NSVostrane::CLocalPoint at, std::string const& title, std::vector<u16> path)
    {
        auto picker = std::make_unique<NSMenusTest::CMenuPicker>(*fSystem, title, std::move(path));
        NSVostrane::s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(at.fX, at.fY, &h, &v);
        NSPlatform::SInputEvent move;
        move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        move.position = NSPlatform::SPoint{v, h};
        fSystem->Script(move);
        Pump(2);
        NSVostrane::CABCWindow::AdjustMouse();
        // What the window's idle sent the instrument (the focus) locks the
        // slot until it is answered, and a locked patch's window takes no
        // click.
        CPatch* const patch = fWindow->GetPatch();
        EXPECT_TRUE(fRig->IdleUntil([patch] { return !patch->IsLocked(); }));
        NSPlatform::SInputEvent right = NSTestSupport::LeftButtonEvent(true, move.position);
        right.button = NSPlatform::kInputRightButton;
        fSystem->Script(right);
        right.pressed = false;
        fSystem->Script(right);
        Pump();
        constexpr std::uint16_t kInput = NSPlatform::kEveryEventMask &
                                         ~NSPlatform::EventMaskBit(NSPlatform::EEventKind::kUpdate);
        NSPlatform::SEventRecord record;
        while (fSystem->HasScriptedInput())
            fSystem->WaitNextEvent(kInput, 60, record);
        fSystem->FlushEvents(kInput);
        return picker;
    }

    // A window-local point of the panel that none of its items covers.
    static NSVostrane::CLocalPoint PlaceOn(CPanel& panel)
    {
        const NSVostrane::CLocalRect r = panel.GetRect();
        for (NSVostrane::s16 y = static_cast<NSVostrane::s16>(r.fBottom - 2); y > r.fTop; --y)
            for (NSVostrane::s16 x = static_cast<NSVostrane::s16>(r.fRight - 2); x > r.fLeft;
                 x -= 3)
                if (panel.GetViewAtCoord(x, y) == &panel)
                    return NSVostrane::CLocalPoint(x, y);
        ADD_FAILURE() << "items cover the panel";
        return NSVostrane::CLocalPoint(r.fLeft, r.fTop);
    }

    // A window-local point of the voice canvas's visible part that no panel
    // covers, as high as there is one: the menu it opens stays clear of the
    // screen's bottom corner, where the picker clicks to dismiss a menu.
    NSVostrane::CLocalPoint EmptyPlace() const
    {
        const NSVostrane::CLocalRect shown = fCanvas->GetOuterRect();
        for (auto y = static_cast<NSVostrane::s16>(shown.fTop + 10); y < shown.fBottom; y += 7)
            for (auto x = static_cast<NSVostrane::s16>(shown.fRight - 10); x > shown.fLeft; x -= 7)
                if (fCanvas->GetViewAtCoord(x, y) == fCanvas)
                    return NSVostrane::CLocalPoint(x, y);
        ADD_FAILURE() << "panels cover the canvas";
        return NSVostrane::CLocalPoint(0, 0);
    }

    // The patch window's client area.
    static constexpr NSVostrane::s16 kWidth = 900;
    static constexpr NSVostrane::s16 kHeight = 680;

    using TBytes = std::vector<std::uint8_t>;
    // The hosted patch's window and its canvases, which it owns.
    CPatchView* fWindow = nullptr;
    CPatchBackground* fCanvas = nullptr;   // the voice area
    CPatchBackground* fFxCanvas = nullptr; // the FX area
    CSimEditorProtocol fSecondProtocol;
    std::unique_ptr<CSimInstrument> fSecond;
    bool fSecondPlugged = false;
    // The top menu's items before the instrument items.
    static std::vector<std::string> ClipboardAndInsert()
    {
        return {"Cut (off)", "Copy (off)", "Paste (off)", "-", "Insert >"};
    }
};

} // namespace NSCanvasMenuTest
