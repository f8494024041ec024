// The patch's edit cycle: its three outputs, the bubble input that applies
// molecules with their patch errors counted, and the commit and replay of
// undo/redo pairs.

#include "portable/Patch/document/CPatch.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "messages/CBubble.h"
#include "messages/CMolecule.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMPatchLoad.h"
#include "messages/patch/CMPatchNameDump.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPatchError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

namespace
{
// "A change too large to be sent to the synth."
constexpr long kAlertChangeTooLarge = 500128004;

// A record of the patch that no panel reads: the notes played, the note pad,
// the load, the patch's name, and the knob and controller maps (which only
// menus and hints read, when they open or draw).
bool ShowsOnNoPanel(CMolecule const& molecule)
{
    return dynamic_cast<CMCurrentNotesDump const*>(&molecule) != nullptr ||
           dynamic_cast<CMNotePadDump const*>(&molecule) != nullptr ||
           dynamic_cast<CMPatchLoad const*>(&molecule) != nullptr ||
           dynamic_cast<CMPatchNameDump const*>(&molecule) != nullptr ||
           dynamic_cast<CMKnobMapDump const*>(&molecule) != nullptr ||
           dynamic_cast<CMCtrlMapDump const*>(&molecule) != nullptr;
}

// Which of the dumps whose changes stay within one area the molecule is.
enum class EAreaDump : std::uint8_t
{
    kNone,
    kModules,
    kParams,
    kCables,
    kNames,
    kCustoms
};

EAreaDump AreaDumpOf(CMolecule const& molecule)
{
    if (dynamic_cast<CMModuleDump const*>(&molecule) != nullptr)
        return EAreaDump::kModules;
    if (dynamic_cast<CMModuleParamDump const*>(&molecule) != nullptr)
        return EAreaDump::kParams;
    if (dynamic_cast<CMCableDump const*>(&molecule) != nullptr)
        return EAreaDump::kCables;
    if (dynamic_cast<CMModuleNameDump const*>(&molecule) != nullptr)
        return EAreaDump::kNames;
    if (dynamic_cast<CMModuleCustomDataDump const*>(&molecule) != nullptr)
        return EAreaDump::kCustoms;
    return EAreaDump::kNone;
}

// What the casts above answer for a molecule. They depend on its class
// alone, so they are found once per class and kept: a synchronisation
// brings hundreds of molecules of a dozen classes, and each failed cast
// walks the class's bases.
struct SShownKind
{
    bool fParamChange = false;
    bool fNoPanel = false;
    EAreaDump fAreaDump = EAreaDump::kNone;
};

SShownKind ShownKindOf(CMolecule const& molecule)
{
    struct SKnown
    {
        std::type_info const* fType = nullptr;
        SShownKind fKind;
    };
    thread_local std::array<SKnown, 16> known;
    thread_local std::size_t next = 0;
    std::type_info const* type = &typeid(molecule);
    for (SKnown const& k : known)
        if (k.fType == type)
            return k.fKind;
    SShownKind kind;
    kind.fParamChange = dynamic_cast<CMParamChange const*>(&molecule) != nullptr;
    kind.fNoPanel = ShowsOnNoPanel(molecule);
    kind.fAreaDump = AreaDumpOf(molecule);
    known[next] = SKnown{type, kind};
    next = (next + 1) % known.size();
    return kind;
}

// The area of a dump whose changes stay within it, by EContext; none for any
// other molecule.
std::optional<std::size_t> AreaOfDump(CMolecule const& molecule, EAreaDump dump)
{
    std::optional<NSFile_V7::EContext> context;
    switch (dump)
    {
    case EAreaDump::kNone:
        break;
    case EAreaDump::kModules:
        context = static_cast<CMModuleDump const&>(molecule).GetContext();
        break;
    case EAreaDump::kParams:
        context = static_cast<CMModuleParamDump const&>(molecule).GetContext();
        break;
    case EAreaDump::kCables:
        context = static_cast<CMCableDump const&>(molecule).GetContext();
        break;
    case EAreaDump::kNames:
        context = static_cast<CMModuleNameDump const&>(molecule).GetContext();
        break;
    case EAreaDump::kCustoms:
        context = static_cast<CMModuleCustomDataDump const&>(molecule).GetContext();
        break;
    }
    if (!context)
        return std::nullopt;
    switch (*context)
    {
    case NSFile_V7::kFXArea:
    case NSFile_V7::kVoiceArea:
    case NSFile_V7::kPatchSettings:
        return static_cast<std::size_t>(*context);
    }
    return std::nullopt;
}
} // namespace

