#pragma once

// The check that the items of a layout lie apart, on their panel.
//
// The items are the boxes of every item block (GraphPlacement::ItemBoxes:
// the rectangle the panel builder gives the item) and the two header items
// the panel itself puts on every generic module's panel: the replace button
// at (1, 1) and the name bar right of it. The rule:
//   - no two items share a pixel;
//   - every item block's box lies within the panel: 256 pixels wide, the
//     module block's "Height" in units of 15 pixels high. The panel's own
//     rectangle lies one pixel up and left of its place as its items' do, so
//     the panel's first column and row are those of a box at -1.
// The layouts have no overlap by design. A control's caption is drawn inside
// its own box (a button's text, a radio row's cell texts, which share their
// frames within the one box), connectors and lights carry no labels of their
// own, a graph lies apart from the controls it shows, and the format knows
// no group frames or free labels; the panel's background picture lies behind
// every item and is no item. So the rule has no exception. An item of no
// size (a knob type or a graph class the panel makes no view of) takes no
// pixel.
//
// Pairs of two item blocks of which one is a graph of a known class are
// GraphPlacement's to report, and so is a graph's place within the panel;
// this check reports every other pair, and every item on a header item.

#include "portable/Panel/items/CNameBar.h"
#include "portable/Panel/items/CReplaceView.h"
#include "tools/panl-check/GraphPlacement.h"

#include <string>
#include <vector>

namespace LayoutPlacement
{

// The panel's own header items, as the panel places them.
inline std::vector<GraphPlacement::SBox> HeaderBoxes()
{
    GraphPlacement::SBox replace;
    replace.fWhat = "the replace button";
    replace.fLeft = 1 - 1;
    replace.fTop = 1 - 1;
    replace.fWidth = CReplaceView::kWidth;
    replace.fHeight = CReplaceView::kHeight;
    GraphPlacement::SBox name;
    name.fWhat = "the name bar";
    name.fLeft = CReplaceView::kWidth + 1 - 1;
    name.fTop = 0 - 1;
    name.fWidth = CNameBar::kWidth;
    name.fHeight = CNameBar::kHeight;
    return {replace, name};
}

// What breaks the rule in the layout; none when nothing.
inline std::vector<std::string> Problems(CFileObject const& layout)
{
    std::vector<std::string> problems;
    const int module = layout.GetStartOfNextScope(0);
    if (module < 0)
        return problems;
    const int height = layout.GetIntProperty("Height", 2, module) * GraphPlacement::kUnitPixels;
    const std::vector<GraphPlacement::SBox> items = GraphPlacement::ItemBoxes(layout);
    const std::vector<GraphPlacement::SBox> header = HeaderBoxes();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        GraphPlacement::SBox const& item = items[i];
        for (GraphPlacement::SBox const& h : header)
            if (item.Overlaps(h))
                problems.push_back(item.fWhat + " overlaps " + h.fWhat);
        if (item.fGraph || item.fWidth <= 0 || item.fHeight <= 0)
            continue;
        if (item.fLeft < -1 || item.fLeft + item.fWidth > 255 || item.fTop < -1 ||
            item.fTop + item.fHeight > height - 1)
            problems.push_back(item.fWhat + " reaches past the panel of 256 x " +
                               std::to_string(height) + " pixels");
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (!items[j].fGraph && item.Overlaps(items[j]))
                problems.push_back(item.fWhat + " overlaps " + items[j].fWhat);
    }
    return problems;
}

} // namespace LayoutPlacement
