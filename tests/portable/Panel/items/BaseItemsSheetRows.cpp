// The sheet rows of the item bases: value texts of one, two and three
// parameters, and the generic graph's empty field.

#include "CItemsSheet.h"
#include "portable/Modules/ParamText.h"
#include "portable/Modules/ParamTextNotesTempo.h"
#include "portable/Panel/customs/CDualDependencyText.h"
#include "portable/Panel/customs/CSingelDependencyText.h"
#include "portable/Panel/customs/CTripleDependencyText.h"
#include "portable/Panel/graphs/CPnlGenericGraph.h"
#include "tests/support/CRecordingPanel.h"

namespace NSPanelItemsTest
{
namespace
{

// Each text reads parameters of its own, from `first` on.
template <class TText, class TFunction>
CItemsSheet::TMakeCell Text(TFunction function, int first, std::vector<unsigned char> values)
{
    // The captures are copies, because the parameters of Text are gone by the time the sheet calls
    // the lambda to make its cell.
    return [=](CPanel* panel, int x, int y)
    {
        auto text = std::make_unique<TText>(panel, x, y, CPanel::kTextWidth, function);
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            // Value i goes to parameter first + i: with first 102 and values {69, 64}, parameter
            // 102 holds 69 and 103 holds 64.
            const auto param = static_cast<unsigned char>(first + static_cast<int>(i));
            NSRecordingPanel::gFake.fParamValues[param] = values[i];
            text->AddDependency(CDependencyItem(CDependencyItem::kParameter, param));
        }
        // Comes after the loop, so the text is worked out with each value stored and each
        // dependency added.
        text->UpdateGraphics();
        return text;
    };
}

// The starting numbers leave room for each text's parameters: 100, 101, 102 to 103, 104 to 105 and
// 106 to 108. Overlapping ranges would let a later cell overwrite the values an earlier one reads.
// A new text needs a start from 109 on.
const CItemsSheet::CRows
    kRows("10 bases",
          []
          {
              return std::vector<CItemsSheet::SRow>{
                  {"value texts",
                   24,
                   {Text<CSingelDependencyText>(&ParamText::FilterCutOff, 100, {20}),
                    Text<CSingelDependencyText>(&ParamText::FilterCutOff, 101, {120}),
                    Text<CDualDependencyText>(&ParamText::OscFreq, 102, {69, 64}),
                    Text<CDualDependencyText>(&ParamText::OscFreq, 104, {60, 90}),
                    Text<CTripleDependencyText>(&ParamText::TripleDefault, 106, {7, 8, 9})}},
                  {"generic graph", 30, {[](CPanel* panel, int x, int y) {
                       return std::make_unique<CPnlGenericGraph>(panel, x, y, 60, 22);
                   }}},
              };
          });

} // namespace
} // namespace NSPanelItemsTest
