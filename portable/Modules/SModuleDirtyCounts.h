#pragma once

#include <cstddef>

// How many modules of one owning module list have their parameters, or their
// name, marked dirty (still to be asked of the instrument). The modules keep
// the counts themselves as their flags change, so that asking whether any
// module is dirty reads two numbers instead of every module.
struct SModuleDirtyCounts
{
    std::size_t fParams = 0;
    std::size_t fNames = 0;
};
