/*
 * Guards the two rules of the focus state that need a test: which contexts may become the focused
 * area, and when a held-back focus still counts.
 */
#include "portable/Patch/document/CPatchFocusState.h"

void CPatchFocusState::SetContextFocus(NSFile_V7::EContext context)
{
    if (context == NSFile_V7::kFXArea || context == NSFile_V7::kVoiceArea)
        fContextFocus = context;
}

std::optional<NSFile_V7::CParamSpec> CPatchFocusState::GetHeldBackChange() const
{
    if (fHeldBack.has_value() && !(*fHeldBack == fParamFocus))
        return fHeldBack;
    return std::nullopt;
}
