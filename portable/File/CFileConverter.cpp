/*
 * Walks a data object up the chain of versions, replacing the object held by its successor until
 * the target version is met. Convert asks the object to convert itself, which leads back to the
 * operator() for its class, and that overload builds the next object through PatchStep or
 * PerformanceStep. A patch document held here has its records moved on, while a performance is
 * copied slot by slot. RunStep surrounds each of these steps, so a failure reaches the caller as
 * one conversion error.
 */
#include "portable/File/CFileConverter.h"

#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceData.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/ConvertPatchSteps.h"
#include "portable/File/XFileBase.h"

#include <string>

namespace
{
// Runs one step and turns any error of it into the step's conversion error.
template <class TStep> std::unique_ptr<CFileData> RunStep(int from, TStep step)
{
    // Catches everything, a failed allocation and an XFileBase of the step included, and the new
    // text replaces the cause's own. What the step had built in local owning pointers is freed
    // before the handler runs.
    try
    {
        return step();
    }
    catch (...)
    {
        // The second number is from + 1, so this helper suits only steps to the direct successor:
        // from = 12 gives "v12->v13".
        const std::string text = "Problem during file Conversion v" + std::to_string(from) + "->v" +
                                 std::to_string(from + 1);
        throw XFileBase(XFileBase::kConversionFailed, text.c_str());
    }
}

// A step of a patch document. The converter's own object is dropped once the
// step made the next version, so its records move on instead of being
// copied; any other source is only read.
template <class TTarget, class TSource, class TCopy, class TTake>
std::unique_ptr<CFileData> PatchStep(int from, CFileData* held, const TSource& source, TCopy copy,
                                     TTake take)
{
    return RunStep(from,
                   [&]
                   {
                       auto target = std::make_unique<TTarget>();
                       // The address decides, not the type. Source is const, so its records may be
                       // taken only when it is the very object the converter holds, reached
                       // through the non-const held. The cast down needs no check because the
                       // equal address shows that held is a TSource. A take that throws halfway
                       // can leave the held object with part of its records gone.
                       if (held == &source)
                           take(std::move(*static_cast<TSource*>(held)), *target);
                       else
                           copy(source, *target);
                       return std::unique_ptr<CFileData>(std::move(target));
                   });
}

// A step of a performance: header and global knob map unchanged, then the
// patch step once per slot, A to D.
template <class TTarget, class TSource, class TPatchStep>
std::unique_ptr<CFileData> PerformanceStep(const TSource& source, TPatchStep patchStep)
{
    auto target = std::make_unique<TTarget>();
    target->fPerformanceHeader = source.fPerformanceHeader;
    // Has to come before the loop: each slot's CPerformanceData is made from the target's map, and
    // a later assignment would overwrite anything a step changed there.
    target->fGlobalKnobMapData = source.fGlobalKnobMapData;
    for (unsigned char slot = 0; slot < 4; ++slot)
    {
        // Made anew for each slot, so at slot 2 the step gets source.fPatch[2], target->fPatch[2]
        // and performance data made with 2. It ends with the pass, so a step must not keep its
        // address.
        CPerformanceData performance(slot, target->fGlobalKnobMapData);
        patchStep(source.fPatch[slot], target->fPatch[slot], performance);
    }
    return target;
}
} // namespace

// The original version is read from fData, so fData must stay declared before fOriginalVersion:
// members are set in the order of declaration, not of this list. The caller's pointer is already
// empty when the conversion starts, so after a throw the document is gone and must be loaded
// again.
CFileConverter::CFileConverter(std::unique_ptr<CFileData>& data, CFileData::EVersion target)
    : fData(std::move(data)), fTargetVersion(target),
      fOriginalVersion(fData != nullptr ? fData->GetVersion() : CFileData::kVersionNone)
{
    // With target 23, an object of version 20 makes three steps. One already at 23, or of unknown
    // structure (255), is kept as it is and IsConverted stays false.
    if (fData != nullptr && fOriginalVersion < fTargetVersion)
    {
        Convert();
    }
}

void CFileConverter::Convert()
{
    // Without this test an object of version 20 with target 255 would be carried on to 23, where
    // the chain ends, instead of being left alone.
    if (fTargetVersion < 1 || fTargetVersion > 254)
    {
        return;
    }
    while (fData != nullptr && fData->GetVersion() != fTargetVersion)
    {
        // fData must go on owning the source during this call: the patch overloads compare its
        // address with their argument to choose between taking and copying.
        std::unique_ptr<CFileData> next = fData->Convert(*this);
        // No further step exists, so the object held stays, even short of the target: with target
        // 30 it ends at version 23.
        if (next == nullptr)
        {
            return;
        }
        // Marked before the move below, which empties next. That move also deletes the previous
        // version's object, so a step's result must not point into its source.
        next->fConverted = true;
        fConverted = true;
        fData = std::move(next);
    }
}

