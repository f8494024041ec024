/*
 * Draws a button in two steps: a frame chosen by the state, then a client area with the face
 * colour and a caption or image. Draw passes the rectangle and the pressed flag from DrawFrame to
 * DrawClient. DrawDropDown gives a strip on the right to DrawButton, which shows the state there,
 * and draws the client unpressed in the rest. The face setters store their values and the latest
 * caption or bitmap call decides the kind of face; nothing changes on screen until the next draw.
 */
#include "portable/Panel/parts/CFrameButtonGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/MetallicFrames.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/Color.h"
#include "gui/Font.h"

#include <algorithm>
#include <exception>

using NSVostrane::CCanvas;
using NSVostrane::CLocalRect;
using NSVostrane::CRGBColor;
using NSVostrane::s16;

namespace
{

// The drop-down arrow, an application image drawn with its key colour
// transparent.
const NSVostrane::TBitmapID kDropDownArrow(525, 1);
constexpr s16 kArrowStripWidth = 9;

CLocalRect Shrunk(CLocalRect const& r, int n)
{
    // Nothing stops the sides from crossing: a rectangle 1 wide shrunk by 1 has width -1.
    // DrawClient tests for this before it places a face.
    return CLocalRect(static_cast<s16>(r.fLeft + n), static_cast<s16>(r.fTop + n),
                      static_cast<s16>(r.fRight - n), static_cast<s16>(r.fBottom - n));
}

} // namespace

CFrameButtonGUI::CFrameButtonGUI(NSVostrane::CView* owner, EFrameSize size)
    : fOwner(owner), fOwnFaceColor(Color::kModuleBack), fFaceColor(&fOwnFaceColor), fFrameSize(size)
{
}

CFrameButtonGUI::CFrameButtonGUI(NSVostrane::CView* owner, EFrameSize size,
                                 std::string const& caption)
    : CFrameButtonGUI(owner, size)
{
    SetCaption(caption);
}

CFrameButtonGUI::CFrameButtonGUI(NSVostrane::CView* owner, EFrameSize size,
                                 NSVostrane::TBitmapID const& id, bool transparent)
    : CFrameButtonGUI(owner, size)
{
    SetBitmap(id, transparent);
}

CFrameButtonGUI::~CFrameButtonGUI() = default;

void CFrameButtonGUI::SetCaption(std::string const& caption)
{
    fFaceKind = kCaptionFace;
    fCaption = caption;
}

void CFrameButtonGUI::SetBitmap(NSVostrane::TBitmapID const& id, bool transparent)
{
    fFaceKind = kBitmapIdFace;
    fBitmapID = id;
    fTransparent = transparent;
}

void CFrameButtonGUI::SetBitmap(NSVostrane::CBitmap32 const* bitmap, bool transparent)
{
    fFaceKind = kBitmapFace;
    // Just the pointer is kept, so the bitmap has to stay alive for as long as this button may
    // draw it.
    fBitmap = bitmap;
    fTransparent = transparent;
}

void CFrameButtonGUI::SetFaceColor(CRGBColor const& colour)
{
    // Shows while fFaceColor points at the own colour, as it does until the pointer form is
    // called.
    fOwnFaceColor = colour;
}

void CFrameButtonGUI::SetFaceColor(CRGBColor const* colour)
{
    // The colour is read anew at each draw, so a change made by its owner appears at the next one.
    // It must not be null and must outlive its use here.
    fFaceColor = colour;
}

void CFrameButtonGUI::Draw()
{
    Draw(fOwner->GetRect());
}

void CFrameButtonGUI::Draw(CLocalRect const& rect)
{
    // Set beforehand because several states, kFlat among them, leave the flag untouched in
    // DrawFrame.
    bool pressed = false;
    const CLocalRect client = DrawFrame(rect, fState, fFrameSize, &pressed);
    DrawClient(client, pressed);
}

void CFrameButtonGUI::DrawDropDown()
{
    DrawDropDown(fOwner->GetRect());
}

void CFrameButtonGUI::DrawDropDown(CLocalRect const& rect)
{
    const CLocalRect rest = DrawButton(rect, fState, fFrameSize);
    // With a width of 9 or less the arrow strip takes everything, so neither a face nor the outer
    // frame is drawn.
    if (rest.GetWidth() <= 0 || rest.GetHeight() <= 0)
        return;
    DrawClient(rest, false);
    bool pressed = false;
    // This comes after the client, which fills the rest right up to its edges and would cover the
    // frame. The state is fixed at kUp, so the outline does not follow fState, and the flag is not
    // used.
    DrawFrame(rect, kUp, kFrameNarrow, &pressed);
}

