// The morph strip's parameter hints: they lie in its own hint list and are
// placed around the strip's controls so that they stay on it.

#include "gui/morph/CMorphContainer.h"

#include "gui/hints/CHintView.h"
#include "gui/hints/CHintViewList.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/items/CPnlControl.h"

using NSFile_V7::CParamSpec;
using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

// The strip's parameters belong to the patch's morph module.
constexpr unsigned char kMorphModuleID = 1;
constexpr u8 kFirstSource = 8;
constexpr u8 kLastSource = 15;
constexpr s16 kHintWidth = 40;
constexpr s16 kHintHeight = 15;
constexpr s16 kKnobShift = 35;
constexpr s16 kSourceRise = 18;

CParamSpec Spec(unsigned char param)
{
    return CParamSpec(NSFile_V7::kPatchSettings, kMorphModuleID, param);
}

// The halves are integer divisions, 20 to the left and 7 upwards: a centre at (100, 30) gives a
// box from 80 to 120 and from 23 to 38. GetStripHintCenter adds the same halves back, so the round
// trip loses no pixel.
CLocalRect BoxAround(TPixel const& centre)
{
    const s16 left = static_cast<s16>(centre.x - kHintWidth / 2);
    const s16 top = static_cast<s16>(centre.y - kHintHeight / 2);
    return CLocalRect(left, top, static_cast<s16>(left + kHintWidth),
                      static_cast<s16>(top + kHintHeight));
}

bool Inside(CLocalRect const& inner, CLocalRect const& outer)
{
    return inner.fLeft >= outer.fLeft && inner.fTop >= outer.fTop && inner.fRight <= outer.fRight &&
           inner.fBottom <= outer.fBottom;
}

} // namespace

void CMorphContainer::GetStripHintCenter(u8 param, TPixel& centre) const
{
    // Without a control for the parameter, centre keeps the value the caller gave it.
    CPnlControl const* control = GetControl(param);
    if (control == nullptr)
        return;
    control->GetItemCenter(centre);
    CLocalRect box = BoxAround(centre);
    if (param >= kFirstSource)
    {
        // The outer boxes are wider than their buttons. Around the first button's middle at 19 the
        // box would start at -1, and the shift makes that 0; around the last one's at 273 + 19 =
        // 292 it would end at 312, past the width of 311, and the shift makes that 307.
        const s16 dx = param == kFirstSource ? 1 : param == kLastSource ? -5 : 0;
        box.Offset(dx, static_cast<s16>(-kSourceRise));
    }
    else
    {
        CLocalRect right = box;
        right.Offset(kKnobShift, 0);
        // The last knob starts at 39 * 7 + 9 = 282, so its box moved right would end beyond 282 +
        // 35 + 20 = 337, outside the strip, and goes left instead.
        box.Offset(Inside(right, GetRect()) ? kKnobShift : static_cast<s16>(-kKnobShift), 0);
    }
    centre.x = static_cast<s16>(box.fLeft + kHintWidth / 2);
    centre.y = static_cast<s16>(box.fTop + kHintHeight / 2);
}

bool CMorphContainer::ParamHint(u8 param, std::string& text, TPixel& centre) const
{
    CModule const* module = GetModule();
    // The patch is tested as well as the module, because GetModule can answer with the strip's own
    // module when there is no top patch. On false, text and centre are unchanged.
    if (GetPatch() == nullptr || module == nullptr || !CanShowParamHint(param))
        return false;
    module->GetHintTextWithMorph(param, text, true);
    GetStripHintCenter(param, centre);
    return true;
}

void CMorphContainer::InsertStaticParamHint(unsigned char, unsigned char param)
{
    std::string text;
    TPixel centre;
    if (ParamHint(param, text, centre))
        fHints->InsertStaticHint(text, centre.x, centre.y, Spec(param))->Invalidate(this);
}

void CMorphContainer::InsertDelayedParamHint(unsigned char, unsigned char param)
{
    std::string text;
    TPixel centre;
    // Nothing is invalidated here, as the hint does not show until its delay has run out in Idle.
    if (ParamHint(param, text, centre))
        fHints->InsertDelayedHint(text, centre.x, centre.y, Spec(param));
}

void CMorphContainer::UpdateParamHint(unsigned char, unsigned char param)
{
    std::string text;
    TPixel centre;
    if (ParamHint(param, text, centre))
        fHints->InsertTimeoutHint(text, centre.x, centre.y, Spec(param), false)->Invalidate(this);
}

void CMorphContainer::InsertStaticHint(std::string const& text, short x, short y,
                                       CParamSpec const& spec)
{
    fHints->InsertStaticHint(text, x, y, spec)->Invalidate(this);
}

void CMorphContainer::InsertTimeoutHint(std::string const& text, short x, short y,
                                        CParamSpec const& spec)
{
    fHints->InsertTimeoutHint(text, x, y, spec, false)->Invalidate(this);
}

void CMorphContainer::ConvertToTimeoutParamHint(unsigned char, unsigned char param)
{
    fHints->ConvertToTimeoutHint(Spec(param));
}

void CMorphContainer::RemoveParamHint(unsigned char, unsigned char param)
{
    // Invalidated first, while the list can still find the hint by its spec.
    fHints->InvalidateSingleHint(Spec(param));
    fHints->RemoveHint(Spec(param));
}

void CMorphContainer::BringDownHintViews()
{
    // As with a single hint, the areas are marked for redraw before the list forgets them.
    fHints->InvalidateHints();
    fHints->RemoveAllHints();
}
