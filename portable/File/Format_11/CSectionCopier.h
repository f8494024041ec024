#pragma once

#include "portable/File/Format_11/CBitStreamO.h"

namespace Format_11
{
class CStreamFilter;

// The common part of the stream parser's copiers: a section reader whose
// begin and end start and end the matching writer's section on the output.
// The stream and filter are observed and outlive the copier.
template <class TReader, class TWriter> class CSectionCopier : public TReader
{
public:
    CSectionCopier(CBitStreamO& output, CStreamFilter& filter) : fWriter(output), fFilter(&filter)
    {
    }

protected:
    void RdBegin() override { fWriter.WrBegin(); }
    void RdEnd() override { fWriter.WrEnd(); }

    TWriter fWriter;
    CStreamFilter* fFilter;
};
} // namespace Format_11
