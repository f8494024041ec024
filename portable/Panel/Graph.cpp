/*
 * Passes set-up and disposal of the graph bitmaps on to CPnlGraphABC.
 */
#include "portable/Panel/Graph.h"

#include "portable/Panel/CPnlGraphABC.h"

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
