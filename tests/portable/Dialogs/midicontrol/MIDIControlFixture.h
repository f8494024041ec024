#pragma once

// A real local patch with a reverb module (type 12: Time, Bright and Mix,
// all MIDI assignable) in its real window on the headless desktop, the top
// patch, and a driver for the MIDI controllers dialog run over its
// controller map.

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/views/CListBoxView.h"
#include "Vostrane/Core/views/CStringMatrix.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Dialogs/CDialogMIDIControl.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CModalDialogDriver.h"
#include "tests/support/CPatchWindowHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace NSMIDIControlTest
{

using NSFile_V7::CParamSpec;
using NSTestSupport::CPatchWindowHost;
using TCtrl = CDialogMIDIControl::TCtrl;
using TDriver = NSTestSupport::CModalDialogDriver<CDialogMIDIControl>;
using TStep = TDriver::TStep;

// The controllers the list leaves out: not assignable, or reserved by the
// instrument (7 and 17).
inline constexpr unsigned char kLeftOut[] = {0, 1, 7, 11, 17, 18, 32, 64, 70, 96, 97};

class MIDIControlFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    static constexpr NSVostrane::u8 kReverbType = 12;
    static constexpr NSVostrane::u8 kReverb = 3;
    static constexpr NSVostrane::u8 kTime = 0, kBright = 1, kMix = 2;

    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<CPatchWindowHost>();
        NewPatch();
    }
    void TearDown() override
    {
        fDriver.reset();
        NSVostrane::CABCWindow::CloseAll();
        fHost.reset();
        StopEditor();
    }

    // A new patch with its reverb, in its window, the only one: the top
    // patch.
    void NewPatch()
    {
        NSVostrane::CABCWindow::CloseAll();
        fPatch = &fHost->NewPatch();
        CPatchWindowHost::AddModule(*fPatch, NSFile_V7::kVoiceArea, kReverbType, kReverb, 0, 0);
        fPatch->SetContextFocus(NSFile_V7::kVoiceArea);
        fWindow = &fHost->Open(*fPatch);
        Pump(2);
        ASSERT_EQ(fHost->Manager().GetTopPatch(), fPatch);
    }

    static CParamSpec Spec(NSVostrane::u8 module, NSVostrane::u8 param)
    {
        return CParamSpec(NSFile_V7::kVoiceArea, module, param);
    }
    CPnlControl* Control(NSVostrane::u8 param) const
    {
        return fPatch->GetControllerFromParamSpec(Spec(kReverb, param));
    }
    CCtrlMap const& Map() const { return std::as_const(*fPatch).GetCtrlMap(); }
    // The parameter's controller, none when it has none.
    std::optional<unsigned char> CtrlOf(CParamSpec const& spec) const
    {
        unsigned char ctrl = 0;
        if (!Map().FindCtrlFromParam(spec, ctrl))
            return std::nullopt;
        return ctrl;
    }
    // An assignment as a document or the instrument gives it.
    void Assign(CParamSpec const& spec, unsigned char ctrl)
    {
        ASSERT_TRUE(fPatch->GetCtrlMap().AddCtrl(spec, ctrl));
    }

    // The row that shows the controller, -1 for none.
    static NSVostrane::s16 RowOf(CDialogMIDIControl const& dialog, unsigned char ctrl)
    {
        NSVostrane::CStringMatrix const& table = dialog.GetTable();
        for (NSVostrane::s16 row = 0; row < table.GetHeight(); ++row)
            if (table.GetString(0, row) == std::to_string(ctrl))
                return row;
        return -1;
    }

    // Steps that select the controller's row as a click on it would, then
    // push the button.
    TStep SelectRow(unsigned char ctrl)
    {
        return [ctrl](CDialogMIDIControl& d) { d.GetList().RequestRowClick(RowOf(d, ctrl)); };
    }
    TStep Push(CDialogMIDIControl::EItem item)
    {
        return [this, item](CDialogMIDIControl& d) { fDriver->Click(d.GetButton(item)); };
    }

    // The driver before goes first: it gives back the idle hook it took.
    void MakeDriver(std::vector<TStep> steps)
    {
        fDriver.reset();
        fDriver = std::make_unique<TDriver>(*fApp, *fSystem, fClock, std::move(steps));
    }

    // Runs the dialog over the patch's map with the controller proposed.
    void RunDialog(std::vector<TStep> steps, TCtrl& ctrl, CDialogMIDIControl::EAction& action)
    {
        MakeDriver(std::move(steps));
        CDialogMIDIControl::Run(Map(), ctrl, action);
        EXPECT_EQ(fDriver->fOpened, 1);
        EXPECT_FALSE(fDriver->fClosedByDriver);
    }

    std::unique_ptr<CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
    std::unique_ptr<TDriver> fDriver;
};

} // namespace NSMIDIControlTest
