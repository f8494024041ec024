#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Patch/document/CPatchSelection.h"

#include <optional>

// Where the user works in one patch: the focused area, the focused parameter,
// a parameter focus held back while the patch was locked, and the selected
// panels. It only records; the patch tells the synth and the window.
//
// The focused area is always the FX or the voice area. The parameter focus
// starts on the patch settings' first module; module 0 means no focus.
//
// Main thread only.
class CPatchFocusState
{
public:
    // ---- The focused area
    NSFile_V7::EContext GetContextFocus() const { return fContextFocus; }
    // Only the FX and the voice area are taken; any other context is ignored.
    void SetContextFocus(NSFile_V7::EContext context);

    // ---- The focused parameter
    NSFile_V7::CParamSpec const& GetParamFocus() const { return fParamFocus; }
    void SetParamFocus(NSFile_V7::CParamSpec const& spec) { fParamFocus = spec; }
    bool HasFocusedParam() const { return fParamFocus.fModuleId != 0; }
    // The focus lies on the module of the area.
    bool IsOnModule(NSFile_V7::EContext context, NSVostrane::u8 moduleId) const
    {
        return fParamFocus.fContext == context && fParamFocus.fModuleId == moduleId;
    }

    // ---- A focus held back while the patch is locked
    // A later one replaces it.
    void HoldBack(NSFile_V7::CParamSpec const& spec) { fHeldBack = spec; }
    void DropHeldBack() { fHeldBack.reset(); }
    // The held-back focus while it differs from the focus; none otherwise.
    std::optional<NSFile_V7::CParamSpec> GetHeldBackChange() const;

    // ---- The selected panels
    CPatchSelection& GetSelection() { return fSelection; }
    CPatchSelection const& GetSelection() const { return fSelection; }

private:
    NSFile_V7::EContext fContextFocus = NSFile_V7::kVoiceArea;
    NSFile_V7::CParamSpec fParamFocus{NSFile_V7::CParamSpec::kDefaultFocus};
    std::optional<NSFile_V7::CParamSpec> fHeldBack;
    CPatchSelection fSelection;
};
