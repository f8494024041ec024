/*
 * Constructs the snake by running the base's Build with the caller's seed.
 */
#include "gui/PatchWindow/CRender3DSnake.h"

CRender3DSnake::CRender3DSnake(const CCableSpec& spec, NSFile_V11::ECableColor colour,
                               unsigned char seed)
    : CRenderSnakeABC(spec, colour)
{
    Build(seed, true);
}
