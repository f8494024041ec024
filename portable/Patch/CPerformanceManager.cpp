// The performance manager's list: questions, making performances, the idle
// pass and the shutdown.

#include "portable/Patch/CPerformanceManager.h"

#include "portable/Patch/CPatchManager.h"
#include "portable/Patch/CPerformance.h"

#include <memory>
#include <vector>

namespace
{
// Every performance, in order of making.
std::vector<std::unique_ptr<CPerformance>> gPerformanceList;
} // namespace

CPerformance* CPerformanceManager::GetTopPerformance()
{
    CPatch* top =
        CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
    return top != nullptr ? top->GetPerformance() : nullptr;
}

CPerformance* CPerformanceManager::CreateEmptyPerformance()
{
    auto performance = std::make_unique<CPerformance>();
    CPerformance* made = performance.get();
    gPerformanceList.push_back(std::move(performance));
    return made;
}

CPerformance* CPerformanceManager::CreateInitialPerformanceForSynth(CSynth& synth)
{
    CPerformance* performance = CreateEmptyPerformance();
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
        CPatchManager::gManager->CreateInitialPatchForPerformance(*performance,
                                                                  CPatch::TSlot{slot});
    performance->ConnectSynth(&synth, false);
    return performance;
}

void CPerformanceManager::Idle()
{
    // Moved out first and deleted once the list is consistent again: a
    // performance's destructor disconnects its slot patches, and neighbours
    // are examined alike.
    std::vector<std::unique_ptr<CPerformance>> deletable;
    for (auto held = gPerformanceList.begin(); held != gPerformanceList.end();)
    {
        if ((*held)->IsDeletable())
        {
            deletable.push_back(std::move(*held));
            held = gPerformanceList.erase(held);
        }
        else
            ++held;
    }
}

void CPerformanceManager::DeleteAll()
{
    std::vector<std::unique_ptr<CPerformance>> all;
    all.swap(gPerformanceList);
}
