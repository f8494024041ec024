/*
 * Passes LED blink data to the panels and manages the hints that show parameter values and
 * assignments. The LED lists hold one entry per LED group, and their order decides which LED
 * number belongs to which panel. Single hints are addressed by context, module and parameter, with
 * the text taken from the module and the place from the panel. The HintView methods instead walk
 * the parameters or one of the patch's maps, insert static hints for this canvas's context and end
 * in DrawHints, which paints them at once.
 */
#include "gui/PatchWindow/CPatchBackground.h"

#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/hints/CHintView.h"
#include "gui/hints/CHintViewList.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataParameterIterator.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/maps/MIDICtrl.h"
#include "portable/Port/CLedBlinkData.h"

#include <algorithm>

using namespace NSVostrane;
using NSFile_V7::CParamSpec;

// ---- LEDs

void CPatchBackground::AddToLedLists(CPanel* panel)
{
    // A panel is entered once for each LED group, so three dual groups make three entries in the
    // dual list. ServeLeds turns these repeats into the LED indexes 0, 1 and 2.
    const CLessModuleID byId;
    for (u16 g = 0; g < panel->GetLedGroupCnt(); ++g)
    {
        std::vector<CPanel*>& list = panel->IsMutliLedGroup(g) ? fMultiLedList : fDualLedList;
        // Next to the panel's own entries, then in module-id order.
        const auto own = std::find(list.begin(), list.end(), panel);
        // For a panel not yet listed, find returns the end and the entry is appended. The stable
        // sort then moves it into place without changing the order of entries that compare equal.
        list.insert(own, panel);
        std::stable_sort(list.begin(), list.end(), byId);
    }
}

void CPatchBackground::RemoveFromLedLists(CPanel const* panel)
{
    // A panel can have entries in both lists and several in each, so both are swept and all its
    // repeats go, not just the first.
    for (std::vector<CPanel*>* list : {&fMultiLedList, &fDualLedList})
        list->erase(std::remove(list->begin(), list->end(), panel), list->end());
}

void CPatchBackground::ServeLeds(std::vector<CPanel*> const& list, CLedBlinkData const& data,
                                 unsigned char& position, bool dual)
{
    // The test comes before the subtraction because a position past kMaxLeds would wrap to a huge
    // count. If kMaxLeds were 100, position 90 would leave room for ten entries at most, and
    // position 100 for none.
    const std::size_t left = position < kMaxLeds ? kMaxLeds - position : 0;
    const std::size_t n = std::min(list.size(), left);
    u16 led = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        // The index counts within one panel and restarts when the next one begins: the entries A,
        // A, B get the indexes 0, 1, 0. This works only while a panel's entries stand side by
        // side.
        if (i > 0 && list[i] != list[i - 1])
            led = 0;
        const std::size_t number = position + i;
        if (dual && data.IsDualLedChanged(number))
            list[i]->Blink(led, data.GetDualLed(number));
        else if (!dual && data.IsMultiLedChanged(number))
            list[i]->Blink(led, data.GetMultiLed(number));
        // Unchanged LEDs are counted too, or the later LEDs of the same panel would get the wrong
        // index.
        ++led;
    }
    // The caller's position moves past the entries handled, changed or not, so a further call with
    // the same variable goes on at the next LED number.
    position = static_cast<unsigned char>(position + n);
}

void CPatchBackground::UpdateBlink(CLedBlinkData const& data, unsigned char& dualPosition,
                                   unsigned char& multiPosition)
{
    // Dual and multi LEDs are numbered apart, each with its own position.
    ServeLeds(fDualLedList, data, dualPosition, true);
    ServeLeds(fMultiLedList, data, multiPosition, false);
}

// ---- Hints

bool CPatchBackground::ParamHintText(unsigned char module, unsigned char param, std::string& text,
                                     TPixel& centre) const
{
    // On false neither text nor centre has been written, so a caller may use them only after a
    // true result.
    CPanel* panel = GetPanel(module);
    if (panel == nullptr || !panel->CanShowParamHint(param) || panel->GetModule() == nullptr)
        return false;
    panel->GetModule()->GetHintTextWithMorph(param, text, true);
    panel->GetParamHintCenter(param, centre);
    return true;
}

void CPatchBackground::InsertDelayedParamHint(unsigned char module, unsigned char param)
{
    std::string text;
    TPixel centre;
    if (ParamHintText(module, param, text, centre))
        fHintList->InsertDelayedHint(text, centre.x, centre.y, CParamSpec(fContext, module, param));
}

void CPatchBackground::InsertStaticParamHint(unsigned char module, unsigned char param)
{
    // Module 1 of the settings is also where HintViewParamMorphGroupes gets its group names; its
    // parameters get no static hint by this path.
    if (fContext == NSFile_V7::kPatchSettings && module == 1)
        return;
    std::string text;
    TPixel centre;
    if (ParamHintText(module, param, text, centre))
        fHintList->InsertStaticHint(text, centre.x, centre.y, CParamSpec(fContext, module, param))
            ->Invalidate(this);
}

