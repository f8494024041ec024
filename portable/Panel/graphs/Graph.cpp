/*
 * Passes both calls on to CPnlGraphABC, through which graphs reach the bitmap.
 */
#include "portable/Panel/graphs/Graph.h"

#include "portable/Panel/graphs/CPnlGraphABC.h"

namespace Graph
{

void InitBitmaps()
{
    CPnlGraphABC::InitBitmaps();
}

void DisposeBitmaps()
{
    CPnlGraphABC::DisposeBitmaps();
}

} // namespace Graph
