#pragma once

// The save in synth dialog against the editor as it runs (the held dialog
// fixture), the flash memory of the rig's instrument holding a few names,
// and the preferences record the dialog remembers its place in. The instrument is in patch mode
// unless a test says otherwise.

#include "tests/portable/Dialogs/HeldDialogFixture.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CPopupButtonView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "portable/Dialogs/CDialogSaveInSynth.h"
#include "portable/File/CPrefManager.h"
#include "portable/Port/CFlashData.h"
#include "tests/sim/CSimFlashMemory.h"
#include "tests/support/FindOpenWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace NSSaveInSynthTest
{

using NSVostrane::CABCWindow;
using NSVostrane::CAlertBox;
using NSVostrane::CStaticTextView;
using NSVostrane::u16;

constexpr EFlashFileType kPatch = EFlashFileType::kPatch;
constexpr EFlashFileType kPerformance = EFlashFileType::kPerformance;

inline CFlashEntry At(int bank, int location)
{
    return CFlashEntry(CFlashEntry::TBank(static_cast<unsigned char>(bank)),
                       CFlashEntry::TLocation(static_cast<unsigned char>(location)));
}

inline std::string Text(CStaticTextView const& view)
{
    std::vector<char> text(CStaticTextView::kMaxStringLength + 1);
    view.GetString(text.data());
    return text.data();
}

inline std::string ItemName(NSVostrane::CMenu const& menu, u16 index)
{
    NSVostrane::CMenuItemInfo info;
    menu.GetItemInfo(index, &info);
    return info.fName;
}

class SaveInSynthFixture : public NSDialogTest::HeldDialogFixture<CDialogSaveInSynth>
{
protected:
    using TPort = CDialogSaveInSynth::TPort;
    using TSlot = CDialogSaveInSynth::TSlot;
    using EState = CDialogSaveInSynth::ESaveState;

    void SetUp() override
    {
        HeldDialogFixture::SetUp();
        fRig->Protocol().fSettings.EnableFileProtect(false);
        fRig->Protocol().fSettings.SetPerfMode(false);
        CSimFlashMemory& flash = fRig->Protocol().fFlash;
        flash.Put(kPatch, At(0, 0), "Strings");
        flash.Put(kPatch, At(0, 4), "Bass");
        flash.Put(kPatch, At(2, 9), "Lead");
        flash.Put(kPerformance, At(1, 3), "Live");
        fPrefs = std::make_unique<CPrefManager>();
        CPrefManager::gPrefManager = fPrefs.get();
        fAnswerer->fWhileOpen = [this](int)
        {
            std::vector<char> text(CStaticTextView::kMaxStringLength + 1);
            if (CAlertBox* box = OpenAlert(); box != nullptr && box->GetText(1) != nullptr)
            {
                box->GetText(1)->GetString(text.data());
                std::string message = text.data();
                message.erase(message.find_last_not_of(' ') + 1);
                fMessages.push_back(message);
            }
        };
    }

    void TearDown() override
    {
        DropDialog();
        CPrefManager::gPrefManager = nullptr;
        fPrefs.reset();
        HeldDialogFixture::TearDown();
    }

    // Connects the rig's instrument and passes until both of its flash
    // directories are read whole.
    void ConnectWithFlash()
    {
        Connect();
        ASSERT_TRUE(fRig->IdleUntil([this] { return FlashComplete(CSimSynthRig::kPort); }));
    }
    bool FlashComplete(TPort port) const
    {
        CFlashData const* patches = fRig->Manager().GetFlashData(port, kPatch);
        CFlashData const* performances = fRig->Manager().GetFlashData(port, kPerformance);
        return patches != nullptr && performances != nullptr && !patches->IsIncomplete() &&
               !performances->IsIncomplete();
    }
    CFlashData& Flash(EFlashFileType type) const
    {
        return *fRig->Manager().GetFlashData(CSimSynthRig::kPort, type);
    }
    CSimFlashMemory& Memory() { return fRig->Protocol().fFlash; }

    // The dialog for the slot of the rig's instrument, shown and held.
    CDialogSaveInSynth& Open(std::string const& name, unsigned char slot = 0)
    {
        return Hold(std::make_unique<CDialogSaveInSynth>(name, CSimSynthRig::kPort, TSlot(slot)),
                    false);
    }
    // Passes until the synth is free and the dialog is back at rest.
    bool UntilIdle()
    {
        return fRig->IdleUntil(
            [this]
            {
                return fDialog->GetSaveState() == EState::kIdle && OpenAlert() == nullptr &&
                       (Synth() == nullptr || !Synth()->IsSynthLocked());
            });
    }

    static CAlertBox* OpenAlert() { return NSTestSupport::FindOpenWindow<CAlertBox>(); }

    std::unique_ptr<CPrefManager> fPrefs;
    // The message of every alert shown, as the alert's second text.
    std::vector<std::string> fMessages;
};

} // namespace NSSaveInSynthTest
