#pragma once

// Module types for the content tests, without the catalogue: each has a
// record of its own with the given parameters, two inputs (audio, control)
// and two outputs (audio, logic), or no connectors at all, and a resource
// record whose RAM figure is given. Its panels carry one plain control per
// parameter and one connector item per connector; the items belong to the
// panel, which deletes them. No replace button, no name bar.

#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SModuleInfo.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlAudioInHole.h"
#include "portable/Panel/items/CPnlAudioOutHole.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlControlInHole.h"
#include "portable/Panel/items/CPnlLogicOutHole.h"

#include <array>
#include <memory>
#include <vector>

namespace NSContentTest
{

// The record of a test type; a base of the builder, so that it is complete
// before the builder's CBuildModule base reads it.
struct SContentTestRecord
{
    static constexpr std::size_t kMaxParams = 8;

    SContentTestRecord(NSVostrane::u8 type, NSVostrane::u8 params, bool connectors,
                       NSVostrane::u32 ram, std::vector<NSVostrane::u8> const& editOrder)
    {
        for (NSVostrane::u8 p = 0; p < params; ++p)
        {
            fParams[p].maximum = 127;
            fParams[p].companion = 255;
            fParams[p].textFunction = 255;
            fParams[p].dependency1 = 255;
            fParams[p].dependency2 = 255;
            fEditOrder[p] = editOrder.empty() ? p : editOrder[p];
        }
        fResources.ram = ram;
        fInfo.type = type;
        fInfo.params = params != 0 ? fParams.data() : nullptr;
        fInfo.editOrder = params != 0 ? fEditOrder.data() : nullptr;
        fInfo.defaults = params != 0 ? fDefaults.data() : nullptr;
        fInfo.resources = &fResources;
        fInfo.paramCount = params;
        fInfo.inputCount = connectors ? 2 : 0;
        fInfo.outputCount = connectors ? 2 : 0;
        fInfo.contextMask = 7;
    }

    std::array<SParamInfo, kMaxParams> fParams{};
    std::array<NSVostrane::u8, kMaxParams> fEditOrder{};
    std::array<NSVostrane::u8, kMaxParams> fDefaults{};
    SModuleResourceSpec fResources{};
    SModuleInfo fInfo{};
};

class CContentTestBuilder : private SContentTestRecord, public CBuildModule
{
public:
    static constexpr NSVostrane::u8 kHeight = 4;

    // params: the number of parameters (at most kMaxParams), visited by
    // parameter navigation in the order editOrder gives (parameter order
    // when empty).
    CContentTestBuilder(NSVostrane::u8 type, NSVostrane::u8 params, bool connectors,
                        NSVostrane::u32 ram, std::vector<NSVostrane::u8> const& editOrder = {})
        : SContentTestRecord(type, params, connectors, ram, editOrder), CBuildModule(fInfo)
    {
        SetResourceSpec(&fResources);
        SetHeight(kHeight);
        SetReplaceButton(false);
        SetNameBar(false);
    }

    std::unique_ptr<CModule> BuildModule() const override
    {
        return std::make_unique<CModule>(*this);
    }

    std::unique_ptr<CPanel> BuildPanel() const override
    {
        auto panel = std::make_unique<CPanel>(nullptr, *this, 0, 0);
        // Items register with their panel when made, and the panel deletes
        // them with itself.
        for (NSVostrane::u8 p = 0; p < GetParamCount(); ++p)
            new CPnlControl(panel.get(), 10 + 20 * p, 20);
        if (GetInputCount() != 0)
        {
            new CPnlAudioInHole(panel.get(), 2, 40);
            new CPnlControlInHole(panel.get(), 2, 52);
        }
        if (GetOutputCount() != 0)
        {
            new CPnlAudioOutHole(panel.get(), 240, 40);
            new CPnlLogicOutHole(panel.get(), 240, 52);
        }
        return panel;
    }
};

} // namespace NSContentTest
