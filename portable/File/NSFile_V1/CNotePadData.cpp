/*
 * Collects note lines into one text and streams it behind a tag and a length. Both ways in,
 * AddLine and ReadStream, cut at a zero byte.
 */
#include "portable/File/NSFile_V1/CNotePadData.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>

namespace NSFile_V1
{
void CNotePadData::AddLine(const std::string& line)
{
    const std::string kept = line.substr(0, line.find('\0'));
    // Strictly less, to leave room for the carriage return: 8000 plus 191 fits and gives 8192,
    // 8000 plus 192 is dropped whole.
    if (fText.size() + kept.size() < kMaxLength)
    {
        fText += kept;
        fText += '\r';
    }
}

void CNotePadData::WriteStream(CBitStream& stream) const
{
    stream.PutUByte(kTag);
    stream.Put14BitWord(static_cast<unsigned short>(fText.size()));
    for (const char c : fText)
    {
        stream.PutUByte(static_cast<unsigned char>(c));
    }
}

void CNotePadData::ReadStream(CBitStream& stream)
{
    stream.GetUByte();
    const unsigned short length = stream.Get14BitWord();
    if (length > kMaxLength)
    {
        NSFile_V11::CStreamSizer::ThrowCorrupt();
    }
    std::string text;
    text.reserve(length);
    for (unsigned short i = 0; i < length; ++i)
    {
        text.push_back(static_cast<char>(stream.GetUByte()));
    }
    // Without a zero byte find gives npos, and the minimum keeps the full size.
    text.resize(std::min<std::size_t>(text.size(), text.find('\0')));
    fText = std::move(text);
}
} // namespace NSFile_V1
