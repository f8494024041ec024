#pragma once

// The scene the canvas benchmarks build in a patch: module panels of a mix
// of types in seven columns, joined by cables; and what the benchmarks do to
// it (a connector's hole, the mouse moved over a window).

#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ScriptedMouse.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace NSCanvasBench
{

// Oscillators (two inputs, an output; 7 rows), amplifiers (an input, an
// output; 2 rows) and four-input output modules (3 rows), in that mix.
inline constexpr NSVostrane::u8 kTypes[] = {
    NSTestSupport::CPatchWindowHost::kOscType, NSTestSupport::CPatchWindowHost::kAmpType,
    NSTestSupport::CPatchWindowHost::kOut4Type, NSTestSupport::CPatchWindowHost::kAmpType};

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
