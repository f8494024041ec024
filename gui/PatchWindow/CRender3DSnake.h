#pragma once

#include "gui/PatchWindow/CRenderSnakeABC.h"

// A curved shaded cable: a chain of shaded pieces with joints where the
// chain turns between mostly horizontal and mostly vertical.
class CRender3DSnake : public CRenderSnakeABC
{
public:
    // The cable's two points differ. std::bad_alloc passes on, nothing kept.
    CRender3DSnake(const CCableSpec& spec, NSFile_V11::ECableColor colour, unsigned char seed);
};
