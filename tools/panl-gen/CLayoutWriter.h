#pragma once

#include "portable/Modules/SModuleTypeEntry.h"
#include "portable/Panel/CFileObject.h"

#include <string>

// Writes the layout description of one generic module type from its catalogue
// entry: the module block (name, tooltip, height), then one block per
// parameter (a control of the kind that fits it, bound to the parameter's
// panel text), per connector, per named LED and per part selector.
//
// Controls flow on a grid between the input column on the left and the output
// column on the right; nothing reaches past x = 255.
class CLayoutWriter
{
public:
    explicit CLayoutWriter(SModuleTypeEntry const& entry);

    CFileObject const& GetLayout() const { return fLayout; }
    // The layout as resource bytes: every line ended by CR LF.
    std::string GetText() const;
    // The module name the layout gives the type.
    std::string const& GetName() const { return fName; }

    // The bytes of custom data the layout's label controls write.
    int GetCustomDataSize() const { return fCustomDataSize; }

private:
    void WriteControl(unsigned param);
    void WriteConnectors();
    void WriteLeds();
    void WritePartSelectors();
    void Place(int width, int height, int& x, int& y);
    void Begin(char const* kind, int codeRef);
    void End() { fLayout.InsertEndMarkerLast(); }

    SModuleTypeEntry const& fEntry;
    SModuleInfo const& fInfo;
    CFileObject fLayout;
    std::string fName;
    int fNextId = 1;
    int fX;
    int fY;
    int fRowHeight = 0;
    int fBottom = 0;
    int fCustomDataSize = 0;
};
