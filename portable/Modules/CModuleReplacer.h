#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <vector>

namespace NSFile_V7
{
class CConnector;
}

// The translation of one module replacement: which parameter, input and
// output of the new module type takes the place of each of the old type's.
// Built once per replacement from the replacement database (its group of
// the two types) and read by every part of the patch that carries data over.
//
// Each map is indexed by the old type's parameter, input or output number
// and is as long as the old type's count of that kind in the module
// catalogue; an entry is the new type's number, or kNone. Only connected
// inputs and outputs get an entry. No entry ever lies beyond the new type's
// count of its kind, whatever the table says. A replacer for two types that
// share no group, or made without a database, maps nothing. Main thread only.
class CModuleReplacer
{
public:
    static constexpr NSVostrane::u8 kNone = 255;

    // oldInputs, oldOutputs: the old module's connected inputs and outputs,
    // ascending. The connected inputs are paired first, in order, each with
    // the first unused new input of the class that holds it, and bring the
    // input's amount and on parameters along; the amount and on parameters
    // of the inputs left over then serve as classes of their own behind the
    // table's parameter classes; then the connected outputs are paired, and
    // last every parameter not yet paired.
    CModuleReplacer(NSVostrane::u8 newType, NSVostrane::u8 oldType,
                    std::vector<NSVostrane::u8> const& oldInputs,
                    std::vector<NSVostrane::u8> const& oldOutputs);

    // True with the new number of the old item; false, and newIndex
    // untouched, when the item has no counterpart or oldIndex lies at or
    // beyond the map (a stale number from a map or document).
    bool MapSrcParam(NSVostrane::u8 const& oldIndex, NSVostrane::u8* newIndex) const;
    bool MapSrcInput(NSVostrane::u8 const& oldIndex, NSVostrane::u8* newIndex) const;
    bool MapSrcOutput(NSVostrane::u8 const& oldIndex, NSVostrane::u8* newIndex) const;
    // The connector of the old module as the new module's: the same module
    // index and direction, the number mapped as an output or an input. False,
    // and newConnector untouched, when the number has no counterpart.
    bool MapConnector(NSFile_V7::CConnector const& oldConnector,
                      NSFile_V7::CConnector* newConnector) const;

    NSVostrane::u8 GetNewType() const { return fNewType; }
    NSVostrane::u8 GetOldType() const { return fOldType; }

private:
    std::vector<NSVostrane::u8> fParamMap;
    std::vector<NSVostrane::u8> fInputMap;
    std::vector<NSVostrane::u8> fOutputMap;
    NSVostrane::u8 fNewType;
    NSVostrane::u8 fOldType;
};
