// The patch's module edits: each gathers the molecules of the content's
// generators and of the maps into one undo/redo pair and commits it through
// the user output. The edits never change the patch themselves; the
// molecules do when they are applied.

#include "messages/patch/CMModuleRecolor.h"
#include "messages/patch/CMMutaLock.h"
#include "messages/patch/CMMutaSetMarker.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XPDontExist.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <utility>
#include <vector>

using NSFile_V7::EContext;
using NSVostrane::u8;

namespace
{

// Fills a new user pair with fill and commits it; fill answers false to
// drop the pair. Running out of memory or a commit that failed to apply
// (XDrovakBase) drops the pair (a commit that failed has put the patch
// back) and asks for the alert that names the cause (ReportFailedEdit).
// Every other failure passes on, the pair dropped.
template <class TFill> void CommitModuleEdit(CPatch& patch, TFill&& fill)
{
    try
    {
        auto pair = std::make_unique<CUndoRedoPair>(false);
        if (fill(*pair))
            patch.UndoUserBubbleOutput(std::move(pair));
    }
    catch (std::bad_alloc const&)
    {
        ReportFailedEdit(std::current_exception());
    }
    catch (XDrovakBase const&)
    {
        ReportFailedEdit(std::current_exception());
    }
}

} // namespace

void CPatch::InternalDeleteSelection()
{
    if (GetSelection().IsEmpty())
        return;
    AbortUserActions();
    CommitModuleEdit(
        *this,
        [this](CUndoRedoPair& pair)
        {
            for (CPanel const* panel : GetSelection().GetPanels())
            {
                GetKnobMapDeleteModuleMolecules(panel->GetContext(), panel->GetID(), &pair);
                GetCtrlMapDeleteModuleMolecules(panel->GetContext(), panel->GetID(), &pair);
                GetMorphMapDeleteModuleMolecules(panel->GetContext(), panel->GetID(), &pair);
                if (fMutaSynthData != nullptr)
                    fMutaSynthData->GetDeleteModuleMolecules(pair, panel->GetContext(),
                                                             panel->GetID());
            }
            // The panels share one canvas and so one context; without
            // a window they have no canvas to ask.
            const EContext context = GetSelection().GetPanels().front()->GetContext();
            std::as_const(GetPatchData(context))
                .GetDeleteSelectionMolecules(pair, GetSelection(), GetParamSettings());
            return true;
        });
}

void CPatch::InternalDeleteUnusedModules()
{
    CommitModuleEdit(*this,
                     [this](CUndoRedoPair& pair)
                     {
                         std::as_const(GetPatchData(NSFile_V7::kVoiceArea))
                             .GetDeleteUnusedModulesMolecules(pair, *this);
                         std::as_const(GetPatchData(NSFile_V7::kFXArea))
                             .GetDeleteUnusedModulesMolecules(pair, *this);
                         return true;
                     });
}

