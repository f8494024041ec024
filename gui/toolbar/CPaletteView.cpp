/*
 * Lays out the module colours as a grid of buttons and turns one click into a choice. Click tests
 * the buttons itself, hands the chosen id to the catalogue and to the top patch, then gives up its
 * captures and hides the window it sits in. Losing the capture hides it as well. The palette keeps
 * no record of the choice; the catalogue holds it.
 */
#include "gui/toolbar/CPaletteView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

using NSVostrane::s16;

CPaletteView::CColoredMenuButton::CColoredMenuButton(NSVostrane::CGroupView* parent,
                                                     NSFile_V11::EModuleColor colour)
    : CColoredCheckButton(parent, CPanel::MapPanelColorToRBGColor(colour), ""), fColorID(colour)
{
}

CPaletteView::CPaletteView(NSVostrane::CGroupView* parent) : CSolidColorGroupView(parent)
{
    SetBackgroundColor(NSVostrane::CRGBColor::kWhite);
    // Positions follow kOrder, not the ids: position 2 holds colour id 13. PositionSubViews
    // dereferences every entry, so the array is filled before the view is positioned.
    for (std::size_t p = 0; p < kColorCount; ++p)
        fButtons[p] =
            std::make_unique<CColoredMenuButton>(this, NSFile_V11::EModuleColor(kOrder[p]));
    NSVostrane::CLocalRect r = GetRect();
    r.SetSize(kWidth, kHeight);
    Position(&r);
}

CPaletteView::~CPaletteView() = default;

void CPaletteView::Hide()
{
    if (NSVostrane::CABCWindow* window = GetMotherWindow())
        window->Hide();
}

void CPaletteView::Click(NSVostrane::CClickSpec const& spec)
{
    // The gaps between the buttons match none of them, so a click there changes no colour but
    // still closes the palette.
    for (std::unique_ptr<CColoredMenuButton> const& button : fButtons)
        if (button->IsPointInView(spec.GetX(), spec.GetY()))
        {
            if (CModuleFactory::gFactory != nullptr)
                CModuleFactory::gFactory->SetCurrentModuleColor(button->GetColorID());
            if (CPatch* patch = CPatchManager::gManager != nullptr
                                    ? CPatchManager::gManager->GetTopPatch()
                                    : nullptr)
                patch->InternalRecolorSelection(button->GetColorID());
            break;
        }
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    if (DoesViewHaveKeyboardCapture())
        EndKeyboardCapture();
    // A setup pass is where CColorButton::SetupState picks up the new colour.
    NSVostrane::CApplication::ForceSetupIfRunning();
    Hide();
}

void CPaletteView::CaptureLost()
{
    Hide();
}

void CPaletteView::PositionSubViews()
{
    CSolidColorGroupView::PositionSubViews();
    const NSVostrane::CLocalRect own = GetRect();
    for (std::size_t p = 0; p < kColorCount; ++p)
    {
        NSVostrane::CLocalRect r;
        if (p == 0)
            r = NSVostrane::CLocalRect(4, 4, 4 + 104, 4 + 14);
        else
        {
            // Position 0 is the wide bar, so the grid counts from p - 1: p = 6 gives column 1, row
            // 1 and the rectangle from 31, 40 to 54, 54. The last, p = 24, ends at 108, 126, which
            // leaves 4 pixels to the palette's right and bottom edges.
            const auto column = static_cast<s16>((p - 1) % 4);
            const auto row = static_cast<s16>((p - 1) / 4);
            const auto x = static_cast<s16>(4 + 27 * column);
            const auto y = static_cast<s16>(22 + 18 * row);
            r = NSVostrane::CLocalRect(x, y, static_cast<s16>(x + 23), static_cast<s16>(y + 14));
        }
        r.Offset(own.fLeft, own.fTop);
        fButtons[p]->Position(&r);
    }
}

void CPaletteView::DrawExceptSubViews()
{
    CSolidColorGroupView::DrawExceptSubViews();
    // Drawn after the base class, whose background would otherwise cover the frame.
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    const NSVostrane::CLocalRect r = GetRect();
    canvas.DrawFrame(&r, NSVostrane::CRGBColor::kBlack);
}
