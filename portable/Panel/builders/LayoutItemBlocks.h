#pragma once

#include "portable/Panel/builders/CFileObject.h"

#include <vector>

// The start lines of the item blocks of a layout: every start marker after
// the first (the module block's), in text order.
inline std::vector<int> LayoutItemBlocks(CFileObject const& file)
{
    std::vector<int> blocks;
    int module = file.GetStartOfNextScope(0);
    if (module < 0)
        return blocks;
    for (int line = file.GetStartOfNextScope(module + 1); line >= 0;
         line = file.GetStartOfNextScope(line + 1))
        blocks.push_back(line);
    return blocks;
}
