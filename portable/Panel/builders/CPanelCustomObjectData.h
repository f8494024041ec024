#pragma once

#include "portable/Panel/builders/CPanelObjectData.h"

#include <string>
#include <vector>

// One text field or graph of a layout.
class CPanelCustomObjectData : public CPanelObjectData
{
public:
    enum ECustomType
    {
        kTextField = 0,
        kGraph = 1,
    };

    void ReadCustomData(CPropertyReader const& reader);

    ECustomType fCustomType = kTextField;
    int fWidth = 0;
    int fHeight = 0;
    int fFunctionId = -1; // "Text Func" or "Graph Func"
    // n for parameter n, "S"n or "s"n for part selector n, as written.
    std::vector<std::string> fDependencies;
};
