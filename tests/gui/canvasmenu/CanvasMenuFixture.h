#pragma once

// The patch area canvas's context menu against the editor as it runs: the
// real patch and performance managers, the real port manager with the real
// synth of each simulated instrument behind the fake USB transport
// (tests/sim, through the end-to-end fixture), the editor's resources and
// catalogue. Menus are read item by item as short lines.

#include "tests/portable/Port/endtoend/SynthEndToEndFixture.h"

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/CClipboard.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchBkgContextMenu.h"
#include "platform/window/EEventKind.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/portable/Panel/menus/CMenuPicker.h"
#include "tests/sim/CSimEditorProtocol.h"
#include "tests/sim/CSimInstrument.h"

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

class CCanvasWindow : public NSVostrane::CDocumentWindow
{
public:
    CCanvasWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Canvas") {}
};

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
        // The canvases let their panels go before the patches take them away.
        fFxCanvas.reset();
        fCanvas.reset();
        fBackdrop.reset();
        // The ports go with the rig, before the instrument at their far end.
        fRig.reset();
        fSecond.reset();
        SynthEndToEndFixture::TearDown();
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

    // The patch's two areas in a plain document window, as the patch
    // window will hold them: the voice canvas on top, the FX canvas below.
    void Host(CPatch* patch)
    {
        fWindow = NSVostrane::CABCWindow::Adopt(std::make_unique<CCanvasWindow>());
        NSVostrane::CGlobalRect client(60, 60, 60 + kWidth, 60 + kHeight + kFxHeight);
        NSVostrane::CGlobalRect frame;
        fWindow->ClientToFrame(&client, &frame);
        fWindow->PrimeAtPos(&frame);
        fBackdrop = std::make_unique<NSVostrane::CSolidColorGroupView>(fWindow->GetRootView());
        const NSVostrane::CLocalRect all(0, 0, kWidth, kHeight + kFxHeight);
        fBackdrop->Position(&all);
        fCanvas = std::make_unique<CPatchBackground>(
            patch, NSFile_V7::kVoiceArea, 0, 0, fBackdrop.get(), NSVostrane::CRGBColor::kWhite);
        const NSVostrane::CLocalRect top(0, 0, kWidth, kHeight);
        fCanvas->Position(&top);
        fFxCanvas = std::make_unique<CPatchBackground>(
            patch, NSFile_V7::kFXArea, 0, 0, fBackdrop.get(), NSVostrane::CRGBColor::kWhite);
        const NSVostrane::CLocalRect below(0, kHeight, kWidth, kHeight + kFxHeight);
        fFxCanvas->Position(&below);
        Pump(3);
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

    // A window-local point of the voice canvas that no panel covers.
    NSVostrane::CLocalPoint EmptyPlace() const
    {
        for (NSVostrane::s16 y = kHeight - 10; y > 0; y -= 7)
            for (NSVostrane::s16 x = kWidth - 10; x > 0; x -= 7)
                if (fCanvas->GetViewAtCoord(x, y) == fCanvas.get())
                    return NSVostrane::CLocalPoint(x, y);
        ADD_FAILURE() << "panels cover the canvas";
        return NSVostrane::CLocalPoint(0, 0);
    }

    static constexpr NSVostrane::s16 kWidth = 900;
    static constexpr NSVostrane::s16 kHeight = 420;
    static constexpr NSVostrane::s16 kFxHeight = 200;

    using TBytes = std::vector<std::uint8_t>;
    CCanvasWindow* fWindow = nullptr;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CPatchBackground> fCanvas;   // the voice area
    std::unique_ptr<CPatchBackground> fFxCanvas; // the FX area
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
