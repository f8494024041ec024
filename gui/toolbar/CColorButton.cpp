/*
 * Draws the catalogue's current module colour as a button and splits its clicks in two: the colour
 * field recolours the top patch's selection, the arrow strip opens the palette. The colour itself
 * lives in CModuleFactory; SetupState copies it into fShownColor and asks for a redraw when it
 * differs, and Draw paints that copy. DropDown builds the window and its palette on first use and
 * afterwards only places and shows them again.
 */
#include "gui/toolbar/CColorButton.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/toolbar/CPaletteView.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/popups/CDropDownMenu.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

using NSVostrane::s16;

CColorButton::CColorButton(NSVostrane::CGroupView* parent)
    : CControlView(parent), fGUI(this, CFrameButtonGUI::kFrameNarrow)
{
    fGUI.SetState(CFrameButtonGUI::kUp);
    NSVostrane::CLocalRect r = parent != nullptr ? parent->GetRect() : NSVostrane::CLocalRect();
    r.SetSize(kWidth, kHeight);
    Position(&r);
}

CColorButton::~CColorButton()
{
    // The palette was made as a child of the window's root view, so it goes before the window.
    fPalette.reset();
    fDropDown.reset();
}

void CColorButton::Click(NSVostrane::CClickSpec const& spec)
{
    // With the left edge at 0 and the right at 35, x up to 27 counts as the field and 28 onwards
    // as the arrow.
    if (spec.GetX() <= GetRect().fRight - kArrowWidth)
    {
        CPatch* patch =
            CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
        if (patch != nullptr && CModuleFactory::gFactory != nullptr)
            patch->InternalRecolorSelection(CModuleFactory::gFactory->GetCurrentModuleColor());
        return;
    }
    DropDown();
}

void CColorButton::DropDown()
{
    if (!fDropDown)
    {
        // Both stay in locals until they are complete: if making the palette throws, the members
        // remain empty and the next drop-down starts afresh.
        auto window = std::make_unique<CDropDownMenu>();
        auto palette = std::make_unique<CPaletteView>(window->GetRootView());
        window->SetFocusView(palette.get());
        fDropDown = std::move(window);
        fPalette = std::move(palette);
    }
    NSVostrane::CABCWindow* own = GetMotherWindow();
    if (own == nullptr)
        return;
    s16 x = 0;
    s16 y = 0;
    const NSVostrane::CLocalRect r = GetRect();
    own->MacLocalToGlobal(r.fLeft, r.fBottom, &x, &y);
    const NSVostrane::CGlobalRect at(x, y, static_cast<s16>(x + CPaletteView::kWidth),
                                     static_cast<s16>(y + CPaletteView::kHeight));
    fDropDown->PrimeAtPos(&at);
    // The capture brings clicks outside the palette to CPaletteView::Click too, which closes the
    // drop-down.
    fPalette->BeginMouseCapture();
}

void CColorButton::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    fGUI.DrawDropDown(r);
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    const NSVostrane::CLocalRect field(static_cast<s16>(r.fLeft + 1), static_cast<s16>(r.fTop + 1),
                                       static_cast<s16>(r.fRight - 9),
                                       static_cast<s16>(r.fBottom - 1));
    canvas.DrawRect(&field, CPanel::MapPanelColorToRBGColor(fShownColor));
    canvas.DrawTransparentBitmap(static_cast<s16>(r.fLeft + 7), static_cast<s16>(r.fTop + 2),
                                 fArrowBitmap);
}

void CColorButton::SetupState()
{
    CControlView::SetupState();
    if (CModuleFactory::gFactory == nullptr)
        return;
    const NSFile_V11::EModuleColor current = CModuleFactory::gFactory->GetCurrentModuleColor();
    if (current != fShownColor)
    {
        fShownColor = current;
        Invalidate(true);
    }
}
