/*
 * Cuts a vertical picture strip into frames once, in the constructor, and later shows the frame
 * whose index is the parameter's value. UpdateGraphics swaps frames only when the value differs
 * from fShownValue.
 */
#include "portable/Panel/CPnlRotateBitmapButton.h"

#include "portable/Panel/CControlContainerInterface.h"

using NSVostrane::s16;

CPnlRotateBitmapButton::CPnlRotateBitmapButton(NSVostrane::CGroupView* parent, int x, int y,
                                               short width, EButtonHeight height,
                                               NSVostrane::CBitmap32 const* strip, int count)
    : CPnlRotateButtonABC(parent, x, y)
{
    SetSize(width, static_cast<s16>(height));
    // A count below 1 becomes 1, which also keeps the divisions below from dividing by zero.
    const int n = count < 1 ? 1 : count;
    if (strip != nullptr && strip->GetWidth() > 0 && strip->GetHeight() / n > 0)
    {
        // Rows left over by the division are not used: a strip 50 high with 3 frames gives frames
        // of 16 rows, starting at 0, 16 and 32.
        const s16 frameHeight = static_cast<s16>(strip->GetHeight() / n);
        for (int i = 0; i < n; ++i)
        {
            auto frame = std::make_unique<NSVostrane::CBitmap32>(strip->GetWidth(), frameHeight);
            frame->DrawBitmap(0, 0, strip, 0, static_cast<s16>(i * frameHeight), strip->GetWidth(),
                              frameHeight);
            fFrames.push_back(std::move(frame));
        }
    }
    ShowFrame(0);
}

CPnlRotateBitmapButton::~CPnlRotateBitmapButton() = default;

void CPnlRotateBitmapButton::ShowFrame(int value)
{
    // A value without a frame, or a strip that gave none, falls back to a caption.
    if (NSVostrane::CBitmap32 const* frame = GetFrame(static_cast<std::size_t>(value)))
        fGui->SetBitmap(frame, true);
    else
        fGui->SetCaption(std::string());
}

void CPnlRotateBitmapButton::UpdateGraphics()
{
    CPnlRotateButtonABC::UpdateGraphics();
    const int value = GetContainer()->CtrlGetParamValue(this);
    if (value == fShownValue)
        return;
    ShowFrame(value);
    fShownValue = static_cast<s16>(value);
    Invalidate(true);
}
