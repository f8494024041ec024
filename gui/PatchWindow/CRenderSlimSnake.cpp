/*
 * Builds the chain of unshaded parts once, at construction, from points and seed.
 */
#include "gui/PatchWindow/CRenderSlimSnake.h"

CRenderSlimSnake::CRenderSlimSnake(const CCableSpec& spec, NSFile_V11::ECableColor colour,
                                   unsigned char seed)
    : CRenderSnakeABC(spec, colour)
{
    Build(seed, false);
}
