#pragma once

#include "Vostrane/Core/files/CMedia.h"

// A window onto another stream: position p of the window is position
// start + p of the parent. A size of 0 or less lets the window run to the
// parent's end. Every transfer, the byte and range operations included, stays
// inside the window. The parent is not owned and must outlive the window.
namespace NSVostrane
{

class CPartialMedia : public CMedia
{
public:
    CPartialMedia(CMedia* parent, TMediaPos start, TMediaPos size);
    ~CPartialMedia() override = default;

    void Read(TMediaPos count, void* buffer) override;
    void Peek(TMediaPos count, void* buffer) override;
    void Write(TMediaPos count, const void* buffer) override;
    TMediaPos GetPos() const override;
    // XPosition outside the window.
    void SetPos(TMediaPos position) override;
    TMediaPos GetSize() const override;
    // XBase when the new position would leave the window.
    void SetRelativePos(TMediaPos distance) override;
    void ReadRange(TMediaPos position, TMediaPos count, void* buffer) override;
    void WriteRange(TMediaPos position, TMediaPos count, const void* buffer) override;

private:
    bool PassesEnd(TMediaPos count) const;

    CMedia* fParent;
    TMediaPos fStart;
    TMediaPos fSize;
};

} // namespace NSVostrane
