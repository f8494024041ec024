/*
 * Ties a light to its panel: construction adds it to the panel's LED list, and its context, module
 * id and number are asked of the panel at each call rather than stored. SetValue turns a number
 * into a SetColor call, which does nothing here and is there for subclasses to override.
 */
#include "portable/Panel/items/CPnlLed.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "portable/Panel/CPanel.h"

CPnlLed::CPnlLed(CPanel* panel, int x, int y, unsigned short group)
    : CPanelItem(panel, x, y), fGroup(group), fPanel(panel)
{
    SetSize(7, 7);
    fPanel->AddLed(this);
}

CPnlLed::~CPnlLed() = default;

void CPnlLed::Draw() {}

void CPnlLed::DoContextMenu(NSVostrane::CLocalPoint const& point)
{
    if (NSVostrane::CView::GetMouseView() == this)
        fPanel->LedDoContextMenu(this, point.fX, point.fY);
}

void CPnlLed::SetColor(ELedColor) {}

void CPnlLed::SetValue(unsigned short value)
{
    // The bound keeps the cast within ELedColor: 3 becomes kLedLevel3, while 4 leaves the light as
    // it was.
    if (value <= kLedLevel3)
        SetColor(static_cast<ELedColor>(value));
}

NSFile_V7::EContext CPnlLed::GetContext() const
{
    return fPanel->GetContext();
}

NSVostrane::u8 CPnlLed::GetModuleId() const
{
    return fPanel->GetID();
}

NSVostrane::u16 CPnlLed::GetLedNo() const
{
    return fPanel->GetLedNo(this);
}

void CPnlLed::DrawImage(NSVostrane::TBitmapID const& image)
{
    const NSVostrane::CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawBitmap(r.fLeft, r.fTop, image);
}
