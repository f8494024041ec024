/*
 * Fills in the drum type's description once, in the constructor, and then acts as a factory: both
 * build methods construct a new object from this builder and hand ownership to the caller. The
 * parameter tables are passed as pointers into kDrumModuleInfo, not built here.
 */
#include "portable/Panel/builders/CBModuleDrum.h"

#include "Vostrane/Core/images/TBitmapID.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleInfoRecords.h"
#include "portable/Modules/ParamTextEnumerated.h"
#include "portable/Modules/ParamTextFilter.h"
#include "portable/Modules/ParamTextOscillator.h"
#include "portable/Modules/ParamTextTimes.h"
#include "portable/Panel/CPanelDrum.h"

CBModuleDrum::CBModuleDrum()
{
    SetType(kType);
    SetBitmapID(NSVostrane::TBitmapID(kBitmapId));
    SetHintText("Drum Synthesizer");
    SetName("DrumSynth");
    SetResourceSpec(&kDrumModuleSize);
    SetParamCount(kParamCount);
    SetParamTables(kDrumModuleInfo.params, kDrumModuleInfo.defaults, kDrumModuleInfo.editOrder);
    SetHeight(9);
    SetConnectorCounts(3, 1);
    // The first argument is the parameter index. Parameters 4, 5, 7, 8, 11, 13 and 14 get no text
    // function here.
    ConnectText(0, ParamText::DrumMstFreq);
    ConnectText(1, ParamText::DrumSlvMult);
    ConnectText(10, ParamText::DrumFilterType);
    ConnectText(15, ParamText::Mute);
    ConnectText(6, ParamText::FilterCutOff);
    for (NSVostrane::u8 decay : {12, 9, 2, 3})
        ConnectText(decay, ParamText::EnvelopeTime);
}

CBModuleDrum::~CBModuleDrum() = default;

std::unique_ptr<CModule> CBModuleDrum::BuildModule() const
{
    return std::make_unique<CModule>(*this);
}

std::unique_ptr<CPanel> CBModuleDrum::BuildPanel() const
{
    return std::make_unique<CPanelDrum>(*this);
}
