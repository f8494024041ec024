/*
 * Builds the picker's views and keeps one working colour in step with them. A bar turns the user's
 * action into a one-shot request; HandleChangeRequests takes it, writes that component of the
 * colour, and ShowLevel passes the level back to the bar and the number beside it. The swatch
 * watches the same colour through a pointer and finds the change by itself at an update pass. The
 * caller's result is written when OK's request is taken.
 */
#include "Vostrane/Core/dialogs/CColorPickerDialog.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/controls/CNativeControlView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CValueRequest.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "platform/controls/ControlTypes.h"

#include <algorithm>
#include <cstdio>

namespace NSVostrane
{

// ---- One component's scroll bar

// A live horizontal scroll bar over the levels 0 to kMaxLevel. The user's
// level is offered as a one-shot request (see CControlView) while the mouse
// moves it, so that the swatch follows; the owner sets the shown level with
// SetLevel.
class CColorPickerDialog::CComponentBar : public CNativeControlView
{
public:
    CComponentBar(CGroupView* parent, const CLocalRect& rect) : CNativeControlView(parent)
    {
        *GetRectPtr() = rect;
        SetTransparentMode(kViewRectAllOpaque);
        CreateNative(kScrollBarProc, "", rect, 0, 0, kMaxLevel);
    }

    // Only stores it; shown at the next update pass.
    void SetLevel(s16 level) { fLevel = level; }

    bool GetRequestedLevel(s16* level) { return fRequest.Take(level); }

    void UpdateGraphics() override { MacUpdateGraphics(fLevel); }
    void PositionChanged(const CLocalRect*, const CLocalRect* newRect) override
    {
        PositionNative(*newRect);
    }

    // Arrows and page areas move the bar here (the bar never moves itself
    // for them); the thumb has moved it already.
    void MacActionCallback(s16 part) override
    {
        TNativeControl control = GetNativeControl();
        s16 step = 0;
        switch (part)
        {
        case NSPlatform::kControlUpButtonPart:
            step = -1;
            break;
        case NSPlatform::kControlDownButtonPart:
            step = 1;
            break;
        case NSPlatform::kControlPageUpPart:
            step = static_cast<s16>(-kPageStep);
            break;
        case NSPlatform::kControlPageDownPart:
            step = kPageStep;
            break;
        // Other parts, the thumb among them, leave step at 0: the control already holds the new
        // value and is only read below.
        default:
            break;
        }
        if (step != 0)
        {
            // Keeps a step inside the range: a page down from 250 gives 266, cut to 255, and a
            // page up from 5 gives -11, cut to 0.
            const s16 level =
                std::clamp(static_cast<s16>(MacGetValue(control) + step), s16{0}, kMaxLevel);
            CMacControlState state(this);
            MacSetValue(control, level);
        }
        Offer(MacGetValue(control));
    }

    // A thumb released where the last action left it offers nothing new.
    void MacControlClicked(s16 part) override
    {
        if (part != 0)
            Offer(MacGetValue(GetNativeControl()));
    }

private:
    void Offer(s16 level)
    {
        fRequest.Offer(level, fLevel, [this] { ForceSetup(); });
    }

    // The level the owner last set, not the one under the user's mouse. Offer passes it along so
    // that a new level can be told from the one already shown.
    s16 fLevel = 0;
    CValueRequest fRequest;
};

// ---- The swatch

// The colour as it stands, framed in black; redrawn when it changes.
class CColorPickerDialog::CSwatchView : public CView
{
public:
    // Keeps the pointer, not a copy, so the colour must outlive this view. The dialog passes its
    // own fColor and deletes the swatch in its destructor, while that member still exists.
    CSwatchView(CGroupView* parent, const CLocalRect& rect, const CRGBColor* colour)
        : CView(parent), fColor(colour)
    {
        *GetRectPtr() = rect;
        SetTransparentMode(kViewRectAllOpaque);
    }

