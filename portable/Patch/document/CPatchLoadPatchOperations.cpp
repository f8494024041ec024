/*
 * Picks the area to ask for from the report flags alone and records nothing about the request, so
 * calling again before a report is stored asks for the same area.
 */
#include "messages/CBubble.h"
#include "messages/patch/CMPatchLoadRequest.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchLoad.h"

#include <memory>

bool CPatchLoad::SendLoadRequest(CPatch const& patch) const
{
    NSFile_V7::EContext context = NSFile_V7::kVoiceArea;
    if (IsLoadReported(NSFile_V7::kVoiceArea))
    {
        if (IsLoadReported(NSFile_V7::kFXArea))
            return false;
        context = NSFile_V7::kFXArea;
    }
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMPatchLoadRequest>(context));
    patch.CleanerBubbleOutput(bubble);
    return true;
}
