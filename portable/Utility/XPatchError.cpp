/*
 * Collects the errors of one dump into a single object and prints the dump's type for debugging.
 * The first error collected supplies the message, and later ones only raise the count.
 */
#include "portable/Utility/XPatchError.h"

#include <cstdio>

namespace
{
const char* DumpTypeName(XPatchError::EDumpType type)
{
    switch (type)
    {
    case XPatchError::kPatchHeader:
        return "patch header";
    case XPatchError::kPatchName:
        return "patch name";
    case XPatchError::kModules:
        return "modules";
    case XPatchError::kCables:
        return "cables";
    case XPatchError::kKnobMap:
        return "knob map";
    case XPatchError::kCtrlMap:
        return "controller map";
    case XPatchError::kMorphMap:
        return "morph map";
    case XPatchError::kModuleNames:
        return "module names";
    case XPatchError::kModuleParams:
        return "module parameters";
    case XPatchError::kModuleCustomData:
        return "module custom data";
    case XPatchError::kParamFocus:
        return "parameter focus";
    case XPatchError::kNoDump:
        return "none";
    }
    // The field is a plain 32-bit value: a copy may carry a number the
    // table does not name.
    return "unknown";
}
} // namespace

void XPatchError::AccumErrorMessage(const XPatchError& error)
{
    // The count must be tested before it is raised: 0 is what marks the first error.
    if (fCount == 0)
    {
        // The text comes from the virtual GetErrorString, not from the other error's fMessage, so
        // a plain XPatchError passed in contributes an empty text.
        fMessage = error.GetErrorString();
    }
    ++fCount;
}

// Builds no std::string, only passes constant texts to fprintf, which keeps the noexcept promise.
void XPatchError::DebugPrintDumpType() const noexcept
{
    std::fprintf(stderr, "Patch error: dump type %d (%s)\n", static_cast<int>(fDumpType),
                 DumpTypeName(fDumpType));
}
