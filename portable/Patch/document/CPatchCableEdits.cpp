// The patch's cable edits: each gathers the molecules of its area's cable
// generators into one undo/redo pair and commits it through the user output.
// The edits never change the cable tree themselves; the molecules do when
// they are applied.

#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Utility/XDrovakBase.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <utility>
#include <vector>

using NSFile_V7::CConnector;
using NSFile_V7::EContext;

namespace
{

// Fills a new user pair with fill and commits it. Running out of memory
// or a commit that failed to apply (XDrovakBase) drops the pair (a commit
// that failed has put the patch back) and asks for the alert that names the
// cause (ReportFailedEdit). Every other failure passes on, the pair dropped.
template <class TFill> void CommitCableEdit(CPatch& patch, TFill&& fill)
{
    try
    {
        auto pair = std::make_unique<CUndoRedoPair>(false);
        fill(*pair);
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

void CPatch::InternalCableConnect(EContext context, NSFile_V11::CCableSegmentSpec const& segment)
{
    CommitCableEdit(*this, [&](CUndoRedoPair& pair)
                    { GetPatchData(context).GetNewCableMolecules(pair, segment); });
}

void CPatch::InternalCableDelete(EContext context, CConnector const& connector)
{
    CommitCableEdit(*this, [&](CUndoRedoPair& pair)
                    { GetPatchData(context).GetDeleteCableChainMolecules(pair, connector); });
}

void CPatch::InternalCableBreak(EContext context, CConnector const& connector)
{
    CommitCableEdit(*this, [&](CUndoRedoPair& pair)
                    { GetPatchData(context).GetBreakCableNodeMolecules(pair, connector); });
}

void CPatch::InternalCableMove(EContext context, CConnector const& from, CConnector const& to)
{
    CommitCableEdit(*this, [&](CUndoRedoPair& pair)
                    { GetPatchData(context).GetMoveCableNodeMolecules(pair, from, to); });
}

void CPatch::InternalCableDisconnect(EContext context, CConnector const& connector)
{
    CommitCableEdit(*this, [&](CUndoRedoPair& pair)
                    { GetPatchData(context).GetDisconnectCableNodeMolecules(pair, connector); });
}

void CPatch::InternalRecolorCable(EContext context, CConnector const& connector,
                                  NSFile_V11::ECableColor colour)
{
    CommitCableEdit(
        *this,
        [&](CUndoRedoPair& pair) {
            std::as_const(GetPatchData(context)).GetRecolorCableMolecules(pair, connector, colour);
        });
}

void CPatch::InternalDeleteUnusedCables()
{
    CommitCableEdit(
        *this,
        [&](CUndoRedoPair& pair)
        {
            // The patch settings hold no cables.
            for (EContext context : {NSFile_V7::kFXArea, NSFile_V7::kVoiceArea})
            {
                CPatchData& content = GetPatchData(context);
                // A chain without an output is named by its base, so each chain
                // is deleted whole, and once however many inputs it reaches.
                std::vector<NSFile_V11::CConnectorSpec> deleted;
                for (CModule const* module : content)
                {
                    for (NSVostrane::u8 n = 0; n < module->GetNoOfInputs(); ++n)
                    {
                        const NSFile_V11::CConnectorSpec input(module->GetModuleID(), n, false,
                                                               NSFile_V11::kCableColor0);
                        if (!content.IsInTree(input) || content.HasSignal(input))
                            continue;
                        const NSFile_V11::CConnectorSpec chainId = content.GetCableChainID(input);
                        if (std::find(deleted.begin(), deleted.end(), chainId) != deleted.end())
                            continue;
                        deleted.push_back(chainId);
                        content.GetDeleteCableChainMolecules(pair, chainId.fConnector);
                    }
                }
            }
        });
}