CLocalRect CFrameButtonGUI::DrawFrame(CLocalRect const& rect, EButtonState state, EFrameSize size,
                                      bool* pressed) const
{
    // The client's inset: 2 for a wide frame, else 1. The plain button states and kActive return
    // inner instead, so their client is inset by 1 whatever the size.
    const int b = size == kFrameWide ? 2 : 1;
    const bool wide = size == kFrameWide;
    CCanvas canvas(fOwner->GetCanvasSpec());
    const CLocalRect inner = Shrunk(rect, 1);
    const CRGBColor light = CRGBColor::GetMetallicLight();
    const CRGBColor shadow = CRGBColor::GetMetallicShadow();
    const s16 l = rect.fLeft, t = rect.fTop, r = rect.fRight, bo = rect.fBottom;
    switch (state)
    {
    case kFlat:
        // Drawn in the face colour, the frame merges with the client and the button looks flat.
        // The other wide styles below use the same colour for their second ring.
        canvas.DrawFrame(&rect, *fFaceColor);
        if (wide)
            canvas.DrawFrame(&inner, *fFaceColor);
        return Shrunk(rect, b);
    case kMetallicOut:
        NSVostrane::DrawOutwardMetallicFrame(&canvas, &rect);
        if (wide)
            canvas.DrawFrame(&inner, *fFaceColor);
        return Shrunk(rect, b);
    case kMetallicIn:
        NSVostrane::DrawInwardMetallicFrame(&canvas, &rect);
        if (wide)
            canvas.DrawFrame(&inner, *fFaceColor);
        *pressed = true;
        return Shrunk(rect, b);
    case kThickMetallicOut:
        NSVostrane::DrawThickOutwardMetallicFrame(&canvas, &rect);
        return Shrunk(rect, b);
    case kThickMetallicIn:
        NSVostrane::DrawThickInwardMetallicFrame(&canvas, &rect);
        *pressed = true;
        return Shrunk(rect, b);
    case kButtonMetallicOut:
        NSVostrane::DrawOutwardButtonStyleMetallicFrame(&canvas, &rect);
        return Shrunk(rect, b);
    case kButtonMetallicIn:
        NSVostrane::DrawInwardButtonStyleMetallicFrame(&canvas, &rect);
        *pressed = true;
        return Shrunk(rect, b);
    case kShadowFrame:
        canvas.DrawFrame(&rect, shadow);
        if (wide)
            canvas.DrawFrame(&inner, *fFaceColor);
        return Shrunk(rect, b);
    case kGroove:
    case kRidge:
    {
        // Two frames one pixel apart, the upper left drawn over the lower right. For a rectangle
        // of 20 by 10 they span 1 to 20 and 0 to 19 across. A groove has its shadow on the upper
        // frame, and a ridge swaps the two colours.
        const CLocalRect lower(static_cast<s16>(l + 1), static_cast<s16>(t + 1), r, bo);
        const CLocalRect upper(l, t, static_cast<s16>(r - 1), static_cast<s16>(bo - 1));
        canvas.DrawFrame(&lower, state == kGroove ? light : shadow);
        canvas.DrawFrame(&upper, state == kGroove ? shadow : light);
        return Shrunk(rect, b);
    }
    case kUp:
    case kDown:
    case kNormal:
        // kDown gets the same frame as kUp and reports not pressed, so the face is not shifted
        // either.
        canvas.DrawFrame(&rect, fFocused ? Color::kBtnFrameFocused : Color::kBtnFrame);
        *pressed = false;
        return inner;
    case kActive:
        canvas.DrawHorizontalLine(l, t, static_cast<s16>(r - 1), CRGBColor::kWhite);
        canvas.DrawVerticalLine(l, static_cast<s16>(t + 1), static_cast<s16>(bo - 2),
                                CRGBColor::kWhite);
        canvas.DrawHorizontalLine(l, static_cast<s16>(bo - 1), static_cast<s16>(r - 1),
                                  CRGBColor::kBlack);
        canvas.DrawVerticalLine(static_cast<s16>(r - 1), static_cast<s16>(t + 1),
                                static_cast<s16>(bo - 2), CRGBColor::kBlack);
        *pressed = false;
        return inner;
    }
    // A state outside the styles: no frame.
    return Shrunk(rect, b);
}

