#pragma once

class CPropertyReader;

// The base record of every panel object read from a layout: its id and its
// position on the panel in pixels (-1 when the layout gives none).
class CPanelObjectData
{
public:
    void ReadPanelObjectData(CPropertyReader const& reader);

    int fID = -1;
    int fXPos = -1;
    int fYPos = -1;
};
