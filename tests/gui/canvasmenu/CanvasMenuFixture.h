#pragma once

// The patch area canvas's context menu against the editor as it runs: the
// real patch and performance managers, the real port manager with the real
// synth of each simulated instrument behind the fake USB transport
// (tests/sim, through the end-to-end fixture), the editor's resources and
// catalogue. Menus are read item by item as short lines.

#include "tests/portable/Port/endtoend/SynthEndToEndFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "gui/CPatchBkgContextMenu.h"
#include "portable/Utility/NamedRanges.h"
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
            [&]
            { return fRig->Manager().IsPortActive(kSecondPort) ? unlocked() : !fAlerts.empty(); }));
        fRig->Pass();
    }

    using TBytes = std::vector<std::uint8_t>;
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
