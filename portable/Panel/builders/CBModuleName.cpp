/*
 * Describes a module without parameters and builds its module and panel on request. The
 * constructor sets everything the builder needs, and each build call returns a new object owned by
 * the caller.
 */
#include "portable/Panel/builders/CBModuleName.h"

#include "Vostrane/Core/images/TBitmapID.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanelName.h"

// Static storage matters: the constructor hands out this object's address, which stays valid for
// the builder's whole life.
SModuleResourceSpec const CBModuleName::kNameModuleSize{
    .aCycles = 0,
    .bCycles = 0,
    .zeroPage = 0,
    .customDataSize = 0,
    .further = 0,
    .aX = 0,
    .aY = 0,
    .aP = 0,
    .bX = 0,
    .bY = 0,
    .bP = 0,
    .ram = 71,
    .q = 0,
    .r = 0,
};

CBModuleName::CBModuleName()
{
    SetType(kType);
    SetBitmapID(NSVostrane::TBitmapID(kBitmapId));
    SetHintText("Name Bar");
    SetName("Name");
    SetResourceSpec(&kNameModuleSize);
    SetHeight(1);
    SetParamCount(0);
    SetReplaceButton(false);
}

CBModuleName::~CBModuleName() = default;

std::unique_ptr<CModule> CBModuleName::BuildModule() const
{
    return std::make_unique<CModule>(*this);
}

std::unique_ptr<CPanel> CBModuleName::BuildPanel() const
{
    return std::make_unique<CPanelName>(*this);
}
