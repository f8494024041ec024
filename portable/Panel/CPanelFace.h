#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace NSVostrane
{
class CABCWindow;
class CBitmap32;
} // namespace NSVostrane

// The picture of a panel's face (its background picture and everything its
// items draw), kept so that a redraw of a panel whose look did not change
// copies one picture instead of drawing every item again.
//
// Lazy: a picture is made only when the panel is drawn for the second time
// without a change in between, since a face drawn once and then changed
// would never be copied. Small: all pictures together stay within
// kBudgetBytes; making one that does not fit lets go of the pictures used
// least recently. Pictures are 32 bits deep and are used only where the
// drawing lands in 32 bits, so a copy gives the very pixels a drawing would.
//
// The owner calls Drop whenever its look may have changed (a value, colour,
// selection, enabling or layout change: anything that invalidates it or one
// of its items), and DropAll drops every picture when something all faces
// follow changes. Main thread only.
class CPanelFace
{
public:
    // Pixels of one full-HD window: no screen shows more panel faces at once.
    static constexpr std::size_t kBudgetBytes = std::size_t(1920) * 1080 * 4;

    CPanelFace();
    ~CPanelFace();
    CPanelFace(CPanelFace const&) = delete;
    CPanelFace& operator=(CPanelFace const&) = delete;

    // Draws the face at the window-local rect through the window's current
    // canvas: a copy of the kept picture when there is one of the rect's
    // size; otherwise draw() draws it, into a new picture when the face was
    // drawn unchanged before and the drawing lands in 32 bits (the window's
    // clip is opened to the whole rect meanwhile, so every item draws).
    // draw must paint every pixel of the rect and nothing outside it.
    void Draw(NSVostrane::CABCWindow& window, NSVostrane::CLocalRect const& rect,
              std::function<void()> const& draw);

    // Forgets the picture and that the face was drawn.
    void Drop();
    // Drop on every face.
    static void DropAll();

    // Whether a picture is kept.
    bool HasPicture() const { return fPicture != nullptr; }
    // The bytes of every kept picture together.
    static std::size_t KeptBytes();

private:
    void Keep(std::unique_ptr<NSVostrane::CBitmap32> picture);
    // Lets go of the least recently used pictures of other faces until
    // bytes more fit in the budget; false when they never would.
    bool MakeRoom(std::size_t bytes);
    std::size_t Bytes() const;

    std::unique_ptr<NSVostrane::CBitmap32> fPicture;
    std::uint64_t fLastUse = 0;
    // Draws since the last change.
    int fDraws = 0;
    // Changes so far: a change while a picture is drawn spoils it.
    std::uint64_t fChanges = 0;
};
