/*
 * Works out, once and in the constructor, which number of the new type stands for each number of
 * the old one; the Map methods then only read the three finished maps. The maps start at kNone and
 * are filled from a clone of the types' shared group, in a fixed order: connected inputs with
 * their amount and on parameters, leftover amounts and ons, connected outputs, remaining
 * parameters. The order matters because an earlier pairing takes its new number away from later
 * ones.
 */
#include "portable/Modules/CModuleReplacer.h"

#include "Vostrane/Core/support/FrameworkLog.h"
#include "messages/NSFile_V7/CConnector.h"
#include "portable/Modules/CModuleGroup.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/SModuleInfo.h"

#include <memory>

using NSVostrane::u8;

namespace
{

// A type's counts in the catalogue; all 0 for a type it does not have.
struct SCounts
{
    u8 fParams = 0;
    u8 fInputs = 0;
    u8 fOutputs = 0;
};

// An unknown old type therefore gives empty maps, and an unknown new type makes Enter refuse every
// target, since no number lies below a count of 0.
SCounts CountsOf(u8 type)
{
    SModuleInfo const* info = ModuleCatalogue::FindModuleInfo(type);
    if (info == nullptr)
        return {};
    return {info->paramCount, info->inputCount, info->outputCount};
}

// Sets map[from] := to when both lie within their type's count; a table
// record beyond a count never becomes an entry.
void Enter(std::vector<u8>& map, u8 from, u8 to, u8 newCount)
{
    if (from < map.size() && to < newCount)
        map[from] = to;
}

bool Read(std::vector<u8> const& map, u8 oldIndex, u8* newIndex)
{
    if (oldIndex >= map.size() || map[oldIndex] == CModuleReplacer::kNone)
        return false;
    *newIndex = map[oldIndex];
    return true;
}

} // namespace

CModuleReplacer::CModuleReplacer(u8 newType, u8 oldType, std::vector<u8> const& oldInputs,
                                 std::vector<u8> const& oldOutputs)
    : fNewType(newType), fOldType(oldType)
{
    const SCounts oldCounts = CountsOf(oldType);
    const SCounts newCounts = CountsOf(newType);
    // Filled ahead of the early returns below, so that the maps have their full length and hold
    // only kNone when there is no database or shared group.
    fParamMap.assign(oldCounts.fParams, kNone);
    fInputMap.assign(oldCounts.fInputs, kNone);
    fOutputMap.assign(oldCounts.fOutputs, kNone);

    CReplaceDataBase const* database = CReplaceDataBase::Get();
    if (database == nullptr)
    {
        // Made at start-up; without it nothing carries over.
        NSVostrane::LogError("Module replacement: the replacement database is missing");
        return;
    }
    std::unique_ptr<CModuleGroup> group = database->CloneGroup(newType, oldType);
    if (!group)
        return;

    for (u8 e : oldInputs)
    {
        CInput newRecord;
        CInput oldRecord;
        // The length test comes first, so a stale number does not reach the group at all.
        if (e >= fInputMap.size() || !group->MapInput(newType, oldType, e, &newRecord, &oldRecord))
            continue;
        Enter(fInputMap, e, newRecord.fIndex, newCounts.fInputs);
        // Both records must have the parameter. From 61 to 28, input 1 pairs {61, 1, 0} with {28,
        // 1, 1}, which enters parameter 0 as 1. Enter overwrites, so where two old inputs share an
        // amount the later pairing decides.
        if (oldRecord.fAmount != kNone && newRecord.fAmount != kNone)
            Enter(fParamMap, oldRecord.fAmount, newRecord.fAmount, newCounts.fParams);
        if (oldRecord.fOn != kNone && newRecord.fOn != kNone)
            Enter(fParamMap, oldRecord.fOn, newRecord.fOn, newCounts.fParams);
    }
    // Only after the loop above is it known which inputs are left over, and the parameter loop
    // below needs their amounts and ons.
    group->TransferUnMappedAmounts();
    group->TransferUnMappedOns();

    for (u8 e : oldOutputs)
    {
        COutput newRecord;
        COutput oldRecord;
        if (e < fOutputMap.size() && group->MapOutput(newType, oldType, e, &newRecord, &oldRecord))
            Enter(fOutputMap, e, newRecord.fIndex, newCounts.fOutputs);
    }

    for (std::size_t p = 0; p < fParamMap.size(); ++p)
    {
        // A parameter that came along with its input keeps that entry.
        if (fParamMap[p] != kNone)
            continue;
        CParam newRecord;
        CParam oldRecord;
        if (group->MapParam(newType, oldType, static_cast<u8>(p), &newRecord, &oldRecord))
            Enter(fParamMap, static_cast<u8>(p), newRecord.fIndex, newCounts.fParams);
    }
}

bool CModuleReplacer::MapSrcParam(u8 const& oldIndex, u8* newIndex) const
{
    return Read(fParamMap, oldIndex, newIndex);
}

bool CModuleReplacer::MapSrcInput(u8 const& oldIndex, u8* newIndex) const
{
    return Read(fInputMap, oldIndex, newIndex);
}

bool CModuleReplacer::MapSrcOutput(u8 const& oldIndex, u8* newIndex) const
{
    return Read(fOutputMap, oldIndex, newIndex);
}

bool CModuleReplacer::MapConnector(NSFile_V7::CConnector const& oldConnector,
                                   NSFile_V7::CConnector* newConnector) const
{
    u8 index = 0;
    const bool mapped = oldConnector.fIsOutput ? MapSrcOutput(oldConnector.fConnector, &index)
                                               : MapSrcInput(oldConnector.fConnector, &index);
    if (!mapped)
        return false;
    *newConnector = NSFile_V7::CConnector(oldConnector.fModuleId, index, oldConnector.fIsOutput);
    return true;
}