void CPatchBackground::UpdateParamHint(unsigned char module, unsigned char param)
{
    // The module must still be in the patch data; a panel alone is not enough for a timeout hint.
    CPatchData const* content = GetModuleList();
    if (content == nullptr || content->GetModule(module) == nullptr)
        return;
    std::string text;
    TPixel centre;
    if (ParamHintText(module, param, text, centre))
        fHintList
            ->InsertTimeoutHint(text, centre.x, centre.y, CParamSpec(fContext, module, param),
                                false)
            ->Invalidate(this);
}

void CPatchBackground::ConvertToTimeoutParamHint(unsigned char module, unsigned char param)
{
    fHintList->ConvertToTimeoutHint(CParamSpec(fContext, module, param));
}

void CPatchBackground::RemoveParamHint(unsigned char module, unsigned char param)
{
    const CParamSpec spec(fContext, module, param);
    // Invalidating comes first because the hint can be looked up by its spec only while it is in
    // the list.
    fHintList->InvalidateSingleHint(spec);
    fHintList->RemoveHint(spec);
}

void CPatchBackground::InsertStaticHint(std::string const& text, short x, short y,
                                        CParamSpec const& spec)
{
    fHintList->InsertStaticHint(text, x, y, spec)->Invalidate(this);
}

void CPatchBackground::InsertTimeoutHint(std::string const& text, short x, short y,
                                         CParamSpec const& spec)
{
    fHintList->InsertTimeoutHint(text, x, y, spec, false)->Invalidate(this);
}

void CPatchBackground::BringDownHintViews()
{
    // The same order holds for all hints together: their areas are marked for repainting before
    // the list forgets them.
    fHintList->InvalidateHints();
    fHintList->RemoveAllHints();
}

std::string CPatchBackground::KnobName(unsigned int knob)
{
    // Eight knobs make a page and three pages share a letter. Knob 29 is on page 3, which gives B
    // and 1, and is the sixth knob there (29 % 8 = 5), so the name is B1:6.
    const unsigned int page = knob / 8;
    std::string name;
    name += static_cast<char>('A' + page / 3);
    name += static_cast<char>('1' + page % 3);
    name += ':';
    name += static_cast<char>('1' + knob % 8);
    return name;
}

void CPatchBackground::DrawHints()
{
    // Drags end before the hints are painted. Ending a rubber band erases it by XOR, which would
    // damage a hint already drawn across its frame.
    ReleaseAllDragOperations();
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    // The hints are painted right here, clipped to the outer rectangle, instead of waiting for an
    // invalidated area to be redrawn.
    CABCWindow::CClipRect clip(window, GetOuterRect());
    fHintList->Draw();
}

namespace
{
// The control's centre, when the panel has the control.
bool ControlCenter(CPanel const& panel, unsigned char param, TPixel& centre)
{
    CPnlControl const* control = panel.GetControl(param);
    if (control == nullptr)
        return false;
    control->GetItemCenter(centre);
    return true;
}

// The text as a static hint at the parameter's control, when the panel is on
// this canvas, has the control and shows hints.
void HintAtControl(CPanel* panel, unsigned char param, std::string const& text,
                   CParamSpec const& spec)
{
    TPixel centre;
    // The null test on the panel must stay first, since the two tests after it dereference the
    // pointer.
    if (panel == nullptr || panel->GetHintSink() == nullptr ||
        !ControlCenter(*panel, param, centre))
        return;
    panel->GetHintSink()->InsertStaticHint(text, centre.x, centre.y, spec);
}
} // namespace

void CPatchBackground::HintViewParams(std::string (*text)(CModule const&, unsigned char param))
{
    CPatchData* content = GetModuleList();
    if (content == nullptr)
        return;
    for (CPatchData::CParameterIterator it(*content, 0, 0); !it.IsAtEnd(); ++it)
    {
        CModule const* module = it.GetModule();
        CPanel* panel = GetPanel(module->GetModuleID());
        // HintAtControl makes the same test, but checking here as well saves building a text that
        // could not be shown.
        if (panel == nullptr || panel->GetHintSink() == nullptr)
            continue;
        HintAtControl(panel, it.GetParamNo(), text(*module, it.GetParamNo()), it.GetParamSpec());
    }
    DrawHints();
}

void CPatchBackground::HintViewParamValues()
{
    HintViewParams(
        [](CModule const& module, unsigned char param)
        {
            std::string text;
            module.GetHintTextWithMorph(param, text, false);
            return text;
        });
}

void CPatchBackground::HintViewParamControllerValue()
{
    HintViewParams(
        [](CModule const& module, unsigned char param)
        {
            std::string text;
            module.GetHintTextForParamControllerValue(param, text);
            return text;
        });
}

