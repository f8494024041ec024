/*
 * Decodes the patch header into a struct and has the writer encode it again. The reserved fields
 * are dropped by the reader, so they do not pass through.
 */
#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_PatchHeaderData.h"
#include "portable/File/Format_11/W_PatchHeaderData.h"

namespace Format_11
{
// Copies the patch header unchanged.
class CStreamParser::CpyPatchHeaderData final
    : public CSectionCopier<R_PatchHeaderData, W_PatchHeaderData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdPatchHeader(const SPatchHeader& header) override { fWriter.WrPatchHeader(header); }
};
} // namespace Format_11
