#pragma once

// The slot selection dialog against the editor as it runs (the held dialog
// fixture; the slots of the rig's instrument hold the documents "Sim A" to
// "Sim D"). Views are read as short lines.

#include "tests/portable/Dialogs/HeldDialogFixture.h"

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/views/CGroupBoxView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "portable/Dialogs/CDialogSlot.h"

#include <memory>
#include <string>
#include <vector>

namespace NSSlotDialogTest
{

using NSVostrane::CABCWindow;
using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::u16;
using TInfo = CDialogSlot::CDialogSlotInfo;

inline std::string Title(NSVostrane::CPushButtonView const& button)
{
    char title[256] = {};
    button.GetTitle(title);
    return title;
}
inline std::string Title(NSVostrane::CRadioButtonView const& button)
{
    char title[NSVostrane::CNativeControlView::kMaxTitleLength + 1] = {};
    button.MacGetControlTitle(title);
    return title;
}
inline std::string Title(NSVostrane::CGroupBoxView const& group)
{
    char title[NSVostrane::CGroupBoxView::kMaxTitleLength + 1] = {};
    group.GetTitle(title);
    return title;
}
inline std::string Text(NSVostrane::CStaticTextView const& view)
{
    std::vector<char> text(NSVostrane::CStaticTextView::kMaxStringLength + 1);
    view.GetString(text.data());
    return text.data();
}
inline std::string WindowTitle(CABCWindow const& window)
{
    char title[256] = {};
    window.GetTitle(title);
    return title;
}
// "left top right bottom".
inline std::string Corners(CLocalRect const& r)
{
    return std::to_string(r.fLeft) + " " + std::to_string(r.fTop) + " " + std::to_string(r.fRight) +
           " " + std::to_string(r.fBottom);
}

class SlotDialogFixture : public NSDialogTest::HeldDialogFixture<CDialogSlot>
{
protected:
    using TPort = CDialogSlot::TPort;
    using TSlot = CDialogSlot::TSlot;

    // The dialog for the info, shown at the screen's centre and held.
    CDialogSlot& Open(TInfo& info) { return Hold(std::make_unique<CDialogSlot>(info), true); }
    // The rig's instrument unplugged, and passes until its port has gone and
    // the port manager's alert about it is answered; an open dialog, which
    // the alert put behind it, is active again as the desktop makes it.
    void UnplugFirst()
    {
        fRig->Unplug();
        ASSERT_TRUE(
            fRig->IdleUntil([this] { return !fRig->Manager().IsPortActive(CSimSynthRig::kPort); }));
        ASSERT_TRUE(fRig->IdleUntil([this] { return !Alerts().empty(); }));
        fRig->Pass();
        if (fDialog != nullptr)
            fDialog->DoActivate();
    }

    // Every radio button of the dialog in index order, as "caption" with
    // " *" for the selected one.
    std::vector<std::string> Buttons() const
    {
        std::vector<std::string> lines;
        NSVostrane::CRadioButtonGroupView const& group = fDialog->GetRadioGroup();
        for (s16 i = 0; i < group.GetCount(); ++i)
            lines.push_back(Title(*group.PosToRadioButton(i)) + (i == group.GetPos() ? " *" : ""));
        return lines;
    }
    // Per active port its group's title and its slots' patch names.
    std::vector<std::string> Groups() const
    {
        std::vector<std::string> lines;
        for (unsigned char p = 0; p < CDialogSlot::kPortCount; ++p)
        {
            NSVostrane::CGroupBoxView const* group = fDialog->GetPortGroup(TPort(p));
            if (group == nullptr)
                continue;
            std::string line = Title(*group) + " |";
            for (unsigned char s = 0; s < CDialogSlot::kSlotCount; ++s)
                if (auto const* name = fDialog->GetPatchName(TPort(p), TSlot(s)))
                    line += " " + Text(*name) + " |";
            lines.push_back(line);
        }
        return lines;
    }
};

} // namespace NSSlotDialogTest
