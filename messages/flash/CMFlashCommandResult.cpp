#include "messages/flash/CMFlashCommandResult.h"

#include "messages/CFieldReader.h"
#include "portable/Port/CSynth.h"

namespace
{
std::uint32_t KnownResult(unsigned char result)
{
    const bool known = result <= 2 || result == 4 || result == 5;
    return known ? result : 3;
}
} // namespace

template <class TSelf, class TVisitor>
void CMFlashCommandResult::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand);
    fields.FileType(self.fFileType);
    fields.Entry(self.fEntry);
    fields.Origin(self.fOrigin);
    fields.Byte(self.fResult, KnownResult);
}

void CMFlashCommandResult::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMFlashCommandResult::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashCommandResult(*this);
}
