/*
 * Fills the record of a text field or graph from its block, keeping the dependencies as text.
 */
#include "portable/Panel/builders/CPanelCustomObjectData.h"

#include "portable/Panel/builders/CPropertyReader.h"

// fCustomType must be set before the call, since it picks the key the function id is read from.
void CPanelCustomObjectData::ReadCustomData(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fWidth = reader.GetProperty("Width", -1);
    fHeight = reader.GetProperty("Height", -1);
    fDependencies.clear();
    std::string list = reader.GetProperty("Dependencies", std::string());
    if (list.size() > 2)
    {
        // Drops the surrounding quotes, so that "3,S1" gives the entries 3 and S1.
        list = list.substr(1, list.size() - 2);
        std::size_t start = 0;
        for (;;)
        {
            std::size_t comma = list.find(',', start);
            fDependencies.push_back(list.substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        fFunctionId =
            reader.GetProperty(fCustomType == kTextField ? "Text Func" : "Graph Func", -1);
    }
    else
    {
        fDependencies.push_back(std::to_string(reader.GetProperty("MasterRef", -1)));
        fFunctionId = -1;
    }
}