    void Draw() override
    {
        CCanvas canvas(GetCanvasSpec());
        const CLocalRect r = GetRect();
        canvas.DrawRect(&r, *fColor);
        canvas.DrawFrame(&r, CRGBColor::kBlack);
        // Records what is now on screen, so that the next update pass finds no difference and asks
        // for no second redraw.
        fDrawn = *fColor;
    }

    void UpdateGraphics() override
    {
        if (!fDrawn.IsEqual(*fColor))
        {
            // Noted before the redraw has happened, so that further update passes with the same
            // colour do not invalidate again.
            fDrawn = *fColor;
            Invalidate(true);
        }
    }

private:
    const CRGBColor* fColor;
    CRGBColor fDrawn;
};

// ---- The dialog

namespace
{
constexpr s16 kMargin = 12;
constexpr s16 kRowTop = 56;
constexpr s16 kRowHeight = 16;
// Row i starts at kRowTop + i * kRowPitch, so the three rows start at 56, 82 and 108, with 10 free
// between one row and the next.
constexpr s16 kRowPitch = 26;
constexpr s16 kLabelWidth = 46;
constexpr s16 kLevelWidth = 32;
constexpr s16 kSwatchWidth = 48;
constexpr s16 kButtonWidth = 86;
constexpr s16 kButtonHeight = 26;
constexpr const char* kLabels[] = {"Red", "Green", "Blue"};

// Takes int because sums of s16 values are int in C++; the narrowing is done here once instead of
// at each edge.
CLocalRect Rect(int left, int top, int right, int bottom)
{
    return CLocalRect(static_cast<s16>(left), static_cast<s16>(top), static_cast<s16>(right),
                      static_cast<s16>(bottom));
}
} // namespace

// The base constructor has made the window before the body runs. The colour is copied from start
// in the initializer list because ShowLevel reads it while the rows are being built.
CColorPickerDialog::CColorPickerDialog(const char* prompt, const CRGBColor& start, SResult* result)
    : CModalDialog(CApplication::Get(), kMovableModalStyle, "Colour"), fResult(result),
      fColor(start)
{
    // The root view paints no background: a group paints it behind the
    // controls, its children, so that what lies behind a transparent view is
    // repainted when the view changes. Made first, deleted last.
    fBackground = std::make_unique<CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    const CLocalRect inner(0, 0, kClientWidth, kClientHeight);
    fBackground->Position(&inner);
    CGroupView* root = fBackground.get();
    // The columns are worked out from the right edge inwards: the swatch starts at 300 - 12 - 48 =
    // 240, the numbers at 240 - 8 - 32 = 200, and the bars fill what is left, from 58 to 194.
    const int swatchLeft = kClientWidth - kMargin - kSwatchWidth;
    const int levelLeft = swatchLeft - 8 - kLevelWidth;
    const int barLeft = kMargin + kLabelWidth;

    fPrompt = std::make_unique<CStaticTextView>(root, prompt != nullptr ? prompt : "");
    const CLocalRect promptRect = Rect(kMargin, kMargin, kClientWidth - kMargin, kRowTop - 8);
    fPrompt->Position(&promptRect);

    for (int i = 0; i < kComponentCount; ++i)
    {
        const int top = kRowTop + i * kRowPitch;
        fLabels[i] = std::make_unique<CStaticTextView>(root, kLabels[i]);
        const CLocalRect label = Rect(kMargin, top, barLeft - 4, top + kRowHeight);
        fLabels[i]->Position(&label);
        fBars[i] = std::make_unique<CComponentBar>(
            root, Rect(barLeft, top, levelLeft - 6, top + kRowHeight));
        fLevels[i] = std::make_unique<CStaticTextView>(root, "");
        const CLocalRect level = Rect(levelLeft, top, levelLeft + kLevelWidth, top + kRowHeight);
        fLevels[i]->Position(&level);
        // Comes last in the row because it writes to both the bar and the number, which must exist
        // by now.
        ShowLevel(i);
    }
    // The swatch spans all the rows, from 56 down to 56 + 2 * 26 + 16 = 124.
    const int rowsBottom = kRowTop + (kComponentCount - 1) * kRowPitch + kRowHeight;
    fSwatch = std::make_unique<CSwatchView>(
        root, Rect(swatchLeft, kRowTop, kClientWidth - kMargin, rowsBottom), &fColor);

    // The buttons are placed from the bottom right corner: both have their top at 142, Cancel runs
    // from 108 to 194 and OK from 202 to 288.
    const int buttonTop = kClientHeight - kMargin - kButtonHeight;
    fCancel = std::make_unique<CPushButtonView>(root, "Cancel");
    const CLocalRect cancel =
        Rect(kClientWidth - kMargin - 2 * kButtonWidth - 8, buttonTop,
             kClientWidth - kMargin - kButtonWidth - 8, buttonTop + kButtonHeight);
    fCancel->Position(&cancel);
    fOK = std::make_unique<CPushButtonView>(root, "OK");
    const CLocalRect ok = Rect(kClientWidth - kMargin - kButtonWidth, buttonTop,
                               kClientWidth - kMargin, buttonTop + kButtonHeight);
    fOK->Position(&ok);
    SetDefaultItem(fOK.get());
    SetCancelItem(fCancel.get());
}

CColorPickerDialog::~CColorPickerDialog()
{
    // Must come before the buttons are deleted: clearing the default item still calls
    // SetDefault(false) on the old button.
    SetDefaultItem(nullptr);
    SetCancelItem(nullptr);
    fOK.reset();
    fCancel.reset();
    fSwatch.reset();
    for (int i = kComponentCount - 1; i >= 0; --i)
    {
        fLevels[i].reset();
        fBars[i].reset();
        fLabels[i].reset();
    }
    fPrompt.reset();
    fBackground.reset();
}

// The component is used as an array index without a check, so it must be one of the three
// enumerators. The bar stays owned by the dialog.
CNativeControlView* CColorPickerDialog::GetComponentBar(EComponent component) const
{
    return fBars[component].get();
}

// Answers a reference so that the same choice serves for reading a component and for writing it.
// An index outside 0 to 2 ends up at blue.
u16& CColorPickerDialog::Component(int index)
{
    switch (static_cast<EComponent>(index))
    {
    case kRed:
        return fColor.fRed;
    case kGreen:
        return fColor.fGreen;
    case kBlue:
        return fColor.fBlue;
    }
    return fColor.fBlue;
}

void CColorPickerDialog::ShowLevel(int index)
{
    // Only reads the colour: a component of 0x1234 shows as level 18 and keeps its low byte.
    const s16 level = LevelOf(Component(index));
    fBars[index]->SetLevel(level);
    char text[8];
    std::snprintf(text, sizeof text, "%d", level);
    fLevels[index]->SetString(text);
}

void CColorPickerDialog::HandleChangeRequests()
{
    CModalDialog::HandleChangeRequests();
    for (int i = 0; i < kComponentCount; ++i)
    {
        s16 level = 0;
        if (fBars[i]->GetRequestedLevel(&level))
        {
            // Level 128 becomes 128 * 257 = 0x8080, whose high byte is 128 again, so ShowLevel
            // shows the level the user chose.
            Component(i) = ComponentOf(level);
            // Without this the bar would still hold the old level and show it again at the next
            // update pass.
            ShowLevel(i);
        }
    }
    // Looked at after the bars, so that a level requested in the same pass is already in the
    // colour that OK hands over. When both buttons have a request, OK wins.
    if (fOK->IsActionRequested())
    {
        // A null result is allowed: OK then just closes the dialog.
        if (fResult != nullptr)
        {
            fResult->fColor = fColor;
            fResult->fConfirmed = true;
        }
        TryClosing();
    }
    else if (fCancel->IsActionRequested())
        TryClosing();
}

} // namespace NSVostrane
