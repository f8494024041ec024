/*
 * Draws the client's connected controls and turns clicks into mouse-down records for the dialog's
 * event callback.
 */
#include "Vostrane/Core/filedialogs/CNavCustomAreaView.h"

#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "platform/controls/CControl.h"
#include "platform/draw/CPort.h"

namespace NSVostrane
{

CNavCustomAreaView::CNavCustomAreaView(CGroupView* parent, CFileDialogWindow* dialog)
    : CView(parent), fDialog(dialog)
{
}

void CNavCustomAreaView::Click(const CClickSpec& spec)
{
    CView::Click(spec);
    SNavCBRec rec = fDialog->MakeRecord();
    rec.fEvent.what = NSPlatform::EEventKind::kMouseDown;
    // Milliseconds become sixtieths of a second, rounded down: 1000 gives 60, 250 gives 15.
    rec.fEvent.when = static_cast<u32>(spec.GetMS()) * 6 / 100;
    s16 gx = 0, gy = 0;
    fDialog->MacLocalToGlobal(spec.GetX(), spec.GetY(), &gx, &gy);
    // SPoint takes the vertical coordinate first, hence gy before gx.
    rec.fEvent.where = NSPlatform::SPoint{gy, gx};
    rec.fEvent.window = fDialog->GetNative();
    fDialog->SendEvent(CFileDialogWindow::kNavCBEvent, &rec, false);
}

void CNavCustomAreaView::Draw()
{
    Erase();
    NSPlatform::CPort* port = fDialog->MacGetPort();
    if (port == nullptr)
        return;
    // The controls erase with the port's back colour: the area's own.
    const NSPlatform::SPortState saved = port->State();
    port->SetBackColor(GetBackgroundColor().MacGetRGBColor());
    for (const NSPlatform::CControlWatch& watch : fDialog->fCustomControls)
    {
        // A watch gives null once its control is gone, and that one is skipped.
        if (NSPlatform::CControl* control = watch.Get())
            control->Draw();
    }
    // Undoes the back colour so that later drawing in the port does not inherit it.
    port->SetState(saved);
}

} // namespace NSVostrane
