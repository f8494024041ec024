#pragma once

#include <string>
#include <vector>

// One custom control placed on a module type's panel (a row of
// portable/Modules/data/customs.csv).
struct SGraphRow
{
    int fFunction = -1; // "Graph Func"
    int fX = 0;
    int fY = 0;
    // As the layout writes them: n for parameter n, Sn for part selector n.
    std::vector<std::string> fDependencies;
};
