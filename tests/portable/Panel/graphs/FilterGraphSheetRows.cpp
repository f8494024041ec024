// The sheet rows of the filter graphs: each class in three states.

#include "portable/Panel/graphs/CPnlClassicFilterGraph.h"
#include "portable/Panel/graphs/CPnlCombFltGraph.h"
#include "portable/Panel/graphs/CPnlNormalFilterGraph.h"
#include "portable/Panel/graphs/CPnlPhaserGraph.h"
#include "portable/Panel/graphs/CPnlSmallFilterGraph.h"
#include "portable/Panel/graphs/CPnlStaticFilterGraph.h"
#include "tests/portable/Panel/graphs/CGraphSheet.h"

namespace NSGraphTest
{
namespace
{

using S = CGraphSheet;

// Registers nothing by name in this file: the title and the function go to the constructor, and
// the cells are made when the function is called. The rows are written out in full because the
// small filter needs an extra argument for its cells.
const S::CRows kFilterRows(
    "filter",
    []
    {
        // Value order differs between the classes, so a state cannot be copied from one row to
        // another: active comes last for the normal, static and classic filters but second for the
        // small one, and the comb filter and phaser have none. States with active 0 show the flat
        // pass band whatever the cutoff. For the normal filter, type value 0 is low-pass, 1
        // band-pass and 3 band stop, while the small filter gets its type as a constructor
        // argument instead of a parameter.
        return std::vector<S::SRow>{
            // cutoff, resonance, type value, level drop, slope value, active
            {"normal filter",
             60,
             34,
             {S::Cell<CPnlNormalFilterGraph>(S::Params({64, 100, 0, 1, 1, 1})),
              S::Cell<CPnlNormalFilterGraph>(S::Params({80, 60, 1, 0, 0, 1})),
              S::Cell<CPnlNormalFilterGraph>(S::Params({64, 40, 3, 1, 0, 1}))}},
            // cutoff, resonance, type value, level drop, active
            {"static filter",
             60,
             34,
             {S::Cell<CPnlStaticFilterGraph>(S::Params({40, 127, 2, 0, 1})),
              S::Cell<CPnlStaticFilterGraph>(S::Params({64, 0, 0, 0, 0})),
              S::Cell<CPnlStaticFilterGraph>(S::Params({100, 127, 0, 1, 1}))}},
            // cutoff, resonance, slope value, active
            {"classic filter",
             60,
             34,
             {S::Cell<CPnlClassicFilterGraph>(S::Params({64, 127, 0, 1})),
              S::Cell<CPnlClassicFilterGraph>(S::Params({30, 20, 2, 1})),
              S::Cell<CPnlClassicFilterGraph>(S::Params({100, 60, 1, 0}))}},
            // cutoff, active, slope value
            {"small filter",
             60,
             34,
             {S::Cell<CPnlSmallFilterGraph>(S::Params({64, 1, 0}), CPnlFilterGraphABC::kLowPass),
              S::Cell<CPnlSmallFilterGraph>(S::Params({40, 1, 2}), CPnlFilterGraphABC::kHighPass),
              S::Cell<CPnlSmallFilterGraph>(S::Params({64, 0, 1}), CPnlFilterGraphABC::kLowPass)}},
            // feedback, mode
            {"comb filter",
             60,
             34,
             {S::Cell<CPnlCombFltGraph>(S::Params({96, 2})),
              S::Cell<CPnlCombFltGraph>(S::Params({20, 0})),
              S::Cell<CPnlCombFltGraph>(S::Params({100, 3}))}},
            // spacing, feedback, teeth count, mode
            {"phaser",
             60,
             34,
             {S::Cell<CPnlPhaserGraph>(S::Params({127, 96, 2, 2})),
              S::Cell<CPnlPhaserGraph>(S::Params({80, 30, 5, 0})),
              S::Cell<CPnlPhaserGraph>(S::Params({60, 64, 3, 1}))}},
        };
    });

} // namespace
} // namespace NSGraphTest
