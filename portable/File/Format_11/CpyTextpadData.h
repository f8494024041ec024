/*
 * Passes the text view on to the writer and drops the callback's 16-bit second argument, so
 * nothing but the text itself reaches WrTextpad.
 */
#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_TextpadData.h"
#include "portable/File/Format_11/W_TextpadData.h"

namespace Format_11
{
// Copies the textpad unchanged.
class CStreamParser::CpyTextpadData final : public CSectionCopier<R_TextpadData, W_TextpadData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdTextpad(std::string_view text, std::uint16_t) override { fWriter.WrTextpad(text); }
};
} // namespace Format_11
