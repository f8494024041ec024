#pragma once

#include "gui/PatchWindow/CRenderSnakeABC.h"

// A curved slim cable: a chain of slim pieces.
class CRenderSlimSnake : public CRenderSnakeABC
{
public:
    // The cable's two points differ. std::bad_alloc passes on, nothing kept.
    CRenderSlimSnake(const CCableSpec& spec, NSFile_V11::ECableColor colour, unsigned char seed);
};
