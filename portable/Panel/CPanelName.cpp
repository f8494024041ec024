#include "portable/Panel/CPanelName.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "gui/widgets/CCanvasEx.h"

NSVostrane::CFontSpec const CPanelName::kModuleNameFont("Arial", 11, true);

CPanelName::CPanelName(CBuildModule const& builder) : CPanel(nullptr, builder, 0, 0) {}

CPanelName::~CPanelName() = default;

void CPanelName::Click(NSVostrane::CClickSpec const& spec)
{
    if (spec.IsClick())
        PanelClick(spec.GetX(), spec.GetY());
    else if (spec.IsDoubleClick())
    {
        ChangePanelNameDialog();
        Invalidate(true);
    }
}

void CPanelName::Draw()
{
    DrawExceptSubViews();
    CCanvasEx canvas(GetCanvasSpec());
    const NSVostrane::CLocalRect whole = GetRect();
    // The shown selection is the selected flag: this panel sets both
    // together and never runs the panel update that copies one into the other.
    if (IsSelected())
    {
        NSVostrane::CLocalRect box = whole;
        const int inner = box.GetWidth() - 4;
        const int margin = (inner - canvas.GetTextWidth(GetName().c_str(), kModuleNameFont)) / 2;
        box.fLeft = static_cast<NSVostrane::s16>(box.fLeft + 2 + margin - 4);
        box.fRight = static_cast<NSVostrane::s16>(box.fRight - 2 - (margin - 2));
        box.fTop = static_cast<NSVostrane::s16>(box.fTop + 2);
        box.fBottom = static_cast<NSVostrane::s16>(box.fBottom - 2);
        canvas.DrawRect(&box, NSVostrane::CRGBColor::kLightGray);
    }
    canvas.DrawCentredAbbreviatedText(whole, GetName(), kModuleNameFont,
                                      NSVostrane::CRGBColor::kBlack);
}

void CPanelName::UpdateGraphics()
{
    Invalidate(true);
}

void CPanelName::SetSelectedAndInvalidate(bool selected)
{
    if (selected == IsSelected())
        return;
    // Stores the flag; the name bar it also tells is never drawn.
    CPanel::SetSelectedAndInvalidate(selected);
    Invalidate(true);
}