void CPatch::InternalReplaceModule(EContext context, u8 oldType, u8 moduleId, u8 newType)
{
    CReplaceDataBase const* database = CReplaceDataBase::Get();
    if (database == nullptr)
    {
        NSVostrane::LogError("Module replacement: the replacement database is missing");
        return;
    }
    // A stale panel or menu may name a module that has gone or changed, or a
    // type the module can no longer take: nothing is recorded.
    CModule const* module = context == NSFile_V7::kFXArea || context == NSFile_V7::kVoiceArea
                                ? GetPatchData(context).GetModule(moduleId)
                                : nullptr;
    std::vector<u8> candidates;
    database->GetReplaceCandidates(oldType, &candidates);
    CBuildModule const* builder = CModuleFactory::gFactory != nullptr
                                      ? CModuleFactory::gFactory->GetModuleBuilder(newType)
                                      : nullptr;
    if (module == nullptr || module->GetType() != oldType ||
        std::find(candidates.begin(), candidates.end(), newType) == candidates.end() ||
        builder == nullptr || !builder->IsValidContext(context))
        throw XPDontExist(XPDontExist::kModule);

    CommitModuleEdit(
        *this,
        [&](CUndoRedoPair& pair)
        {
            CPatchData const& content = GetPatchData(context);
            std::vector<u8> inputs;
            for (u8 n = 0; n < module->GetNoOfInputs(); ++n)
                if (content.IsInTree(
                        NSFile_V11::CConnectorSpec(moduleId, n, false, NSFile_V11::kCableColor0)))
                    inputs.push_back(n);
            std::vector<u8> outputs;
            for (u8 n = 0; n < module->GetNoOfOutputs(); ++n)
                if (content.IsInTree(
                        NSFile_V11::CConnectorSpec(moduleId, n, true, NSFile_V11::kCableColor0)))
                    outputs.push_back(n);
            const CModuleReplacer replacer(newType, oldType, inputs, outputs);

            GetKnobMapDeleteModuleMolecules(context, moduleId, &pair);
            GetCtrlMapDeleteModuleMolecules(context, moduleId, &pair);
            GetMorphMapDeleteModuleMolecules(context, moduleId, &pair);
            if (fMutaSynthData != nullptr)
                fMutaSynthData->GetDeleteModuleMolecules(pair, context, moduleId);
            const u8 newId = content.GetReplaceModuleMolecules(pair, moduleId, newType, replacer,
                                                               GetParamSettings());
            GetKnobMapReplaceModuleMolecules(context, moduleId, newId, replacer, &pair);
            GetCtrlMapReplaceModuleMolecules(context, moduleId, newId, replacer, &pair);
            GetMorphMapReplaceModuleMolecules(context, moduleId, newId, replacer, &pair);
            if (fMutaSynthData != nullptr)
                fMutaSynthData->GetReplaceModuleMolecules(
                    pair, context, moduleId, newId,
                    CModuleFactory::gFactory->GetParamCount(newType), replacer);
            return true;
        });
}

void CPatch::InternalRecolorSelection(NSFile_V11::EModuleColor colour)
{
    if (GetSelection().IsEmpty())
        return;
    CommitModuleEdit(*this,
                     [this, colour](CUndoRedoPair& pair)
                     {
                         for (CPanel const* panel : GetSelection().GetPanels())
                         {
                             pair.PushRedoMolecule(std::make_unique<CMModuleRecolor>(
                                 panel->GetContext(), panel->GetID(), colour));
                             pair.PushUndoMolecule(std::make_unique<CMModuleRecolor>(
                                 panel->GetContext(), panel->GetID(), panel->GetColor()));
                         }
                         return true;
                     });
}

void CPatch::InternalLockSelection(bool lock)
{
    if (GetSelection().IsEmpty())
        return;
    CommitModuleEdit(
        *this,
        [this, lock](CUndoRedoPair& pair)
        {
            for (CPanel const* panel : GetSelection().GetPanels())
            {
                CModule const* module = panel->GetModule();
                if (module == nullptr || module->IsLocked() == lock)
                    continue;
                pair.PushRedoMolecule(
                    std::make_unique<CMMutaLock>(panel->GetContext(), panel->GetID(), lock));
                pair.PushUndoMolecule(std::make_unique<CMMutaLock>(
                    panel->GetContext(), panel->GetID(), module->IsLocked()));
            }
            return true;
        });
}

void CPatch::InternalSetFocusedParamSetting(u8 variation)
{
    // A variation the modules lack would reach the instrument before the
    // patch refuses it.
    if (variation == GetFocusedParamSetting() ||
        !CPatchParamSetting::IsValidParamSetting(variation))
        return;
    CommitModuleEdit(*this,
                     [this, variation](CUndoRedoPair& pair)
                     {
                         pair.PushRedoMolecule(std::make_unique<CMParamSettingFocus>(variation));
                         pair.PushUndoMolecule(
                             std::make_unique<CMParamSettingFocus>(GetFocusedParamSetting()));
                         if (fMutaSynthData != nullptr)
                         {
                             // Pushed last: undo puts the marker back before
                             // the old variation.
                             if (const CMutaBoxSpec focus = fMutaSynthData->GetFocus();
                                 focus.IsValid())
                                 pair.PushUndoMolecule(std::make_unique<CMMutaSetMarker>(focus));
                         }
                         return !IsLocked();
                     });
}
