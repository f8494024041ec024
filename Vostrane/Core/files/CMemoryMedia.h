#pragma once

#include "Vostrane/Core/files/CMedia.h"

#include <memory>

// A stream over a block of memory that never grows. Reading or writing past
// either end of the block throws XRead or XWrite and moves nothing; SetPos
// stores any position and the next transfer checks it.
namespace NSVostrane
{

class CMemoryMedia : public CMedia
{
public:
    // An owned block of that size; its contents are not cleared.
    explicit CMemoryMedia(TMediaPos size);
    // The caller's block, which must outlive the stream; not owned.
    CMemoryMedia(TMediaPos size, u8* buffer);
    // An owned block of the source's size, filled by one Read from the
    // source's current position.
    explicit CMemoryMedia(CMedia* source);
    ~CMemoryMedia() override = default;

    void Read(TMediaPos count, void* buffer) override;
    void Write(TMediaPos count, const void* buffer) override;
    TMediaPos GetPos() const override { return fPos; }
    void SetPos(TMediaPos position) override { fPos = position; }
    TMediaPos GetSize() const override { return fBufferSize; }
    u8* GetBufferPtr() const { return fBuffer; }

private:
    bool Fits(TMediaPos count) const;

    TMediaPos fPos = 0;
    TMediaPos fBufferSize = 0;
    u8* fBuffer = nullptr;
    std::unique_ptr<u8[]> fOwned; // set when the stream owns the block
};

} // namespace NSVostrane
