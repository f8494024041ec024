#pragma once

#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"
#include "portable/Patch/maps/CPerformanceMapABC.h"

// The editor's performance header: the header record with the dirty flag of
// the performance's maps, set while the instrument's header must still be
// asked for. A new header is dirty and holds the default record.
class CPerformanceHeader : public CPerformanceMapABC, public NSFile_V11::CPerformanceHeader_11
{
public:
    CPerformanceHeader() = default;
    // The record and the dirty flag.
    CPerformanceHeader(CPerformanceHeader const&) = default;
    CPerformanceHeader& operator=(CPerformanceHeader const&) = default;
    ~CPerformanceHeader() override = default;

    // The record only; the dirty flag stays.
    CPerformanceHeader& operator=(NSFile_V11::CPerformanceHeader_11 const& record)
    {
        NSFile_V11::CPerformanceHeader_11::operator=(record);
        return *this;
    }
};
