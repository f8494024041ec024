/*
 * Keeps two copies of the text: the wanted one, written by SetString, and the shown one, last
 * handed to the native control. The constructors store the wanted text first and then run Build,
 * which creates the control and gives it text and font. After that UpdateGraphics compares the
 * copies and passes a difference on.
 */
#include "Vostrane/Core/views/CStaticTextView.h"

#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/support/CStringHelpers.h"

#include <cstring>

namespace NSVostrane
{

CStaticTextView::CStaticTextView(CGroupView* parent, const char* text)
    : CStaticTextView(parent, text, CABCCanvas::GetDefaultFontSpec())
{
}

CStaticTextView::CStaticTextView(CGroupView* parent, const char* text, const CFontSpec& font)
    : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    SetString(text);
    Build(font);
}

CStaticTextView::CStaticTextView(CGroupView* parent, long textID)
    : CStaticTextView(parent, textID, CABCCanvas::GetDefaultFontSpec())
{
}

CStaticTextView::CStaticTextView(CGroupView* parent, long textID, const CFontSpec& font)
    : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    SetString(textID);
    Build(font);
}

CStaticTextView::CStaticTextView(CGroupView* parent, const CDialogItemInfo* item)
    : CStaticTextView(parent, item, CABCCanvas::GetDefaultFontSpec())
{
}

CStaticTextView::CStaticTextView(CGroupView* parent, const CDialogItemInfo* item,
                                 const CFontSpec& font)
    : CNativeControlView(parent, item)
{
    SetString(item->fString);
    Build(font);
}

CStaticTextView::~CStaticTextView() = default;

// Needs the view's rectangle and fString in place. Both copies start out equal, so the first
// update pass does not set the text again.
void CStaticTextView::Build(const CFontSpec& font)
{
    SetTransparentMode(kViewRectAllTransparent);
    std::memcpy(fShownString, fString, sizeof fString);
    CreateNative(kStaticTextProc, "", GetRect(), 0, 0, 0);
    MacSetText(fShownString);
    MacSetFontSpec(font);
}

void CStaticTextView::SetString(const char* text)
{
    // A null text counts as an empty one.
    CopyChars(fString, text != nullptr ? text : "", kMaxStringLength);
}

void CStaticTextView::SetString(long textID)
{
    GetMaxedResourceString(static_cast<s32>(textID), fString, kMaxStringLength);
}

void CStaticTextView::GetString(char* text) const
{
    // Copies the whole array, 1001 bytes, however short the text is.
    std::memcpy(text, fString, sizeof fString);
}

// Changes neither copy of the text, so UpdateGraphics does not notice a text set directly through
// here.
void CStaticTextView::MacSetText(const char* text)
{
    CMacControlState state(this);
    MacSetData(GetNativeControl(), text, static_cast<s32>(std::strlen(text)), kControlDataText);
}

void CStaticTextView::UpdateGraphics()
{
    // The contents are compared: a text changed and changed back between two passes leaves the
    // control alone.
    if (std::strcmp(fString, fShownString) != 0)
    {
        std::memcpy(fShownString, fString, sizeof fString);
        MacSetText(fShownString);
        Invalidate(true);
    }
    MacUpdateGraphics(0);
}

void CStaticTextView::PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect)
{
    CNativeControlView::PositionChanged(oldRect, newRect);
    // The native control has its own position and must follow the view.
    PositionNative(*newRect);
}

} // namespace NSVostrane
