/*
 * Builds a panel for one module type, sizes the window around it and paints an info text below.
 * The constructor either obtains a panel or throws, so Draw uses fPanel without a null test. Draw
 * reads the text afresh each time, while setting it requests no redraw.
 */
#include "portable/Panel/popups/CToolFloater.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/XPOutOfRange.h"

#include <exception>

CToolFloater::CToolFloater(unsigned char moduleType)
{
    if (CModuleFactory::gFactory == nullptr)
        throw XPOutOfRange(XPOutOfRange::kModuleType);
    fPanel = CModuleFactory::gFactory->CreatePanelFromType(moduleType);
    if (!fPanel)
        throw XPOutOfRange(XPOutOfRange::kModuleType);
    fPanel->PositionXY(0, 0);
    NSVostrane::CLocalRect panel = fPanel->GetRect();
    // A panel 100 pixels high gives a root view of 118; the strip's space is reserved even while
    // the text is empty.
    GetRootView()->SetSize(panel.GetWidth(),
                           static_cast<NSVostrane::s16>(panel.GetHeight() + kInfoHeight));
    GetRootView()->AddSubView(fPanel.get());
}

CToolFloater::~CToolFloater() = default;

void CToolFloater::Draw()
{
    try
    {
        fPanel->Draw();
        if (fInfoText.empty())
            return;
        NSVostrane::CLocalRect strip = fPanel->GetRect();
        strip.MoveDown();
        strip.SetHeight(kInfoHeight);
        NSVostrane::CCanvas canvas(GetCanvasSpec());
        canvas.DrawFrame(&strip, NSVostrane::CRGBColor::kBlack);
        // Each frame is one pixel thick, so after both shrinks 18 - 4 = 14 pixels of height remain
        // for the fill and the text.
        strip.Shrink(1);
        canvas.DrawFrame(&strip, NSVostrane::CRGBColor::kWhite);
        strip.Shrink(1);
        canvas.DrawRect(&strip, NSVostrane::CRGBColor::GetMetallicBackground());
        canvas.DrawCentredText(&strip, fInfoText.c_str(),
                               NSVostrane::CABCCanvas::GetDefaultFontSpec(),
                               NSVostrane::CRGBColor::kBlack);
    }
    catch (std::exception const&)
    {
        // A tooltip that cannot be drawn in full is left as far as it got;
        // the next update draws it again.
    }
}
