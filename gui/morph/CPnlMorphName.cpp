#include "gui/morph/CPnlMorphName.h"

#include "Vostrane/Core/draw/CRGBColor.h"
#include "gui/Font.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/widgets/CCanvasEx.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Utility/XPIncompleteData.h"

using NSVostrane::u8;

namespace
{
// The record: kind 1, the length of the rest, the parameter byte, the name.
constexpr u8 kRecordKind = 1;
constexpr u8 kRecordLength = 1 + CPnlMorphName::kNameLength;
constexpr u8 kFirstSource = 8;
} // namespace

CPnlMorphName::CPnlMorphName(CMorphContainer* container, u8 group, int x, int y)
    : CPnlCustom(container, x, y, 0), fContainer(container), fGroup(group)
{
    SetSize(kWidth, kHeight);
    // Only the name is drawn: the strip's face shows around it.
    SetTransparentMode(kViewRectAllTransparent);
    container->GetBuilder().GetParamName(group, fName);
}

CPnlMorphName::~CPnlMorphName() = default;

void CPnlMorphName::Draw()
{
    fDrawnName = fName;
    CCanvasEx canvas(GetCanvasSpec());
    // Centred; a line of the font taller than the item ends at the item's
    // bottom, its spare rows above in the ascent's room for accents, so that
    // descenders stay inside.
    NSVostrane::CLocalRect rect = GetRect();
    const NSVostrane::s16 line = canvas.GetTextHeight(Font::kTBWindowFontSml);
    if (line > rect.GetHeight())
        rect.fTop = static_cast<NSVostrane::s16>(rect.fBottom - line);
    canvas.DrawCentredText(&rect, fDrawnName.c_str(), Font::kTBWindowFontSml,
                           NSVostrane::CRGBColor::kBlack);
}

void CPnlMorphName::UpdateGraphics()
{
    if (CModule* module = fContainer->GetModule())
        module->GetParamName(fGroup, fName);
    if (fName != fDrawnName)
        Invalidate(true);
}

void CPnlMorphName::DoContextMenu(NSVostrane::CLocalPoint const& point)
{
    fContainer->ShowControlMenu(fContainer->GetKnob(fGroup), point.fX, point.fY);
}

bool CPnlMorphName::OnSecondClick(short x, short y)
{
    fContainer->GetKnob(fGroup)->DoChangeName(NSVostrane::CLocalPoint(x, y));
    return true;
}

bool CPnlMorphName::GetCustomRequestedChange(NSFile_V7::CCustomData& data)
{
    std::string name = fName;
    if (CModule const* module = fContainer->GetModule())
        module->GetParamName(fGroup, name);
    WriteRecord(data, name);
    return true;
}

void CPnlMorphName::GetCustomData(NSFile_V7::CCustomData& data) const
{
    WriteRecord(data, fName);
}

void CPnlMorphName::WriteRecord(NSFile_V7::CCustomData& data, std::string const& name) const
{
    data.WriteCustomUBYTE(kRecordKind);
    data.WriteCustomUBYTE(kRecordLength);
    data.WriteCustomUBYTE(static_cast<u8>(kFirstSource + fGroup));
    data.WriteCustomString(name, kNameLength);
}

void CPnlMorphName::SetCustomData(NSFile_V7::CCustomData const& data)
{
    std::string name;
    try
    {
        data.ReadCustomUBYTE();
        const u8 length = data.ReadCustomUBYTE();
        if (length != kRecordLength)
        {
            // Not a name record: passed over by its own length so that the
            // records after it stay in step.
            if (length > 0)
                data.ReadCustomString(name, length);
            return;
        }
        const u8 param = data.ReadCustomUBYTE();
        data.ReadCustomString(name, kNameLength);
        // A record that names another group's source belongs to another
        // item: out of order or corrupt, it must not rename this group.
        if (param != kFirstSource + fGroup)
            return;
    }
    catch (XPIncompleteData const&)
    {
        return;
    }
    if (CModule* module = fContainer->GetModule())
        module->SetParamName(fGroup, name.substr(0, name.find('\0')));
}
