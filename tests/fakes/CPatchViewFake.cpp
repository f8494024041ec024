#include "tests/fakes/CPatchViewFake.h"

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
    gFake.fAsked.push_back({name, allowFourth});
    if (gFake.fOnAsk)
        gFake.fOnAsk();
    if (gFake.fAnswers.empty())
        return 3;
    const NSVostrane::s16 answer = gFake.fAnswers.front();
    gFake.fAnswers.pop_front();
    return answer;
}