void CPatchBackground::HintViewMIDICtrlAssignment()
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    for (NSFile_V11::CCtrlMapData_11::CParamIterator it(patch->GetCtrlMap()); !it.IsAtEnd(); ++it)
    {
        CParamSpec const& spec = *it;
        // The map belongs to the whole patch and can name modules of another context. Without this
        // test such an id could hit a panel of this canvas that merely has the same number.
        if (spec.fContext == fContext)
            HintAtControl(GetPanel(spec.fModuleId), spec.fParamNumber,
                          MIDICtrl::GetNonDescriptiveName(MIDICtrl::TCtrl(it.GetAssignment())),
                          spec);
    }
    DrawHints();
}

void CPatchBackground::HintViewKnobAssignment()
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    for (NSFile_V11::CKnobMapData_11::CParamIterator it(patch->GetKnobMap()); !it.IsAtEnd(); ++it)
    {
        CParamSpec const& spec = (*it).fParamSpec;
        // As with the controllers, only assignments of this canvas's context are looked up among
        // its panels.
        if (spec.fContext == fContext)
            HintAtControl(GetPanel(spec.fModuleId), spec.fParamNumber,
                          KnobName(it.GetAssignment().fValue), spec);
    }
    DrawHints();
}

void CPatchBackground::HintViewParamMorphValues(unsigned char group)
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    // Morph entries are kept per variation, so both the walk and the parameter values below use
    // the focused one.
    const u8 variation = patch->GetFocusedParamSetting();
    for (NSFile_V11::CMorphMapData_11::CMorphSpecIterator it(patch->GetMorphMap(), variation);
         !it.IsAtEnd(); ++it)
    {
        if (it.GetContext() != fContext || it.GetMorphGroup().fValue != group)
            continue;
        CPanel* panel = GetPanel(it.GetModuleID());
        // A null panel leads to a null module, so the test below stops before it dereferences the
        // panel.
        CModule const* module = panel != nullptr ? panel->GetModule() : nullptr;
        TPixel centre;
        if (module == nullptr || !ControlCenter(*panel, it.GetParamNo(), centre))
            continue;
        const u8 param = it.GetParamNo();
        const int maximum = module->GetMaxParam(param);
        // The hint shows the span the morph covers. It starts as the full range, from 0 to the
        // maximum, and is narrowed only for parameters whose maximum is 127. There it runs from
        // the current value to value plus delta, held within 0 and 127: value 100 with delta 50
        // shows 100 to 127, not 150.
        int from = 0;
        int to = maximum;
        if (maximum == 127)
        {
            from = module->GetParamValue(param, variation);
            to = std::clamp(from + it.GetMorphDelta(), 0, maximum);
        }
        std::string first;
        std::string second;
        module->GetBuilder().GetParamText(param, static_cast<u8>(from), module, first);
        module->GetBuilder().GetParamText(param, static_cast<u8>(to), module, second);
        fHintList->InsertStaticHint(first + " -- " + second, centre.x, centre.y,
                                    CParamSpec(fContext, it.GetModuleID(), param));
    }
    DrawHints();
}

void CPatchBackground::HintViewParamMorphGroupes()
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    const u8 variation = patch->GetFocusedParamSetting();
    CModule const* morphModule = patch->GetPatchData(NSFile_V7::kPatchSettings).GetModule(1);
    const auto groupName = [&](u8 g)
    {
        std::string name;
        if (morphModule == nullptr)
            return name;
        // Parameter g + 8 decides where the name comes from. For group 2, a nonzero parameter 10
        // takes the builder's name for parameter 2, and zero takes the module's own name for it.
        // Without the module the name stays empty.
        if (morphModule->GetParamValue(static_cast<u8>(g + 8), variation) != 0)
            morphModule->GetBuilder().GetParamName(g, name);
        else
            morphModule->GetParamName(g, name);
        return name;
    };
    // Consecutive entries of one parameter make one hint.
    CParamSpec current;
    std::string text;
    bool pending = false;
    const auto flush = [&]
    {
        if (!pending)
            return;
        // Cleared before the control is looked up, so a parameter without a control is dropped and
        // not tried again.
        pending = false;
        CPnlControl* control = patch->GetControllerFromParamSpec(current);
        if (control == nullptr)
            return;
        TPixel centre;
        control->GetItemCenter(centre);
        fHintList->InsertStaticHint(text, centre.x, centre.y, current);
    };
    for (NSFile_V11::CMorphMapData_11::CMorphSpecIterator it(patch->GetMorphMap(), variation);
         !it.IsAtEnd(); ++it)
    {
        if (it.GetContext() != fContext)
            continue;
        const CParamSpec spec(it.GetContext(), it.GetModuleID(), it.GetParamNo());
        // While nothing is pending, current is not yet a real parameter and must not be compared.
        // Entries P with group 0, P with group 1 and Q with group 0 give P one hint with both
        // names, joined by a comma, and Q a hint of its own.
        if (pending && spec == current)
        {
            text += ", " + groupName(it.GetMorphGroup().fValue);
            continue;
        }
        // The finished parameter must be written out before current and text are overwritten.
        flush();
        current = spec;
        text = groupName(it.GetMorphGroup().fValue);
        pending = true;
    }
    // The loop flushes only when another parameter begins, so the last hint is still waiting here.
    flush();
    DrawHints();
}
