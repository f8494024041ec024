#pragma once

#include "portable/File/NSFile_V11/CMorphMapData_11.h"
#include "portable/Patch/mutator/CModuleParamData.h"

#include <cstdint>

class CModule;
class CPatch;

// The generators' operators on one context's table: each rebuilds slot
// dstSlot of dst from one or two parent slots. The parents' tables are
// never changed, and none may be dst itself. Draws come from MutaRandom, in
// the order of the modules (ascending ids) and their parameters.

// The parameter's type (the catalogue's kind); 0, a type never mutated, for
// a module type without a parameter record or a parameter past its count.
std::uint8_t MutaParamTypeOf(CModule const& module, std::uint8_t param);

// A mutated copy. Each parameter that the patch's mutator lets change draws
// one integer; below p * kMax it goes through its curve with range r and is
// reflected once into [0, max + 0.999] (at 0 or at the top, not tested
// again). Other parameters, and the modules of src the patch lacks, are
// copied unchanged without a draw.
void CopyMutateContext(CPatch& patch, CModuleParamData<double> const& src, std::uint8_t srcSlot,
                       CModuleParamData<double>& dst, std::uint8_t dstSlot, double p, double r);

// A randomized copy: each parameter that the patch's mutator lets change
// takes a fresh value through its curve, limited to [0, max + 0.999]; the
// others are copied. A coarse tuning in a module whose tuning mode is 3
// draws only among values from 49 up (for a maximum of 127).
void CopyRandomizeContext(CPatch& patch, CModuleParamData<double> const& src, std::uint8_t srcSlot,
                          CModuleParamData<double>& dst, std::uint8_t dstSlot);

// A crossover: the values of A's modules and parameters in order, each from
// the current parent with its morphs, the parent switching after a
// parameter with probability c; the first parent is drawn. A module that B
// lacks is taken from A. dstSlot is added to morphDst when absent, and
// morphs are added to it without clearing it first.
void RecombineContext(CModuleParamData<double> const& a, NSFile_V11::CMorphMapData_11 const& morphA,
                      std::uint8_t slotA, CModuleParamData<double> const& b,
                      NSFile_V11::CMorphMapData_11 const& morphB, std::uint8_t slotB,
                      CModuleParamData<double>& dst, NSFile_V11::CMorphMapData_11& morphDst,
                      std::uint8_t dstSlot, double c);

// The point a + (b - a) * t for every value of A's modules, and the morph
// deltas likewise, truncated toward zero (a zero delta is not stored). No
// draw. A module that B lacks is taken from A.
void InterpolateContext(CModuleParamData<double> const& a,
                        NSFile_V11::CMorphMapData_11 const& morphA, std::uint8_t slotA,
                        CModuleParamData<double> const& b,
                        NSFile_V11::CMorphMapData_11 const& morphB, std::uint8_t slotB,
                        CModuleParamData<double>& dst, NSFile_V11::CMorphMapData_11& morphDst,
                        std::uint8_t dstSlot, double t);
