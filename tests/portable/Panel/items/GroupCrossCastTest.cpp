#include "portable/Panel/items/TGroupCrossCast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace
{

class IFirst
{
public:
    virtual ~IFirst() = default;
    int fFirst = 1;
};

class ISecond
{
public:
    virtual ~ISecond() = default;
    int fSecond = 2;
};

// Groups of different layouts: the interfaces lie at different offsets in
// each, and one implements none.
class CPlainGroup : public NSVostrane::CGroupView
{
public:
    CPlainGroup() : CGroupView(nullptr) {}
};

class CFirstGroup : public NSVostrane::CGroupView, public IFirst
{
public:
    CFirstGroup() : CGroupView(nullptr) {}
};

class CBothGroup : public NSVostrane::CGroupView, public ISecond, public IFirst
{
public:
    CBothGroup() : CGroupView(nullptr) {}
};

enum class EKind
{
    kPlain,
    kFirst,
    kBoth
};

// Room for any of the groups, so that each is made at the same address as
// the one deleted before it.
struct SSlot
{
    alignas(std::max_align_t)
        std::byte fBytes[std::max({sizeof(CPlainGroup), sizeof(CFirstGroup), sizeof(CBothGroup)})];

    NSVostrane::CGroupView* Make(EKind kind)
    {
        switch (kind)
        {
        case EKind::kPlain:
            return new (fBytes) CPlainGroup();
        case EKind::kFirst:
            return new (fBytes) CFirstGroup();
        case EKind::kBoth:
            return new (fBytes) CBothGroup();
        }
        return nullptr;
    }
};

} // namespace

// The kept answer must be dynamic_cast's for every group asked, also for a
// group of another class made where the last one asked was deleted, and for
// the same group asked again after another.
TEST(GroupCrossCast, AnswersAsTheCrossCastForEachGroupAskedInTurn)
{
    const EKind turns[] = {EKind::kFirst, EKind::kFirst, EKind::kPlain, EKind::kBoth,
                           EKind::kFirst, EKind::kBoth,  EKind::kBoth,  EKind::kPlain};
    auto slot = std::make_unique<SSlot>();
    CFirstGroup other;
    for (std::size_t i = 0; i < std::size(turns); ++i)
    {
        NSVostrane::CGroupView* group = slot->Make(turns[i]);
        for (int ask = 0; ask < 2; ++ask)
        {
            EXPECT_EQ(TGroupCrossCast<IFirst>::Of(group), dynamic_cast<IFirst*>(group))
                << "turn " << i;
            EXPECT_EQ(TGroupCrossCast<ISecond>::Of(group), dynamic_cast<ISecond*>(group))
                << "turn " << i;
            EXPECT_EQ(TGroupCrossCast<IFirst>::Of(&other), static_cast<IFirst*>(&other))
                << "turn " << i;
        }
        group->~CGroupView();
    }
    EXPECT_EQ(TGroupCrossCast<IFirst>::Of(nullptr), nullptr);
}
