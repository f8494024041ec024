/*
 * Turns a press of either button into one edit of the dependencies. Clicks go to the buttons;
 * HandleChangeRequests then polls them and starts a request, which sets the mode and calls the
 * container. While that call runs, GetRequestedChange supplies the values, with fMode and
 * fNextDependency as the shared state.
 */
#include "portable/Panel/graphs/CPnlRndClrGraph.h"

#include "Vostrane/Core/app/CTimer.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/CustomControlClick.h"

using NSVostrane::s16;
using NSVostrane::u8;

CPnlRndClrGraph::CPnlRndClrGraph(CPanel* panel, int x, int y)
    : CPnlGraphABC(panel, x, y, kDependencies),
      fClear(std::make_unique<CTextPushButton>(this, "Clr")),
      fRandom(std::make_unique<CTextPushButton>(this, "Rnd"))
{
    SetInvalidateMode(kInvalidateNothing);
    SetSize(kWidth, kHeight);
    PositionSubViews();
}

CPnlRndClrGraph::~CPnlRndClrGraph() = default;

void CPnlRndClrGraph::PositionSubViews()
{
    if (!fClear || !fRandom)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    const NSVostrane::CLocalRect clear(r.fLeft, r.fTop, static_cast<s16>(r.fLeft + kWidth),
                                       static_cast<s16>(r.fTop + kButtonHeight));
    // Rows 15 to 27, two rows below the first button, which takes rows 0 to 12.
    const NSVostrane::CLocalRect random(r.fLeft, static_cast<s16>(r.fTop + kRandomTop),
                                        static_cast<s16>(r.fLeft + kWidth),
                                        static_cast<s16>(r.fTop + kRandomTop + kButtonHeight));
    fClear->Position(&clear);
    fRandom->Position(&random);
}

bool CPnlRndClrGraph::OnClick(short x, short y)
{
    CustomControlClick::PassToChild(*this, x, y);
    return true;
}

bool CPnlRndClrGraph::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

void CPnlRndClrGraph::Draw()
{
    DrawSubViewsOnly();
}

void CPnlRndClrGraph::HandleChangeRequests()
{
    if (fClear->GetRequestedChange())
        Request(EMode::kClear);
    if (fRandom->GetRequestedChange())
    {
        // A default-constructed mt19937 gives the same series in each run; seeding from the clock
        // ties the values to the moment of the press.
        fGenerator.seed(static_cast<std::mt19937::result_type>(NSVostrane::CTimer::GetSystemUS()));
        Request(EMode::kRandom);
    }
}

void CPnlRndClrGraph::Request(EMode mode)
{
    CCustomContainerInterface* container = GetContainer();
    if (container == nullptr)
        return;
    // Both must be set before the call, which reads them through GetRequestedChange; afterwards
    // kRest makes any later query return false.
    fNextDependency = 0;
    fMode = mode;
    container->CustomDependencyRequestChange();
    fMode = EMode::kRest;
}

void CPnlRndClrGraph::UpdateGraphics()
{
    fUpdateRequest = false;
    CleanDirtyDependencies();
}

bool CPnlRndClrGraph::GetRequestedChange(u8 dependency, u8& value)
{
    // Only the next index in order is answered: after 0 has been served, asking for 0 again fails
    // and 1 succeeds. On false, value is left untouched.
    if (dependency != fNextDependency || dependency >= kDependencies)
        return false;
    switch (fMode)
    {
    case EMode::kRest:
        return false;
    case EMode::kClear:
        value = 0;
        break;
    case EMode::kRandom:
        value = static_cast<u8>(std::uniform_int_distribution<int>(0, 127)(fGenerator));
        break;
    }
    ++fNextDependency;
    return true;
}
