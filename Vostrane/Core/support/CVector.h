#pragma once

#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <new>
#include <utility>

namespace NSVostrane
{

// A growable array that holds each element as its own heap copy, owned by
// the vector. The pointer array grows in steps of the growth quantum (16):
// its capacity is always a multiple of it. Main thread only.
//
// Indexes are checked: reading, inserting beyond the count or removing at or
// beyond the count throws XBase instead of touching memory outside the array.
template <typename T> class CVector
{
public:
    static constexpr u32 kGrowthQuantum = 16;

    // Empty with one quantum of capacity; if that allocation fails the
    // vector stays empty with no array at all.
    CVector()
    {
        try
        {
            ResetVector();
        }
        catch (const std::bad_alloc&)
        {
            Dispose();
        }
    }

    CVector(const CVector& other) { CopyVector(other); }

    CVector& operator=(const CVector& other)
    {
        if (this != &other)
        {
            CopyVector(other);
        }
        return *this;
    }

    ~CVector() { Dispose(); }

    // Deletes every element and frees the pointer array; the quantum stays.
    void Dispose()
    {
        DeleteObjects(fArray.get(), fCount);
        fArray.reset();
        fCount = 0;
        fCapacity = 0;
    }

    // Deletes every element; the array becomes one quantum long.
    void ResetVector()
    {
        Dispose();
        fArray = std::make_unique<std::unique_ptr<T>[]>(fQuantum);
        fCapacity = fQuantum;
    }

    // Reallocates the pointer array to the smallest multiple of the quantum
    // not below n (at least the count) and moves the elements over. Runs on
    // every call, even when the capacity does not change.
    void Resize(u32 n)
    {
        if (n < fCount)
        {
            n = fCount;
        }
        const u32 capacity = RoundUpToQuantum(n);
        auto array = std::make_unique<std::unique_ptr<T>[]>(capacity);
        for (u32 i = 0; i < fCount; ++i)
        {
            array[i] = std::move(fArray[i]);
        }
        fArray = std::move(array);
        fCapacity = capacity;
    }

    // Stores a copy of value at index (0..count), moving later elements up.
    void InsertBefore(u32 index, const T& value)
    {
        if (index > fCount)
        {
            throw XBase();
        }
        auto element = std::make_unique<T>(value);
        if (fCount + 1 > fCapacity)
        {
            Resize(fCount + 1);
        }
        for (u32 i = fCount; i > index; --i)
        {
            fArray[i] = std::move(fArray[i - 1]);
        }
        fArray[index] = std::move(element);
        ++fCount;
    }

    // Appends n copies of value.
    void Append(u32 n, const T& value)
    {
        if (fCount + n > fCapacity)
        {
            Resize(fCount + n);
        }
        for (u32 i = 0; i < n; ++i)
        {
            InsertBefore(fCount, value);
        }
    }

    // Deletes the element at index (0..count-1), moves later ones down and
    // answers the new count.
    u32 RemoveAt(u32 index)
    {
        CheckIndex(index);
        fArray[index].reset();
        for (u32 i = index + 1; i < fCount; ++i)
        {
            fArray[i - 1] = std::move(fArray[i]);
        }
        --fCount;
        return fCount;
    }

    // Replaces the contents by copies of the other's elements; the capacity
    // becomes the smallest multiple of the quantum not below the count.
    void CopyVector(const CVector& other)
    {
        Dispose();
        const u32 capacity = RoundUpToQuantum(other.fCount);
        auto array = std::make_unique<std::unique_ptr<T>[]>(capacity);
        CopyObjects(array.get(), other.fArray.get(), other.fCount);
        fArray = std::move(array);
        fCapacity = capacity;
        fCount = other.fCount;
    }

    T& operator[](u32 index)
    {
        CheckIndex(index);
        return *fArray[index];
    }

    const T& operator[](u32 index) const
    {
        CheckIndex(index);
        return *fArray[index];
    }

    u32 GetCount() const { return fCount; }
    u32 GetCapacity() const { return fCapacity; }
    u32 GetGrowthQuantum() const { return fQuantum; }

private:
    // Deletes every non-null element of the first count entries.
    static void DeleteObjects(std::unique_ptr<T>* array, u32 count)
    {
        if (array == nullptr)
        {
            return;
        }
        for (u32 i = 0; i < count; ++i)
        {
            array[i].reset();
        }
    }

    // Fills dst with new copies of the first count elements of src.
    static void CopyObjects(std::unique_ptr<T>* dst, const std::unique_ptr<T>* src, u32 count)
    {
        for (u32 i = 0; i < count; ++i)
        {
            dst[i] = std::make_unique<T>(*src[i]);
        }
    }

    u32 RoundUpToQuantum(u32 n) const { return (n + fQuantum - 1) / fQuantum * fQuantum; }

    void CheckIndex(u32 index) const
    {
        if (index >= fCount)
        {
            throw XBase();
        }
    }

    std::unique_ptr<std::unique_ptr<T>[]> fArray;
    u32 fCount = 0;
    u32 fCapacity = 0;
    u32 fQuantum = kGrowthQuantum;
};

} // namespace NSVostrane
