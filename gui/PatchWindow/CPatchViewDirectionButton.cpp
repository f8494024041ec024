/*
 * Turns a press and release of a small button into one request. A click marks it pressed, captures
 * the mouse and redraws at once; the release ends the capture, stores the request and forces a
 * set-up pass. fShownPressed holds the state last drawn, so UpdateGraphics invalidates only when
 * the two states differ.
 */
#include "gui/PatchWindow/CPatchViewDirectionButton.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/windows/CABCWindow.h"

CPatchView::CDirectionButton::CDirectionButton(NSVostrane::CGroupView* parent,
                                               NSVostrane::u32 image)
    : NSVostrane::CView(parent), fGUI(std::make_unique<CSeparatorButtonGUI>(this, image))
{
}

CPatchView::CDirectionButton::~CDirectionButton()
{
    // A button destroyed while held down must not leave the mouse captured by a dead view.
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
}

void CPatchView::CDirectionButton::Click(NSVostrane::CClickSpec const&)
{
    fPressed = true;
    BeginMouseCapture();
    fShownPressed = fPressed;
    if (NSVostrane::CABCWindow* window = GetMotherWindow())
    {
        NSVostrane::CLocalRect rect = GetRect();
        window->DrawComplete(&rect);
    }
}

void CPatchView::CDirectionButton::Release()
{
    // Stored before the pass is forced, so the request is there to be read; two releases before a
    // read count as one.
    fRequested = true;
    fPressed = false;
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    CPatchView::ForceSetupPass();
}

void CPatchView::CDirectionButton::SetMouseCursor()
{
    NSVostrane::CMouse::SetArrowShape();
}

void CPatchView::CDirectionButton::Draw()
{
    if (fPressed)
        fGUI->SetDown();
    else
        fGUI->SetUp();
    fShownPressed = fPressed;
    fGUI->Draw(GetRect());
}

void CPatchView::CDirectionButton::UpdateGraphics()
{
    if (fShownPressed != fPressed)
        Invalidate(false);
}

bool CPatchView::CDirectionButton::TakeRequest()
{
    const bool requested = fRequested;
    fRequested = false;
    return requested;
}
