#pragma once

#include <cstddef>

namespace NSFile_V1
{
// Walks the valid places of one fixed array of a version-1 record in
// ascending index. The traits name the container (TContainer), the item
// (TItem), the number of places (kCount) and how to reach one place (Get);
// an item is valid by its own IsValid. At the end the index equals kCount;
// no place beyond the array is examined. The container must outlive the
// iterator.
template <class TTraits> class TpConstIterator
{
public:
    using TContainer = typename TTraits::TContainer;
    using TItem = typename TTraits::TItem;

    explicit TpConstIterator(const TContainer& container) : fContainer(&container)
    {
        SkipInvalid();
    }

    TpConstIterator& operator++()
    {
        if (fIndex < TTraits::kCount)
        {
            ++fIndex;
            SkipInvalid();
        }
        return *this;
    }

    // Only while not at the end.
    const TItem& operator*() const { return TTraits::Get(*fContainer, fIndex); }
    const TItem* operator->() const { return &TTraits::Get(*fContainer, fIndex); }
    std::size_t GetIndex() const { return fIndex; }
    bool IsAtEnd() const { return fIndex >= TTraits::kCount; }

private:
    void SkipInvalid()
    {
        while (fIndex < TTraits::kCount && !TTraits::Get(*fContainer, fIndex).IsValid())
        {
            ++fIndex;
        }
    }

    const TContainer* fContainer;
    std::size_t fIndex = 0;
};
} // namespace NSFile_V1
