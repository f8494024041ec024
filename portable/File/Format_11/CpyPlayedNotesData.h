/*
 * Forwards each note callback to the writer call of the same kind, so mono and poly notes stay
 * apart and reach the writer in the order the reader reports them.
 */
#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_PlayedNotesData.h"
#include "portable/File/Format_11/W_PlayedNotesData.h"

namespace Format_11
{
// Copies the played notes unchanged.
class CStreamParser::CpyPlayedNotesData final
    : public CSectionCopier<R_PlayedNotesData, W_PlayedNotesData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdMono(const SNote& note) override { fWriter.WrMono(note); }
    void RdPoly(const SNote& note) override { fWriter.WrPoly(note); }
};
} // namespace Format_11
