// The patch's module edits: each gathers the molecules of the content's
// generators and of the maps into one undo/redo pair and commits it through
// the user output. The edits never change the patch themselves; the
// molecules do when they are applied.

#include "Vostrane/Core/support/FrameworkLog.h"
#include "messages/CMModuleRecolor.h"
#include "messages/CMParamSettingFocus.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPatchParamSetting.h"
#include "portable/Patch/CUndoRedoPair.h"

#include <exception>
#include <memory>
#include <new>
#include <utility>

using NSFile_V7::EContext;
using NSVostrane::u8;

namespace
{

// Fills a new user pair with fill and commits it; fill answers false to
// drop the pair. Running out of memory drops the pair; its alert (500128006)
// is the application's, which does not stand yet, so until then the failure
// goes to the log. Every other failure passes on, the pair dropped.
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
        NSVostrane::LogException(std::current_exception());
    }
}

} // namespace

void CPatch::InternalDeleteSelection()
{
    if (fSelection->IsEmpty())
        return;
    AbortUserActions();
    CommitModuleEdit(
        *this,
        [this](CUndoRedoPair& pair)
        {
            for (CPanel const* panel : fSelection->GetPanels())
            {
                GetKnobMapDeleteModuleMolecules(panel->GetContext(), panel->GetID(), &pair);
                GetCtrlMapDeleteModuleMolecules(panel->GetContext(), panel->GetID(), &pair);
                GetMorphMapDeleteModuleMolecules(panel->GetContext(), panel->GetID(), &pair);
            }
            // The panels share one canvas and so one context; without
            // a window they have no canvas to ask.
            const EContext context = fSelection->GetPanels().front()->GetContext();
            std::as_const(GetPatchData(context))
                .GetDeleteSelectionMolecules(pair, *fSelection, GetParamSettings());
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

void CPatch::InternalRecolorSelection(NSFile_V11::EModuleColor colour)
{
    if (fSelection->IsEmpty())
        return;
    CommitModuleEdit(*this,
                     [this, colour](CUndoRedoPair& pair)
                     {
                         for (CPanel const* panel : fSelection->GetPanels())
                         {
                             pair.PushRedoMolecule(std::make_unique<CMModuleRecolor>(
                                 panel->GetContext(), panel->GetID(), colour));
                             pair.PushUndoMolecule(std::make_unique<CMModuleRecolor>(
                                 panel->GetContext(), panel->GetID(), panel->GetColor()));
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
                         return !IsLocked();
                     });
}

void CPatch::AbortUserActions()
{
    // Drags run in the patch window and through the clipboard, which are not
    // built yet: no patch has a drag in progress to end.
}