CFileData::EVersion CFileConverter::GetDataVersion() const
{
    // Follows each step, while fOriginalVersion keeps the version that came in: after a load from
    // 20 to 23 they read 23 and 20.
    return fData != nullptr ? fData->GetVersion() : CFileData::kVersionNone;
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_23&) const
{
    return nullptr;
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_23&) const
{
    // A step to a later version would have to replace this and the patch overload together, or one
    // kind of document would stop at 23.
    return nullptr;
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_12& source) const
{
    // Both forms are passed because PatchStep picks one at run time. ConvertPatch12to13 and
    // TakePatch12to13 must give the same result, since the choice depends only on who holds the
    // source.
    return PatchStep<CPatchFile_13>(12, fData.get(), source,
                                    [](const CPatchFile_12& from, CPatchFile_13& to)
                                    { ConvertPatch12to13(from, to); },
                                    [](CPatchFile_12&& from, CPatchFile_13& to)
                                    { TakePatch12to13(std::move(from), to); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_12& source) const
{
    // PatchStep brings its own RunStep but PerformanceStep does not, so the performance overloads
    // wrap it here; otherwise the error of a slot would pass through without the step's message.
    return RunStep(12,
                   [&]
                   {
                       // Uses the copying form even for an object the converter holds, because
                       // PerformanceStep sees its source as const. The last parameter is unused in
                       // this step but must be there, as PerformanceStep passes it to each patch
                       // step.
                       return PerformanceStep<CPerformanceFile_13>(
                           source, [](const CPatchFile_12& from, CPatchFile_13& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch12to13(from, to); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_13& source) const
{
    // The number 13 goes only into the error text, while the types choose the step, so the two
    // must be kept in line by hand.
    return PatchStep<CPatchFile_14>(13, fData.get(), source,
                                    [](const CPatchFile_13& from, CPatchFile_14& to)
                                    { ConvertPatch13to14(from, to); },
                                    [](CPatchFile_13&& from, CPatchFile_14& to)
                                    { TakePatch13to14(std::move(from), to); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_13& source) const
{
    // One bad slot fails the whole performance: if slot C throws, the target with A and B done is
    // freed and fData still holds the version 13 object.
    return RunStep(13,
                   [&]
                   {
                       return PerformanceStep<CPerformanceFile_14>(
                           source, [](const CPatchFile_13& from, CPatchFile_14& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch13to14(from, to); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_14& source) const
{
    // The std::move in PatchStep is only a cast; records leave the source inside TakePatch14to15.
    // If making the target fails first, the held object is still complete.
    return PatchStep<CPatchFile_15>(14, fData.get(), source,
                                    [](const CPatchFile_14& from, CPatchFile_15& to)
                                    { ConvertPatch14to15(from, to); },
                                    [](CPatchFile_14&& from, CPatchFile_15& to)
                                    { TakePatch14to15(std::move(from), to); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_14& source) const
{
    // RunStep calls the lambda before it returns, so capturing source by reference is enough.
    return RunStep(14,
                   [&]
                   {
                       return PerformanceStep<CPerformanceFile_15>(
                           source, [](const CPatchFile_14& from, CPatchFile_15& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch14to15(from, to); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_15& source) const
{
    // In a longer chain the source is the object the 14 to 15 step has just made and fData now
    // holds, so the taking form runs again and the records travel on without a copy.
    return PatchStep<CPatchFile_16>(15, fData.get(), source,
                                    [](const CPatchFile_15& from, CPatchFile_16& to)
                                    { ConvertPatch15to16(from, to); },
                                    [](CPatchFile_15&& from, CPatchFile_16& to)
                                    { TakePatch15to16(std::move(from), to); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_15& source) const
{
    return RunStep(15,
                   [&]
                   {
                       // Old and new performance exist side by side until Convert replaces fData,
                       // since nothing is moved out of the source.
                       return PerformanceStep<CPerformanceFile_16>(
                           source, [](const CPatchFile_15& from, CPatchFile_16& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch15to16(from, to); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_16& source) const
{
    // Called directly with an object the converter does not hold, this overload runs the copying
    // form and leaves that object unchanged.
    return PatchStep<CPatchFile_17>(16, fData.get(), source,
                                    [](const CPatchFile_16& from, CPatchFile_17& to)
                                    { ConvertPatch16to17(from, to); },
                                    [](CPatchFile_16&& from, CPatchFile_17& to)
                                    { TakePatch16to17(std::move(from), to); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_16& source) const
{
    // The message names the step that failed, not the version loaded: a version 12 performance
    // failing here reports v16->v17.
    return RunStep(16,
                   [&]
                   {
                       return PerformanceStep<CPerformanceFile_17>(
                           source, [](const CPatchFile_16& from, CPatchFile_17& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch16to17(from, to); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_17& source) const
{
    // The const of operator() fixes the pointer fData but not the object behind it, which is why a
    // const step can still take the records out.
    return PatchStep<CPatchFile_18>(17, fData.get(), source,
                                    [](const CPatchFile_17& from, CPatchFile_18& to)
                                    { ConvertPatch17to18(from, to); },
                                    [](CPatchFile_17&& from, CPatchFile_18& to)
                                    { TakePatch17to18(std::move(from), to); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_17& source) const
{
    return RunStep(17,
                   [&]
                   {
                       // The lambda's types bind the slots: fPatch must give a CPatchFile_17 in
                       // the source and a CPatchFile_18 in the target, or this does not compile.
                       return PerformanceStep<CPerformanceFile_18>(
                           source, [](const CPatchFile_17& from, CPatchFile_18& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch17to18(from, to); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_18& source) const
{
    return PatchStep<CPatchFile_19>(18, fData.get(), source,
                                    [](const CPatchFile_18& from, CPatchFile_19& to)
                                    { ConvertPatch18to19(from, to); },
                                    [](CPatchFile_18&& from, CPatchFile_19& to)
                                    { TakePatch18to19(std::move(from), to); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_18& source) const
{
    return RunStep(18,
                   [&]
                   {
                       return PerformanceStep<CPerformanceFile_19>(
                           source, [](const CPatchFile_18& from, CPatchFile_19& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch18to19(from, to); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_19& source) const
{
    // Needs just source and target; the two steps that follow also take a pointer to performance
    // data.
    return PatchStep<CPatchFile_20>(19, fData.get(), source,
                                    [](const CPatchFile_19& from, CPatchFile_20& to)
                                    { ConvertPatch19to20(from, to); },
                                    [](CPatchFile_19&& from, CPatchFile_20& to)
                                    { TakePatch19to20(std::move(from), to); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_19& source) const
{
    return RunStep(19,
                   [&]
                   {
                       return PerformanceStep<CPerformanceFile_20>(
                           source, [](const CPatchFile_19& from, CPatchFile_20& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch19to20(from, to); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_20& source) const
{
    // A patch document stands alone, without a slot or a global knob map, so null is passed for
    // the performance data. Both forms must pass the same, or the result would depend on who holds
    // the source.
    return PatchStep<CPatchFile_21>(20, fData.get(), source,
                                    [](const CPatchFile_20& from, CPatchFile_21& to)
                                    { ConvertPatch20to21(from, to, nullptr); },
                                    [](CPatchFile_20&& from, CPatchFile_21& to)
                                    { TakePatch20to21(std::move(from), to, nullptr); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_20& source) const
{
    return RunStep(20,
                   [&]
                   {
                       // Here the performance data is used: each patch gets the address of the
                       // data for its own slot, valid for this one call.
                       return PerformanceStep<CPerformanceFile_21>(
                           source, [](const CPatchFile_20& from, CPatchFile_21& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch20to21(from, to, &performance); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_21& source) const
{
    // Null again for a patch on its own, so ConvertPatch21to22 and TakePatch21to22 have to accept
    // a missing performance.
    return PatchStep<CPatchFile_22>(21, fData.get(), source,
                                    [](const CPatchFile_21& from, CPatchFile_22& to)
                                    { ConvertPatch21to22(from, to, nullptr); },
                                    [](CPatchFile_21&& from, CPatchFile_22& to)
                                    { TakePatch21to22(std::move(from), to, nullptr); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_21& source) const
{
    return RunStep(21,
                   [&]
                   {
                       // Slot D, for example, is converted with performance data made with slot 3
                       // and the target's knob map, which was copied before slot A began.
                       return PerformanceStep<CPerformanceFile_22>(
                           source, [](const CPatchFile_21& from, CPatchFile_22& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch21to22(from, to, &performance); });
                   });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_22& source) const
{
    // The last step: its result is version 23, where Convert stops at the target or gets none on
    // the next pass.
    return PatchStep<CPatchFile_23>(22, fData.get(), source,
                                    [](const CPatchFile_22& from, CPatchFile_23& to)
                                    { ConvertPatch22to23(from, to); },
                                    [](CPatchFile_22&& from, CPatchFile_23& to)
                                    { TakePatch22to23(std::move(from), to); });
}

std::unique_ptr<CFileData> CFileConverter::operator()(const CPerformanceFile_22& source) const
{
    return RunStep(22,
                   [&]
                   {
                       // The performance data goes unused again, so this step converts each slot
                       // from its own patch alone.
                       return PerformanceStep<CPerformanceFile_23>(
                           source, [](const CPatchFile_22& from, CPatchFile_23& to,
                                      [[maybe_unused]] CPerformanceData& performance)
                           { ConvertPatch22to23(from, to); });
                   });
}
