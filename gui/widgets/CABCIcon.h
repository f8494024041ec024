#pragma once

#include <cstdint>

// One of the desktop's small icons for a list row: the icon of a volume, a
// folder, a patch document, a performance document or any other file, or
// none. It holds the kind only; the pictures are the platform theme's, drawn
// 16 x 16 by CCanvasEx::DrawIcon. A value type.
class CABCIcon
{
public:
    enum class EKind : std::uint8_t
    {
        kNone,
        kVolume,
        kFolder,
        kPatchDocument,
        kPerformanceDocument,
        kOtherFile,
    };

    CABCIcon() = default;
    explicit CABCIcon(EKind kind) : fKind(kind) {}

    void SetIcon(EKind kind) { fKind = kind; }
    EKind GetIcon() const { return fKind; }
    bool IsEmpty() const { return fKind == EKind::kNone; }

private:
    EKind fKind = EKind::kNone;
};