std::uint32_t CPatch::GetViewStamp(NSFile_V7::EContext context) const
{
    // Both only ever grow: their sum changes whenever either does.
    const auto area = static_cast<std::size_t>(context);
    return fViewStamp + (area < fAreaStamps.size() ? fAreaStamps[area] : 0);
}

bool CPatch::NoteShownChange(CMolecule const& molecule)
{
    if (molecule.GetDestination() == CMolecule::kDestinationPerformance)
        return false;
    const SShownKind kind = ShownKindOf(molecule);
    if (kind.fParamChange)
    {
        auto const* change = static_cast<CMParamChange const*>(&molecule);
        const NSFile_V7::EContext context = change->GetContext();
        if (context == NSFile_V7::kVoiceArea || context == NSFile_V7::kFXArea)
        {
            CModule* module = GetPatchData(context).GetModule(change->GetModuleId());
            CPanel* panel = module != nullptr ? module->GetPanel() : nullptr;
            if (panel != nullptr)
            {
                panel->MarkModelChanged();
                return true;
            }
        }
    }
    if (kind.fNoPanel)
        return true;
    if (const std::optional<std::size_t> area = AreaOfDump(molecule, kind.fAreaDump))
    {
        ++fAreaStamps[*area];
        return true;
    }
    ++fViewStamp;
    return true;
}

void CPatch::BubbleInput(CBubble const& bubble, EForceSetupPreference preference)
{
    std::uint16_t count = 0;
    std::string message;
    bool tracked = !fReplaying;
    for (auto const& molecule : bubble.fMolecules)
    {
        // Noted before it applies: a molecule that fails halfway may have
        // changed something already.
        if (!NoteShownChange(*molecule))
            tracked = false;
        try
        {
            if (molecule->GetDestination() != CMolecule::kDestinationPerformance)
                molecule->UseOnPatch(*this);
            else if (fPerformance != nullptr)
                molecule->UseOnPerformance(*fPerformance);
        }
        catch (XPDontExist const& error)
        {
            count = static_cast<std::uint16_t>(count + error.fCount);
        }
        catch (XPatchError const& error)
        {
            if (count == 0)
                message = error.GetErrorMessage();
            count = static_cast<std::uint16_t>(count + error.fCount);
        }
    }
    if (preference == kForceSetup)
    {
        if (tracked)
            NSVostrane::CApplication::TrackedSetupIfRunning();
        else
            ForceSetup();
    }
    else if (!tracked)
    {
        // Whoever runs the pass later may run a tracked one.
        NSVostrane::CApplication::OweFullSetup();
    }
    if (count != 0)
        throw XDrovakBase(message);
}

bool CPatch::SendUserBubble(CBubble& bubble)
{
    bubble.fSlot = fSlot;
    if (!IsConnected())
        return true;
    try
    {
        GetSynth()->SendPatchUserBubble(bubble);
    }
    catch (XMStreamOverflow const&)
    {
        NSVostrane::CAlertBox::DoDefaultAlert(kAlertChangeTooLarge);
        return false;
    }
    return true;
}

bool CPatch::UserBubbleOutput(CBubble& bubble)
{
    if (!SendUserBubble(bubble))
        return false;
    BubbleInput(bubble, kForceSetup);
    return true;
}

void CPatch::RealTimeBubbleOutput(CBubble& bubble)
{
    bubble.fSlot = fSlot;
    if (IsConnected())
        GetSynth()->SendPatchRealTimeBubble(bubble);
    try
    {
        BubbleInput(bubble, kForceSetup);
    }
    catch (...)
    {
        // The synth has the bubble already and a drag goes on with its next
        // step: the model keeps what applied, and the next dump from the
        // synth brings the rest in step.
    }
}

