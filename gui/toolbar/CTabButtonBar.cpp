/*
 * Lays out a row of module buttons, tracks which one has the keyboard focus, and lends them the
 * icon sheet they paint from. Buttons and spacings join the row as they are created, and each
 * addition lays the row out again. Presses go up to the owning scroll view, while keys come down
 * from it and either move the focus or run the focused button's action. The focus is an index into
 * the button list, so spacings are never focused.
 */
#include "gui/toolbar/CTabButtonBar.h"

#include "Vostrane/Core/app/ApplicationResources.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/views/CToolbarSpaceView.h"
#include "gui/Color.h"
#include "gui/toolbar/CTabButton.h"
#include "gui/toolbar/CTabScrollView.h"

using NSVostrane::s16;

CTabButtonBar::CTabButtonBar(CTabScrollView* owner) : CToolbarView(owner), fOwner(owner)
{
    SetBackgroundColor(Color::kToolbarFace);
    SetSize(kWidth, kHeight);
    fButtons.reserve(255);
}

CTabButtonBar::~CTabButtonBar() = default;

// The returned reference stays valid as more buttons are added, because the vector holds pointers
// and growing it moves only those.
CTabButton& CTabButtonBar::CreateButton(NSVostrane::u8 id, std::string const& caption)
{
    fButtons.push_back(std::make_unique<CTabButton>(this, id, caption));
    PositionSubViews();
    return *fButtons.back();
}

void CTabButtonBar::CreateSpacing()
{
    fSpacings.push_back(std::make_unique<NSVostrane::CToolbarSpaceView>(this, kSpacingWidth));
    PositionSubViews();
}

void CTabButtonBar::ButtonClicked(CTabButton* button)
{
    fOwner->ButtonClicked(button);
}

void CTabButtonBar::SetFocusedButton(CTabButton const* button)
{
    // A null button, one from another bar or the one already focused matches nothing, so the focus
    // stays put and nothing is redrawn.
    for (std::size_t i = 0; i < fButtons.size(); ++i)
        if (fButtons[i].get() == button && i != fFocusedButton)
        {
            // The old button is invalidated before the index moves, since afterwards its position
            // is no longer known; both must repaint to move the focus mark.
            InvalidateButton(fFocusedButton);
            fFocusedButton = i;
            InvalidateButton(fFocusedButton);
        }
}

bool CTabButtonBar::IsButtonFocused(CTabButton const* button) const
{
    return fFocusedButton < fButtons.size() && fButtons[fFocusedButton].get() == button;
}

void CTabButtonBar::InvalidateButton(std::size_t index) const
{
    if (index < fButtons.size())
        fButtons[index]->Invalidate(true);
}

void CTabButtonBar::LoadModuleIcons()
{
    if (fIcons)
        return;
    std::unique_ptr<NSVostrane::CMemoryMedia> media =
        NSVostrane::ReadApplicationResource("VMTB", kIconSheetId);
    fIcons = NSVostrane::CBMPUtils::UnpackBMPTo32Bit(media.get());
}

void CTabButtonBar::DrawModuleIcon(NSVostrane::CABCBitmap* bitmap, s16 x, s16 y,
                                   NSVostrane::u8 type) const
{
    if (!fIcons || bitmap == nullptr)
        return;
    // Type 37, for example, is column 7 of row 3, so its cell starts at 161, 69 and the sheet must
    // be at least 183 wide and 91 high.
    const auto left = static_cast<s16>(kIconGrid * (type % kIconsPerRow));
    const auto top = static_cast<s16>(kIconGrid * (type / kIconsPerRow));
    // A sheet made for fewer types than the catalogue has leaves the
    // button plain rather than reading past its pixels.
    if (left + CTabButton::kIconSize > fIcons->GetWidth() ||
        top + CTabButton::kIconSize > fIcons->GetHeight())
        return;
    bitmap->DrawBitmap(x, y, fIcons.get(), left, top, CTabButton::kIconSize, CTabButton::kIconSize);
}

void CTabButtonBar::Draw()
{
    LoadModuleIcons();
    // Set up only after the load succeeded; from here the sheet is dropped on every way out, even
    // if drawing a button throws. A sheet loaded before this call is dropped too.
    const NSVostrane::CScopeExit release([this] { fIcons.reset(); });
    CToolbarView::Draw();
}

void CTabButtonBar::PositionSubViews()
{
    CSolidColorGroupView::PositionSubViews();
    const NSVostrane::CLocalRect bar = GetRect();
    s16 x = bar.fLeft;
    // Walks the subviews rather than fButtons, so that buttons and spacings share one row.
    for (std::size_t i = 0; i < CountSubViews(); ++i)
    {
        CView* item = GetSubView(i);
        const NSVostrane::CLocalRect r = item->GetRect();
        // The offset may be negative: a 24-pixel item in the 22-pixel bar starts one pixel above
        // its top.
        const auto top = static_cast<s16>(bar.fTop + (bar.GetHeight() - r.GetHeight()) / 2);
        item->PositionXY(x, top);
        // From x 0, a 24-wide item puts the next at 25, and a 5-wide spacing there puts the one
        // after at 31.
        x = static_cast<s16>(x + r.GetWidth() + 1);
    }
}

bool CTabButtonBar::RouteKeySpec(NSVostrane::CKeySpec const* key)
{
    if (key == nullptr)
        return false;
    const bool down = key->fState == NSVostrane::CKeySpec::kDown;
    const bool repeat = key->fState == NSVostrane::CKeySpec::kRepeat;
    // Only the first press counts here, so holding the key down does not insert a module again and
    // again.
    if (down && (key->fVirtualKey == NSVostrane::CKeySpec::kReturn ||
                 key->fVirtualKey == NSVostrane::CKeySpec::kNumberPadEnter))
    {
        if (fFocusedButton < fButtons.size())
            fButtons[fFocusedButton]->Action();
        // The key counts as handled even when the bar has no button to act on.
        return true;
    }
    if (!down && !repeat)
        return false;
    const char typed = static_cast<char>(key->fASCII);
    const bool previous = typed == '<' || typed == ',';
    const bool next = typed == '>' || typed == '.';
    if (!previous && !next)
        return false;
    if (fButtons.empty())
        return true;
    // Safe to subtract only because the empty bar has returned above; an unsigned 0 - 1 would wrap
    // to a huge index.
    const std::size_t last = fButtons.size() - 1;
    std::size_t focus = fFocusedButton;
    // Both directions wrap: with three buttons, previous from 0 gives 2 and next from 2 gives 0.
    // An index past the end is also brought back into range.
    if (previous)
        focus = focus == 0 || focus > last ? last : focus - 1;
    else
        focus = focus >= last ? 0 : focus + 1;
    SetFocusedButton(fButtons[focus].get());
    return true;
}
