/*
 * Fills a sequencer's steps with a fixed clear value or with random values, each as one panel
 * edit. HandleChangeRequests finds the button that fired and calls Request, which raises that
 * button's mode flag and rewinds the cursor. GetRequestedChange then chooses the value by the
 * raised flag. A derived class can replace RandomValue to limit the draw, and UpdateGraphics keeps
 * the choice of clear value current.
 */
#include "portable/Panel/customs/CPnlSeqClrRnd.h"

#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "gui/Color.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/CustomControlClick.h"

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

constexpr s16 kButtonHeight = 14;
// With the item's top at 0, "Clr" runs from 0 to 14 and "Rnd" from 15 to 29, one row apart.
constexpr s16 kRandomTop = 15;
// The dependency whose value picks the clear value: nonzero clears to 0, zero clears to
// kClearValue.
constexpr u8 kPolarity = 16;
constexpr u8 kClearValue = 64;

} // namespace

CPnlSeqClrRnd::CPnlSeqClrRnd(CPanel* panel, int x, int y)
    : CPnlSeqClrRnd(panel, x, y, kDependencies)
{
}

CPnlSeqClrRnd::CPnlSeqClrRnd(CPanel* panel, int x, int y, u8 dependencyCount)
    : CPnlCustom(panel, x, y, dependencyCount),
      fClear(std::make_unique<CTextPushButton>(this, "Clr")),
      fRandom(std::make_unique<CTextPushButton>(this, "Rnd"))
{
    SetInvalidateMode(kInvalidateNothing);
    SetSize(kWidth, kHeight);
    PositionSubViews();
}

CPnlSeqClrRnd::~CPnlSeqClrRnd() = default;

void CPnlSeqClrRnd::PositionSubViews()
{
    if (!fClear || !fRandom)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    const NSVostrane::CLocalRect clear(r.fLeft, r.fTop, static_cast<s16>(r.fLeft + kWidth),
                                       static_cast<s16>(r.fTop + kButtonHeight));
    const NSVostrane::CLocalRect random(r.fLeft, static_cast<s16>(r.fTop + kRandomTop),
                                        static_cast<s16>(r.fLeft + kWidth),
                                        static_cast<s16>(r.fTop + kRandomTop + kButtonHeight));
    fClear->Position(&clear);
    fRandom->Position(&random);
}

bool CPnlSeqClrRnd::OnClick(short x, short y)
{
    CustomControlClick::PassToChild(*this, x, y);
    return true;
}

bool CPnlSeqClrRnd::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

// Paints the background of the whole item, including the row between the buttons that neither of
// them covers.
void CPnlSeqClrRnd::DrawExceptSubViews()
{
    const NSVostrane::CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawRect(&r, Color::kModuleBack);
}

void CPnlSeqClrRnd::HandleChangeRequests()
{
    if (fClear->GetRequestedChange())
        Request(fClearMode);
    if (fRandom->GetRequestedChange())
    {
        // Seeded once per click from the microsecond clock, before the request; the steps of that
        // edit then take successive draws from the same generator.
        fGenerator.seed(static_cast<std::mt19937::result_type>(NSVostrane::CTimer::GetSystemUS()));
        Request(fRandomMode);
    }
}

// Takes the mode flag by reference, so one routine serves both buttons. The flag is up only during
// the container call, which is when GetRequestedChange looks at it.
void CPnlSeqClrRnd::Request(u8& mode)
{
    CCustomContainerInterface* container = GetContainer();
    if (container == nullptr)
        return;
    fNextDependency = 0;
    mode = 1;
    container->CustomDependencyRequestChange();
    mode = 0;
    // At rest whatever the request wrote.
    fNextDependency = kSteps;
}

void CPnlSeqClrRnd::UpdateGraphics()
{
    // The clear value is settled here, when the dependency changes, and not at the click; a clear
    // uses the result of the last update.
    if (fUpdateRequest || IsDirtyDependencies())
        fClearToZero = GetDependencyValue(kPolarity) != 0 ? 1 : 0;
    fUpdateRequest = false;
    CleanDirtyDependencies();
}

bool CPnlSeqClrRnd::GetRequestedChange(u8 dependency, u8& value)
{
    // Serves the steps in ascending order, each once. This matters for random values: a second
    // query for the same step would otherwise draw a different one.
    if (dependency != fNextDependency || fNextDependency >= kSteps)
        return false;
    // With neither flag raised the call returns false before the cursor moves.
    if (fClearMode != 0)
        value = fClearToZero != 0 ? u8{0} : kClearValue;
    else if (fRandomMode != 0)
        value = RandomValue(dependency);
    else
        return false;
    ++fNextDependency;
    return true;
}

u8 CPnlSeqClrRnd::RandomValue(u8)
{
    // Both bounds are included, so the draw covers the full range 0 to 127 whatever the step.
    return static_cast<u8>(std::uniform_int_distribution<int>(0, 127)(fGenerator));
}