void CPatch::CleanerBubbleOutput(CBubble& bubble) const
{
    bubble.fSlot = fSlot;
    if (IsConnected())
        GetSynth()->SendPatchCleanerBubble(bubble);
}

void CPatch::FileUserStep(std::unique_ptr<CUndoRedoPair> pair)
{
    // Whatever molecules the step holds, the user changed the patch: marked
    // before the history's set-up pass, which shows the mark.
    SetEdited();
    fUndoRedo.AddUndoRedoBubblePair(std::move(pair));
}

void CPatch::UndoUserBubbleOutput(std::unique_ptr<CUndoRedoPair> pair)
{
    if (pair == nullptr || pair->GetRedoSize() == 0)
        return;
    // A change too large to send never reached the model: its undo step
    // would apply to a patch that never changed.
    if (!SendUserBubble(pair->GetRedoBubble()))
        return;
    const bool patchWasEdited = IsEdited();
    const bool performanceWasEdited = fPerformance != nullptr && fPerformance->IsEdited();
    try
    {
        BubbleInput(pair->GetRedoBubble(), kForceSetup);
    }
    catch (...)
    {
        RollBackUserStep(*pair, patchWasEdited, performanceWasEdited);
        throw;
    }
    FileUserStep(std::move(pair));
}

void CPatch::RollBackUserStep(CUndoRedoPair& pair, bool patchWasEdited,
                              bool performanceWasEdited) noexcept
{
    // The undo bubble holds the inverse of every step of the edit, each
    // setting what was there before: replayed whole, it puts back what the
    // applied steps changed, and the inverses of steps that never applied
    // fail on their own (counted, passed over). A connected synth took the
    // whole edit, so it is sent the whole undo as well.
    try
    {
        CBubble& undo = pair.GetUndoBubble();
        undo.fSlot = fSlot;
        if (IsConnected())
            GetSynth()->SendPatchUserBubble(undo);
        BubbleInput(undo, kForceSetup);
    }
    catch (...)
    {
        // The steps that never applied are counted as errors and land here
        // too; only the log hears of them.
        NSVostrane::LogException(std::current_exception());
    }
    // The handlers marked what they applied; nothing of the edit is kept.
    if (!patchWasEdited)
        ClearEditedFlag();
    if (fPerformance != nullptr && !performanceWasEdited)
        fPerformance->ClearEditedFlag();
}

void CPatch::UndoRealTimeBubbleOutput(std::unique_ptr<CUndoRedoPair> pair)
{
    if (pair == nullptr || pair->GetRedoSize() == 0)
        return;
    RealTimeBubbleOutput(pair->GetRedoBubble());
    FileUserStep(std::move(pair));
}

void CPatch::AddUndoRedoBubblePair(std::unique_ptr<CUndoRedoPair> pair)
{
    if (pair == nullptr || pair->GetRedoSize() == 0)
        return;
    FileUserStep(std::move(pair));
}

void CPatch::Undo()
{
    if (!AnyUndo())
        return;
    // A replayed step changes the patch as its first run did; marked before
    // the output's set-up pass.
    SetEdited();
    fReplaying = true;
    const NSVostrane::CScopeExit replayed([this] { fReplaying = false; });
    const bool realTime = fUndoRedo.IsUndoRealTimeBubble();
    CBubble& bubble = fUndoRedo.Undo();
    if (realTime)
        RealTimeBubbleOutput(bubble);
    else
        UserBubbleOutput(bubble);
}

void CPatch::Redo()
{
    if (!AnyRedo())
        return;
    // A replayed step changes the patch as its first run did; marked before
    // the output's set-up pass.
    SetEdited();
    fReplaying = true;
    const NSVostrane::CScopeExit replayed([this] { fReplaying = false; });
    const bool realTime = fUndoRedo.IsRedoRealTimeBubble();
    CBubble& bubble = fUndoRedo.Redo();
    if (realTime)
        RealTimeBubbleOutput(bubble);
    else
        UserBubbleOutput(bubble);
}

bool CPatch::AnyUndo() const
{
    return fUndoRedo.AnyUndo();
}

bool CPatch::AnyRedo() const
{
    return fUndoRedo.AnyRedo();
}

void CPatch::ForceSetup()
{
    NSVostrane::CApplication::ForceSetupIfRunning();
}