void CFrameButtonGUI::DrawClient(CLocalRect const& rect, bool pressed) const
{
    CCanvas canvas(fOwner->GetCanvasSpec());
    // The fill covers the full client, before the pressed shift, so no uncovered line is left at
    // the left and top.
    canvas.DrawRect(&rect, *fFaceColor);
    CLocalRect face = rect;
    if (pressed)
    {
        // Only the left and top move, so the area also shrinks by one and the rounding decides
        // whether an image moves. A width of 21 with an image of 10 goes from offset 5 to 6, while
        // a width of 20 stays at 5.
        face.fLeft = static_cast<s16>(face.fLeft + 1);
        face.fTop = static_cast<s16>(face.fTop + 1);
    }
    const int w = face.GetWidth();
    const int h = face.GetHeight();
    // A client one pixel wide or high is used up by the pressed shift and ends here with just its
    // colour.
    if (w <= 0 || h <= 0)
        return;
    int bw = 0;
    int bh = 0;
    switch (fFaceKind)
    {
    case kNoFace:
        return;
    case kCaptionFace:
        // Leaves out one column on the left, so the caption is centred in what remains.
        face.fLeft = static_cast<s16>(face.fLeft + 1);
        canvas.DrawCentredText(&face, fCaption.c_str(), Font::kSmallButton, CRGBColor::kBlack);
        return;
    case kBitmapIdFace:
        try
        {
            s16 sw = 0, sh = 0;
            NSVostrane::CABCCanvas::GetBitmapSize(fBitmapID, &sw, &sh);
            bw = sw;
            bh = sh;
        }
        catch (std::exception const&)
        {
            // A missing image leaves the face plain.
            return;
        }
        break;
    case kBitmapFace:
        // A null pointer is allowed and gives a plain face.
        if (fBitmap == nullptr)
            return;
        bw = fBitmap->GetWidth();
        bh = fBitmap->GetHeight();
        break;
    }
    // An image larger than the face would get a negative offset; the 0 pins it to the top-left
    // corner, so its right and bottom are what is cut off.
    const s16 x = static_cast<s16>(face.fLeft + std::max(0, w / 2 - bw / 2));
    const s16 y = static_cast<s16>(face.fTop + std::max(0, h / 2 - bh / 2));
    // The source never reaches past the image, whatever the client's size.
    const s16 sw = static_cast<s16>(std::min(bw, w));
    // A face 20 high shows the first 20 rows of an image 30 high, and all of an image 12 high.
    const s16 sh = static_cast<s16>(std::min(bh, h));
    if (fFaceKind == kBitmapFace)
    {
        if (fTransparent)
            canvas.DrawTransparentBitmap(x, y, fBitmap, 0, 0, sw, sh);
        else
            canvas.DrawBitmap(x, y, fBitmap, 0, 0, sw, sh);
        return;
    }
    if (fTransparent)
        canvas.DrawTransparentBitmap(x, y, fBitmapID, 0, 0, sw, sh);
    else
        canvas.DrawBitmap(x, y, fBitmapID, 0, 0, sw, sh);
}

CLocalRect CFrameButtonGUI::DrawButton(CLocalRect const& rect, EButtonState state,
                                       EFrameSize size) const
{
    // The strip takes the last 9 columns: from a rectangle spanning 0 to 60 it gets 51 to 60, and
    // 0 to 51 is returned to the caller.
    const CLocalRect strip(static_cast<s16>(rect.fRight - kArrowStripWidth), rect.fTop, rect.fRight,
                           rect.fBottom);
    bool pressed = false;
    CLocalRect client = DrawFrame(strip, state, size, &pressed);
    CCanvas canvas(fOwner->GetCanvasSpec());
    canvas.DrawRect(&client, pressed ? Color::kBtnFaceNoGroupDn : Color::kBtnFaceNoGroupUp);
    // The face is already filled, so the rectangle now serves as the arrow's position: one column
    // in, and with a client 16 high, 16 / 2 - 2 = 6 rows down.
    client.Offset(1, static_cast<s16>(client.GetHeight() / 2 - 2));
    try
    {
        canvas.DrawTransparentBitmap(client.fLeft, client.fTop, kDropDownArrow);
    }
    catch (std::exception const&)
    {
        // Without its image the strip shows no arrow.
    }
    // The width is not checked here: a rectangle narrower than the strip gives a negative one,
    // which DrawDropDown tests.
    return CLocalRect(rect.fLeft, rect.fTop, static_cast<s16>(rect.fRight - kArrowStripWidth),
                      rect.fBottom);
}
