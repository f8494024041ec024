/*
 * Answers the save alert from a queue in gFake and gives a patch at most one window, remembered in
 * fPatchView until its destruction is reported back.
 */
#include "tests/fakes/CPatchViewFake.h"

#include "portable/Patch/CPatch.h"

#include <memory>

namespace NSPatchViewFake
{

SFake gFake;

void Reset()
{
    gFake = SFake{};
}

} // namespace NSPatchViewFake

NSVostrane::s16 CPatchView::SaveAlert(std::string const& name, bool allowFourth)
{
    using NSPatchViewFake::gFake;
    // Logged before the hook runs, so fOnAsk already finds this question in fAsked. The hook may
    // also still queue the answer, since fAnswers is read after it.
    gFake.fAsked.push_back({name, allowFourth});
    if (gFake.fOnAsk)
        gFake.fOnAsk();
    if (gFake.fAnswers.empty())
        return 3;
    const NSVostrane::s16 answer = gFake.fAnswers.front();
    gFake.fAnswers.pop_front();
    return answer;
}

void CPatch::OpenPatchView(NSVostrane::CGlobalRect const* frame)
{
    if (fPatchView != nullptr)
    {
        fPatchView->Select();
        return;
    }
    // Adopt is handed the ownership; the patch keeps a plain pointer, which
    // HandlePatchViewDestruction has to null.
    CPatchView* window = NSVostrane::CABCWindow::Adopt(std::make_unique<CPatchView>(this, frame));
    fPatchView = window;
    if (frame != nullptr)
        window->PrimeAtPos(frame);
    else
        window->PrimeAtSuggestedStackedPositionClient(600, 650);
}

void CPatch::HandlePatchViewDestruction()
{
    fPatchView = nullptr;
}
