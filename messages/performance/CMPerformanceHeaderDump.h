#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"

// The performance header as a message: the record's chunk, sent and received.
class CMPerformanceHeaderDump : public TplRecordDump<NSFile_V11::CPerformanceHeader_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CPerformanceHeader_11::kTag;

    CMPerformanceHeaderDump() = default;
    explicit CMPerformanceHeaderDump(const NSFile_V11::CPerformanceHeader_11& header)
        : TplRecordDump(header)
    {
    }

    void UseOnPerformance(CPerformance& performance) const override;
};
