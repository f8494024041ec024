#pragma once

#include "portable/Utility/XPatchError.h"

#include <utility>

// Runs the body and swallows an XPatchError it throws, so that refused patch
// content never counts as an error of the bubble or build that asked for it:
// the body stops at the refusal and what it did before stays done; nothing is
// undone or reported. Every other exception passes on.
template <class F> void Quietly(F&& body)
{
    try
    {
        std::forward<F>(body)();
    }
    catch (XPatchError const&)
    {
        // Refused: the body's own state is what the refusal left.
    }
}
