/*
 * Shows a module's name and passes rename requests up to the panel. A new name waits for the next
 * UpdateGraphics, because Refresh just sets a flag, while a changed selection invalidates at once.
 */
#include "portable/Panel/items/CNameBar.h"

#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "gui/Font.h"
#include "gui/widgets/CCanvasEx.h"

#include <optional>

CNameBar::CNameBar(NSVostrane::CGroupView* parent, short x, short y)
    : CNameBar(parent, x, y, std::string())
{
}

CNameBar::CNameBar(NSVostrane::CGroupView* parent, short x, short y, std::string const& name)
    : CPanelItem(parent, x, y), fName(name)
{
    SetSize(kWidth, kHeight);
    // Only the name is drawn: the panel's picture shows around it.
    SetTransparentMode(kViewRectAllTransparent);
}

CNameBar::~CNameBar() = default;

void CNameBar::SetName(std::string const& name)
{
    fName = name;
    Refresh();
}

void CNameBar::SetSelected(bool selected)
{
    if (selected == fSelected)
        return;
    fSelected = selected;
    Invalidate(true);
}

bool CNameBar::OnClick(short, short)
{
    return false;
}

bool CNameBar::OnSecondClick(short, short)
{
    // The superview handles the request inside this call, and GetRequestedChange is true for that
    // time.
    ForceSetup();
    return true;
}

void CNameBar::Draw()
{
    CCanvasEx canvas(GetCanvasSpec());
    NSVostrane::CLocalRect rect = GetRect();
    if (fSelected)
        canvas.DrawRect(&rect, Color::kModuleFocus);
    // Moves the text up one pixel; the selection fill above has already used the unshifted
    // rectangle.
    rect.fTop = static_cast<NSVostrane::s16>(rect.fTop - 1);
    std::optional<NSVostrane::CABCWindow::CClipRect> clip;
    // The clip is declared outside this test so that it lasts until the text is drawn.
    if (NSVostrane::CABCWindow* window = GetMotherWindow())
        clip.emplace(window, rect);
    canvas.DrawLeftAbbreviatedText(rect, fName, Font::kPanelName, NSVostrane::CRGBColor::kBlack);
}
