#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

// The global knob map of a performance (map type 1) as a message: the record's chunk, sent and
// received.
class CMPerformanceKnobMapDump : public TplRecordDump<NSFile_V11::CKnobMapData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CKnobMapData_11::kGlobalTag;

    CMPerformanceKnobMapDump() : TplRecordDump(NSFile_V11::CKnobMapData_11::kGlobalKnobMap) {}
    // A copy of the map's entries; the dump's map type stays 1.
    explicit CMPerformanceKnobMapDump(const NSFile_V11::CKnobMapData_11& map);

    void UseOnPerformance(CPerformance& performance) const override;
};
