/*
 * Answers questions about one module type from its record's tables and turns raw parameter values
 * into display text. The record constructor gives each parameter that has a text function a
 * register in fTextRegisters; GetParamText looks there first and otherwise uses the default text.
 * BuildNewModule and BuildNewPanel call the subclass's build method and then complete the result.
 * The edit-order neighbours both start from FindEditPosition.
 */
#include "portable/Modules/CBuildModule.h"

#include "portable/Modules/CModule.h"
#include "portable/Modules/CParamTextRegisterDual.h"
#include "portable/Modules/CParamTextRegisterSingel.h"
#include "portable/Modules/CParamTextRegisterTripple.h"
#include "portable/Panel/CPanel.h"
#include "portable/Utility/Quietly.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using NSVostrane::u16;
using NSVostrane::u8;

CBuildModule::CBuildModule() = default;

// Copies the record's counts but only points to its tables, which are read again by later queries.
CBuildModule::CBuildModule(SModuleInfo const& info)
    : fType(static_cast<u8>(info.type)), fParams(info.params), fDefaults(info.defaults),
      fEditOrder(info.editOrder), fLeds(info.leds), fParamCount(info.paramCount),
      fOutputCount(info.outputCount), fInputCount(info.inputCount),
      fPartSelectorCount(info.partSelectorCount), fLedCount(info.ledCount),
      fKeepWhenUnused(info.keepWhenUnused), fContextMask(info.contextMask)
{
    for (u8 p = 0; p < fParamCount; ++p)
    {
        SParamInfo const& param = fParams[p];
        if (param.textFunction == kNone)
            continue;
        // The number of dependencies decides which lookup textFunction goes through, so the same
        // number need not mean the same function in each. An empty dependency1 selects the single
        // form without a look at dependency2.
        if (param.dependency1 == kNone)
            ConnectText(p, ParamText::GetSingelDependencyTextFunction(param.textFunction));
        else if (param.dependency2 == kNone)
            ConnectText(p, param.dependency1,
                        ParamText::GetDualDependencyTextFunction(param.textFunction));
        else
            ConnectText(p, param.dependency1, param.dependency2,
                        ParamText::GetTripleDependencyTextFunction(param.textFunction));
    }
}

// Defaulted here and not in the header, where the register class held by the map's unique_ptr is
// only declared and could not be deleted.
CBuildModule::~CBuildModule() = default;

std::unique_ptr<CModule> CBuildModule::BuildNewModule() const
{
    std::unique_ptr<CModule> module = BuildModule();
    // A subclass may build nothing; the null pointer is handed on as it is.
    if (!module)
        return module;
    // Refused, the module keeps the defaults set so far and stays unlocked.
    Quietly(
        [&]
        {
            module->Init();
            module->Lock(IsModuleLockedByDefault(fType));
        });
    return module;
}

std::unique_ptr<CPanel> CBuildModule::BuildNewPanel() const
{
    std::unique_ptr<CPanel> panel = BuildPanel();
    if (!panel)
        return panel;
    // A panel whose controls did not all get their maximum still works.
    Quietly([&] { panel->Init(); });
    return panel;
}

void CBuildModule::GetParamName(u8 param, std::string& name) const
{
    char const* text = fParams[param].name;
    // The length is bounded by the field's size because a name that fills the whole field has no
    // terminating zero.
    name.assign(text, strnlen(text, sizeof fParams[param].name));
}

bool CBuildModule::IsParamMorphable(u8 param) const
{
    return fParams[param].morphable != 0;
}

void CBuildModule::GetParamText(u8 param, u8 value, CModule const* module, std::string& text) const
{
    auto found = fTextRegisters.find(param);
    if (found != fTextRegisters.end())
    {
        found->second->GetText(value, module, text);
        return;
    }
    char buffer[ParamText::kTextBufferSize] = {};
    ParamText::Default(value, buffer);
    text = buffer;
}

// Searches the first fParamCount entries of the edit order, so the builder needs a record: without
// one fEditOrder is null.
u8 CBuildModule::FindEditPosition(u8 param) const
{
    u8 const* end = fEditOrder + fParamCount;
    // Every parameter of the type is listed; one that is not counts as the first.
    u8 const* found = std::find(fEditOrder, end, param);
    return found == end ? 0 : static_cast<u8>(found - fEditOrder);
}

u8 CBuildModule::GetNextParamFrom(u8 param) const
{
    u8 i = FindEditPosition(param);
    // With the edit order 2, 0, 3, 1, the parameter after 1 (position 3) is 2, since 3 + 1 reaches
    // the count. The type must have at least one parameter.
    return i + 1 >= fParamCount ? fEditOrder[0] : fEditOrder[i + 1];
}

u8 CBuildModule::GetPreviousParamFrom(u8 param) const
{
    u8 i = FindEditPosition(param);
    // In the same order 2, 0, 3, 1, the parameter before 2 (position 0) is the last entry, 1.
    return i == 0 ? fEditOrder[fParamCount - 1] : fEditOrder[i - 1];
}

bool CBuildModule::IsValidContext(int context) const
{
    // Tested before the shift, because shifting by a negative number is undefined.
    if (context < 0 || context > 2)
        return false;
    // A mask of 5 (binary 101) accepts contexts 0 and 2 and refuses 1.
    return (fContextMask >> context) & 1u;
}

void CBuildModule::GetLedName(u16 n, std::string& name) const
{
    // The LED number is checked against the table: a number past it would read
    // beyond the type's LED records.
    if (fLedCount == 0 || fLeds == nullptr || n >= fLedCount)
    {
        name = "led";
        return;
    }
    name.assign(fLeds[n].name, strnlen(fLeds[n].name, sizeof fLeds[n].name));
}

void CBuildModule::ConnectText(u8 param, ParamText::TSingelDependencyTextFunction function)
{
    fTextRegisters[param] = std::make_unique<CParamTextRegisterSingel>(*this, function);
}

void CBuildModule::ConnectText(u8 param, u8 dependency,
                               ParamText::TDualDependencyTextFunction function)
{
    fTextRegisters[param] = std::make_unique<CParamTextRegisterDual>(*this, dependency, function);
}

void CBuildModule::ConnectText(u8 param, u8 dependency1, u8 dependency2,
                               ParamText::TTripleDependencyTextFunction function)
{
    fTextRegisters[param] =
        std::make_unique<CParamTextRegisterTripple>(*this, dependency1, dependency2, function);
}

bool CBuildModule::IsModuleLockedByDefault(unsigned type)
{
    static constexpr unsigned kLocked[] = {3,   4,   17,  38,  42,  48,  50,  57,  59,  60,  68,
                                           69,  71,  75,  76,  81,  82,  83,  85,  105, 108, 112,
                                           115, 127, 141, 142, 143, 147, 148, 149, 150, 156, 157,
                                           170, 171, 178, 188, 189, 198, 199, 208};
    // The search is linear, so the list need not stay sorted; a type that is not listed starts
    // unlocked.
    return std::find(std::begin(kLocked), std::end(kLocked), type) != std::end(kLocked);
}
