#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Modules/SModuleResourceSpec.h"

#include <array>

class CModule;
class CPatch;

// The DSP load of one patch, per area (context 0 the FX area, 1 the voice
// area, 2 the patch settings): the sums of the resource figures of its
// modules and cables as the patch changes (the computed figures), the figures
// the instrument last reported, and which of the two count. Turns the figures
// that count into percentages of the instrument's budgets for the load
// meters, and names per area the memory kind closest to its budget (the
// critical resource). Owned by its patch; main thread only.
//
// Every figure is unsigned and wraps: removing what was never added gives
// huge sums, shown as huge percentages. The patch keeps additions and
// removals paired.
//
// A context argument outside 0..2 is taken as the operation says: most take
// it as the voice area.
class CPatchLoad
{
public:
    // The figure of each kind that is 100 percent.
    static constexpr NSVostrane::u32 kMaxCyc = 1371;
    static constexpr NSVostrane::u32 kMaxXmem = 4336;
    static constexpr NSVostrane::u32 kMaxYmem = 2992;
    static constexpr NSVostrane::u32 kMaxPmem = 6498;
    static constexpr NSVostrane::u32 kMaxZmem = 128;
    static constexpr NSVostrane::u32 kMaxDynMem = 131072;
    static constexpr NSVostrane::u32 kMaxQmem = 260096;
    static constexpr NSVostrane::u32 kMaxRmem = 256;

    enum EResource : int
    {
        kCycles = 0,
        kXmem = 1,
        kYmem = 2,
        kPmem = 3,
        kZPmem = 4,
        kRAM = 5,
        kQmem = 6,
        kRmem = 7
    };

    // Nothing counted, nothing reported; every critical kind is cycles at 0
    // percent.
    CPatchLoad() = default;

    // Adds or removes the figures of the module's type in the module's context
    // (anything but 0 and 2 counts as 1). A module in the audio-rate bandwidth
    // state counts its B code as A code (B2AConvertResourceSpec); a module
    // whose bandwidth state changes must be removed before the change and
    // added after it. A type that states no resources counts 0 in every
    // figure. The context's report is discarded (UpdateCriticalResource).
    void AddModule(CModule const* module);
    void RemoveModule(CModule const* module);
    // One cable more or less: 3 more or less RAM in the context (anything but
    // 0 and 2 counts as 1), whose report is discarded.
    void AddCable(NSFile_V7::EContext context);
    void RemoveCable(NSFile_V7::EContext context);
    // A part selector of the context changed: its report is discarded.
    void DspGroupChanged(NSFile_V7::EContext context);

    // The instrument's figures for the context count from now until the next
    // local change of it. Another context than 0..2 changes nothing.
    void SetDspReportedLoad(NSFile_V7::EContext context, SModuleResourceSpec const& spec);
    // Discards the context's report (0 or 1; anything else counts as 2) and
    // computes its critical resource from the computed figures.
    void UpdateCriticalResource(NSFile_V7::EContext context);

    // False for another context than 0..2.
    bool IsLoadReported(NSFile_V7::EContext context) const;
    // The figures that count: the reported ones while reported, else the
    // computed ones; another context gives the computed figures of context 1.
    SModuleResourceSpec const& GetLoad(NSFile_V7::EContext context) const;
    // The computed figures (0, 2, anything else 1).
    SModuleResourceSpec const& GetLocalLoad(NSFile_V7::EContext context) const;

    // Percentages of one resource, from GetLoad(context). Cycles: A cycles
    // plus a quarter of the B cycles; memories: A and B in full.
    float GetCycles(NSFile_V7::EContext context) const;
    float GetXmem(NSFile_V7::EContext context) const;
    float GetYmem(NSFile_V7::EContext context) const;
    float GetPmem(NSFile_V7::EContext context) const;
    float GetZPmem(NSFile_V7::EContext context) const;
    float GetRAM(NSFile_V7::EContext context) const;
    float GetQmem(NSFile_V7::EContext context) const;
    float GetRmem(NSFile_V7::EContext context) const;

    // The same rounded up to a whole percent; above 65535 (only wrapped sums
    // get there) gives 65535.
    NSVostrane::u16 GetCyclesCeil(NSFile_V7::EContext context) const;
    NSVostrane::u16 GetXmemCeil(NSFile_V7::EContext context) const;
    NSVostrane::u16 GetYmemCeil(NSFile_V7::EContext context) const;
    NSVostrane::u16 GetPmemCeil(NSFile_V7::EContext context) const;
    NSVostrane::u16 GetZPmemCeil(NSFile_V7::EContext context) const;
    NSVostrane::u16 GetRAMCeil(NSFile_V7::EContext context) const;
    NSVostrane::u16 GetQmemCeil(NSFile_V7::EContext context) const;
    NSVostrane::u16 GetRmemCeil(NSFile_V7::EContext context) const;

    // The stored critical figure (percent) and kind; another context gives
    // context 1's.
    float GetCriticalResource(NSFile_V7::EContext context) const;
    EResource GetCriticalResourceType(NSFile_V7::EContext context) const;

    // The memory kind with the highest percentage from GetLoad(context),
    // compared in the order X, Y, P, zero-page, RAM, Q, R; a tie goes to the
    // earlier kind. Cycles are never critical.
    EResource FindCriticalResourceType(NSFile_V7::EContext context) const;
    // FindCriticalResourceType into *kind, and that kind's percentage.
    float CalculateCriticalResource(NSFile_V7::EContext context, EResource* kind) const;

    // Folds the B code into the A code: the B cycles and B X, Y and P memory
    // are added to their A figures (wrapping) and become 0.
    void B2AConvertResourceSpec(SModuleResourceSpec* spec) const;
    // (A cycles + B cycles / 4) in percent of kMaxCyc.
    static float CalcModuleCyclePercent(SModuleResourceSpec const& spec);

    // kMaxDynMem less the computed RAM of the three contexts, wrapping.
    NSVostrane::u32 GetFreeDynamicRam() const;

    // Asks for the synth's figures of the first area not reported yet, the
    // voice area before the FX area, with one CMPatchLoadRequest through the
    // patch's cleaner output: true when asked, false when both are reported.
    // The patch settings are never asked for. Defined apart from the load's
    // own operations, so that the load is usable where no patch is linked.
    bool SendLoadRequest(CPatch const& patch) const;

    NSVostrane::u16 GetModuleCount() const { return fModuleCount; }
    NSVostrane::u16 GetCableCount() const { return fCableCount; }

private:
    static constexpr std::size_t kContexts = 3;

    // The index of the context's computed figures: 0, 2, anything else 1.
    static std::size_t LocalIndex(NSFile_V7::EContext context);
    static float Percent(SModuleResourceSpec const& spec, EResource kind);

    void ChangeModule(CModule const* module, bool add);
    void ChangeCable(NSFile_V7::EContext context, bool add);
    void StoreCritical(std::size_t index);

    NSVostrane::u16 fModuleCount = 0;
    NSVostrane::u16 fCableCount = 0;
    std::array<float, kContexts> fCritical{};
    std::array<EResource, kContexts> fCriticalType{kCycles, kCycles, kCycles};
    std::array<SModuleResourceSpec, kContexts> fComputed{};
    std::array<SModuleResourceSpec, kContexts> fReported{};
    std::array<bool, kContexts> fReportedFlag{};
};
