#pragma once

// A dialog of the editor tested against the editor as it runs: the canvas
// menu fixture's instruments (the rig's "Left" on port 1 and a second
// "Right" that a test plugs into port 2), real synths behind the real port
// manager, and the dialog under test held by the test.

#include "tests/gui/PatchWindow/canvasmenu/CanvasMenuFixture.h"

#include "Vostrane/Core/windows/CABCWindow.h"

#include <memory>

namespace NSDialogTest
{

template <class TDialog> class HeldDialogFixture : public NSCanvasMenuTest::CanvasMenuFixture
{
protected:
    void TearDown() override
    {
        DropDialog();
        CanvasMenuFixture::TearDown();
    }

    // The dialog shown at the screen's centre, or where its layout puts it;
    // the window list owns it, and the test holds it so that a closing pass
    // marks it but never deletes it under the test's feet.
    TDialog& Hold(std::unique_ptr<TDialog> dialog, bool centred)
    {
        fDialog = NSVostrane::CABCWindow::Adopt(std::move(dialog));
        fDialog->HoldForNestedLoop();
        if (centred)
            fDialog->PrimeAtCentre();
        else
            fDialog->Prime();
        Settle();
        return *fDialog;
    }
    // The test's hold let go: the next closing pass deletes a marked dialog.
    void Release()
    {
        if (fDialog != nullptr)
            fDialog->ReleaseFromNestedLoop();
        fDialog = nullptr;
        fRig->Pass();
    }
    // A held dialog closed and deleted at once.
    void DropDialog()
    {
        if (fDialog == nullptr)
            return;
        fDialog->ReleaseFromNestedLoop();
        fDialog->MarkForClosing();
        NSVostrane::CABCWindow::CloseAllMarkedForClosing();
        fDialog = nullptr;
    }

    // What a rig pass waits for after the application's idle: each plugged
    // instrument's answers taken in. A test driving a modal loop calls it at
    // every pass of the loop, as the instrument answers between passes.
    void WaitForInstruments()
    {
        if (fRig->IsPlugged() && fRig->IsPortOpen())
            fRig->Instrument().WaitForBlockedInterruptRead();
        if (fSecondPlugged && fRig->Manager().GetPortType(kSecondPort) != Port::kDisabled)
            fSecond->WaitForBlockedInterruptRead();
    }

    // The setup pass of every window: change requests, then states.
    void Settle() { fApp->ForceSetup(); }

    TDialog* fDialog = nullptr;
};

} // namespace NSDialogTest
