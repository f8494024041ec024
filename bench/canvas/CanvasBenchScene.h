#pragma once

// The scenes the canvas benchmarks build in a patch: module panels of a mix
// of types in seven columns, joined by cables; and what the benchmarks do to
// them (a connector's hole, the mouse moved over a window).

#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/SModuleInfo.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ScriptedMouse.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace NSCanvasBench
{

// Oscillators (two inputs, an output; 7 rows), amplifiers (an input, an
// output; 2 rows) and four-input output modules (3 rows), in that mix.
inline constexpr NSVostrane::u8 kTypes[] = {
    NSTestSupport::CPatchWindowHost::kOscType, NSTestSupport::CPatchWindowHost::kAmpType,
    NSTestSupport::CPatchWindowHost::kOut4Type, NSTestSupport::CPatchWindowHost::kAmpType};

// cables cables of the area, each from an output (every seventh in turn) to
// the next free input of another module, in the seven cable colours in turn.
// Throws when the inputs run out or the patch refuses a cable.
inline void ConnectCables(CPatch& patch, NSFile_V7::EContext context,
                          std::vector<NSFile_V7::CConnector> const& outputs,
                          std::vector<NSFile_V7::CConnector> const& inputs, int cables)
{
    using Host = NSTestSupport::CPatchWindowHost;
    using NSFile_V7::CConnector;
    std::size_t next = 0;
    for (int c = 0; c < cables; ++c)
    {
        CConnector const& from = outputs[std::size_t(c) * 7 % outputs.size()];
        while (next < inputs.size() && inputs[next].fModuleId == from.fModuleId)
            ++next;
        if (next == inputs.size())
            throw std::runtime_error("no free input left");
        Host::Connect(patch, context, from, inputs[next++], NSFile_V11::ECableColor(c % 7));
    }
    if (patch.GetPatchData(context).GetNoOfCableSegments() != std::size_t(cables))
        throw std::runtime_error("the patch did not take every cable");
}

// modules panels of the area in seven columns, each filled from the top; then
// the cables, each from an output to a free input of another module.
inline void FillArea(CPatch& patch, NSFile_V7::EContext context, int modules, int cables)
{
    using Host = NSTestSupport::CPatchWindowHost;
    using NSFile_V7::CConnector;
    using NSVostrane::u8;
    std::vector<CConnector> outputs;
    std::vector<CConnector> inputs;
    const int perColumn = (modules + 6) / 7;
    u8 row = 0;
    for (int i = 0; i < modules; ++i)
    {
        if (i % perColumn == 0)
            row = 0;
        const u8 id = u8(i + 1);
        const u8 type = kTypes[i % 4];
        Host::AddModule(patch, context, type, id, u8(i / perColumn), row);
        const bool osc = type == Host::kOscType;
        const bool amp = type == Host::kAmpType;
        const int inputCount = osc ? 2 : amp ? 1 : 4;
        for (int n = 0; n < inputCount; ++n)
            inputs.emplace_back(id, u8(n), false);
        if (type != Host::kOut4Type)
            outputs.emplace_back(id, 0, true);
        row = u8(row + (osc ? 7 : amp ? 2 : 3) + 1);
    }
    ConnectCables(patch, context, outputs, inputs, cables);
}

// Small panels with inputs and outputs (oscillators, inverters, amplifiers)
// for a scene that shows 100 modules whole in one 1920 x 1080 window.
inline constexpr NSVostrane::u8 kInvertType = 5;
inline constexpr NSVostrane::u8 kStackedTypes[] = {
    NSTestSupport::CPatchWindowHost::kOscType, kInvertType,
    NSTestSupport::CPatchWindowHost::kAmpType, kInvertType};

// modules panels of kStackedTypes in turn, in seven columns, each column's
// panels stacked from the top without gaps by their heights; then the
// cables, each from an output to a free input of another module. Returns
// the height of the highest column in pixels.
inline int StackArea(CPatch& patch, NSFile_V7::EContext context, int modules, int cables)
{
    using Host = NSTestSupport::CPatchWindowHost;
    using NSFile_V7::CConnector;
    using NSVostrane::u8;
    std::vector<CConnector> outputs;
    std::vector<CConnector> inputs;
    const int perColumn = (modules + 6) / 7;
    int row = 0;
    int rows = 0;
    for (int i = 0; i < modules; ++i)
    {
        if (i % perColumn == 0)
            row = 0;
        const u8 id = u8(i + 1);
        const u8 type = kStackedTypes[i % std::size(kStackedTypes)];
        CModule& module = Host::AddModule(patch, context, type, id, u8(i / perColumn), u8(row));
        SModuleInfo const* info = ModuleCatalogue::FindModuleInfo(type);
        if (info == nullptr || module.GetPanel() == nullptr)
            throw std::runtime_error("a stacked type has no panel");
        for (u8 n = 0; n < info->inputCount; ++n)
            inputs.emplace_back(id, n, false);
        for (u8 n = 0; n < info->outputCount; ++n)
            outputs.emplace_back(id, n, true);
        const int height = module.GetPanel()->GetRect().GetHeight();
        row += (height + CPanel::kHeightQuant - 1) / CPanel::kHeightQuant;
        rows = std::max(rows, row);
    }
    ConnectCables(patch, context, outputs, inputs, cables);
    return rows * CPanel::kHeightQuant;
}

// The hole of the connector of a module of the area.
inline CPnlHole& Hole(CPatch& patch, NSFile_V7::EContext context, NSFile_V7::CConnector const& c)
{
    CModule* module = patch.GetPatchData(context).GetModule(c.fModuleId);
    CPnlHole* hole = module != nullptr && module->GetPanel() != nullptr
                         ? module->GetPanel()->GetHole(NSFile_V11::CConnectorSpec(c))
                         : nullptr;
    if (hole == nullptr)
        throw std::runtime_error("no such connector");
    return *hole;
}

// The mouse to the window-local point with the modifier keys held
// (kInput... bits); it arrives with the next loop pass.
inline void MoveMouse(NSVostrane::CABCWindow const& window, NSVostrane::s16 x, NSVostrane::s16 y,
                      std::uint8_t modifiers = 0)
{
    auto* system =
        dynamic_cast<NSPlatform::CHeadlessWindowSystem*>(NSPlatform::CWindowSystem::Current());
    if (system == nullptr)
        throw std::runtime_error("no headless window system");
    system->Script(NSTestSupport::MotionEventAt(window, x, y, modifiers));
}

} // namespace NSCanvasBench
