/*
 * Turns a module record into a builder for one of a fixed set of settings types. The constructor
 * copies the record's counts and table pointers, then ConnectTexts picks the rows of a shared
 * table that belong to the type. BuildModule and BuildPanel later choose by the same type id. A
 * new type therefore needs a constant, its rows in kParamTexts, a case in IsSettingsType and a
 * case in BuildPanel.
 */
#include "portable/Panel/builders/CBModuleToolbar.h"

#include "gui/morph/CMorphContainer.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/settings/CModuleArpeggiator.h"
#include "portable/Panel/settings/CModuleBend.h"
#include "portable/Panel/settings/CModuleGlide.h"
#include "portable/Panel/settings/CModuleMisc.h"
#include "portable/Panel/settings/CModulePatchGain.h"
#include "portable/Panel/settings/CModuleVibrato.h"

using NSVostrane::u8;

namespace
{

// The patch-settings types.
constexpr u8 kMorph = 6;
constexpr u8 kGain = 95;
constexpr u8 kGlide = 135;
constexpr u8 kArpeggiator = 136;
constexpr u8 kBend = 137;
constexpr u8 kVibrato = 138;
constexpr u8 kMisc = 153;

// One row binds one parameter of one type to a text function.
struct SParamText
{
    u8 fType;
    u8 fParam;
    // Looked up with ParamText::GetSingelDependencyTextFunction, so it must be an id of the
    // single-dependency functions.
    int fTextId;
};

// The text function of each parameter of the seven types.
constexpr SParamText kParamTexts[] = {
    {kMorph, 8, 221},     {kMorph, 9, 222},       {kMorph, 10, 223},      {kMorph, 11, 224},
    {kMorph, 12, 225},    {kMorph, 13, 226},      {kMorph, 14, 227},      {kMorph, 15, 228},
    {kGain, 0, 118},      {kGain, 1, 7},          {kGlide, 0, 116},       {kGlide, 1, 115},
    {kArpeggiator, 0, 3}, {kArpeggiator, 1, 112}, {kArpeggiator, 2, 113}, {kArpeggiator, 3, 111},
    {kBend, 0, 117},      {kBend, 1, 162},        {kVibrato, 0, 120},     {kVibrato, 1, 119},
    {kVibrato, 2, 171},   {kMisc, 0, 121},        {kMisc, 1, 3},
};

// Must list the same types as the switch in BuildPanel; otherwise a type would get a module
// without a panel, or a panel without a module.
bool IsSettingsType(u8 type)
{
    switch (type)
    {
    case kMorph:
    case kGain:
    case kGlide:
    case kArpeggiator:
    case kBend:
    case kVibrato:
    case kMisc:
        return true;
    default:
        return false;
    }
}

} // namespace

CBModuleToolbar::CBModuleToolbar(SModuleInfo const& info, std::string const& name)
{
    SetType(static_cast<u8>(info.type));
    SetResourceSpec(info.resources);
    SetParamCount(info.paramCount);
    SetConnectorCounts(info.inputCount, info.outputCount);
    SetPartSelectorCount(info.partSelectorCount);
    if (info.params != nullptr && info.defaults != nullptr && info.editOrder != nullptr)
        SetParamTables(info.params, info.defaults, info.editOrder);
    SetHintText(name);
    SetName(name);
    // These panels are laid out by the windows that show them, not on the
    // canvas grid.
    SetHeight(255);
    SetReplaceButton(false);
    SetNameBar(false);
    // Has to come after SetType and SetParamCount, because it reads both values back.
    ConnectTexts();
}

CBModuleToolbar::~CBModuleToolbar() = default;

void CBModuleToolbar::ConnectTexts()
{
    for (SParamText const& text : kParamTexts)
        if (text.fType == GetType() && text.fParam < GetParamCount())
            ConnectText(text.fParam, ParamText::GetSingelDependencyTextFunction(text.fTextId));
}

std::unique_ptr<CModule> CBModuleToolbar::BuildModule() const
{
    // The same CModule class serves all seven types, so the type must be tested before building.
    if (!IsSettingsType(GetType()))
        return nullptr;
    return std::make_unique<CModule>(*this);
}

std::unique_ptr<CPanel> CBModuleToolbar::BuildPanel() const
{
    switch (GetType())
    {
    case kMorph:
        return std::make_unique<CMorphContainer>(nullptr, *this);
    case kGain:
        return std::make_unique<CModulePatchGain>(*this);
    case kGlide:
        return std::make_unique<CModuleGlide>(*this);
    case kArpeggiator:
        return std::make_unique<CModuleArpeggiator>(*this);
    case kBend:
        return std::make_unique<CModuleBend>(*this);
    case kVibrato:
        return std::make_unique<CModuleVibrato>(*this);
    case kMisc:
        return std::make_unique<CModuleMisc>(*this);
    default:
        return nullptr;
    }
}
