/*
 * Exercises a growing array whose capacity is a whole number of growth quanta, 16 elements by
 * default. Inserting and appending add quanta as needed, while Resize, Dispose and ResetVector are
 * the ways shown to give memory back. Strings and nested vectors serve as elements alongside
 * shorts, because they reveal shallow copies and elements that are moved as raw bytes.
 */
#include "Vostrane/Core/support/CVector.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace NSVostrane;

TEST(CVector, NewVectorHasOneQuantumAndNoElements)
{
    CVector<short> v;
    EXPECT_EQ(v.GetCount(), 0u);
    EXPECT_EQ(v.GetCapacity(), 16u);
    EXPECT_EQ(v.GetGrowthQuantum(), 16u);
}

TEST(CVector, CapacityGrowsInWholeQuanta)
{
    CVector<short> v;
    for (short i = 0; i < 16; ++i)
    {
        // Inserting at the count appends, and 16 elements fill the first quantum exactly.
        v.InsertBefore(v.GetCount(), i);
    }
    EXPECT_EQ(v.GetCapacity(), 16u);
    // The seventeenth element needs a second quantum.
    v.InsertBefore(16, 16);
    EXPECT_EQ(v.GetCapacity(), 32u);
    EXPECT_EQ(v.GetCount(), 17u);
    for (short i = 0; i < 17; ++i)
    {
        EXPECT_EQ(v[i], i);
    }

    CVector<short> appended;
    // Append takes the number of copies first, then the value; 40 is rounded up to three quanta,
    // 48.
    appended.Append(40, 7);
    EXPECT_EQ(appended.GetCapacity(), 48u);
    EXPECT_EQ(appended.GetCount(), 40u);
    EXPECT_EQ(appended[39], 7);
}

TEST(CVector, InsertBeforeMovesLaterElementsUp)
{
    CVector<std::string> v;
    v.Append(1, "a");
    v.Append(1, "c");
    v.InsertBefore(1, "b");
    v.InsertBefore(0, "_");
    ASSERT_EQ(v.GetCount(), 4u);
    EXPECT_EQ(v[0], "_");
    EXPECT_EQ(v[1], "a");
    EXPECT_EQ(v[2], "b");
    EXPECT_EQ(v[3], "c");
}

TEST(CVector, RemoveAtMovesLaterElementsDownAndAnswersTheCount)
{
    CVector<std::string> v;
    v.Append(1, "a");
    v.Append(1, "b");
    v.Append(1, "c");
    // The answer is the number of elements left, here after taking out the last one.
    EXPECT_EQ(v.RemoveAt(2), 2u);
    EXPECT_EQ(v.RemoveAt(0), 1u);
    EXPECT_EQ(v[0], "b");
    EXPECT_EQ(v.GetCapacity(), 16u);
}

TEST(CVector, ResizeRoundsToTheQuantumAndKeepsTheElements)
{
    CVector<bool> v;
    v.Append(3, true);
    v.Resize(17);
    EXPECT_EQ(v.GetCapacity(), 32u);
    // The request of 1 is raised to the count of 3 and then rounded to one quantum, so no element
    // is lost.
    v.Resize(1); // never below the count
    EXPECT_EQ(v.GetCapacity(), 16u);
    EXPECT_EQ(v.GetCount(), 3u);
    EXPECT_TRUE(v[2]);
}

TEST(CVector, DisposeFreesEverythingAndResetGivesOneQuantum)
{
    CVector<short> v;
    v.Append(20, 1);
    // Gives up even the first quantum but keeps the growth size, so the insert below can allocate
    // again.
    v.Dispose();
    EXPECT_EQ(v.GetCount(), 0u);
    EXPECT_EQ(v.GetCapacity(), 0u);
    EXPECT_EQ(v.GetGrowthQuantum(), 16u);
    v.InsertBefore(0, 5);
    EXPECT_EQ(v.GetCapacity(), 16u);
    v.Append(40, 1);
    // Drops the elements like Dispose, but ends with one quantum ready for use.
    v.ResetVector();
    EXPECT_EQ(v.GetCount(), 0u);
    EXPECT_EQ(v.GetCapacity(), 16u);
}

TEST(CVector, CopiesAreDeepAndSizedToTheCount)
{
    CVector<std::string> v;
    v.Append(17, "x");
    CVector<std::string> copy(v);
    EXPECT_EQ(copy.GetCount(), 17u);
    EXPECT_EQ(copy.GetCapacity(), 32u);
    copy[0] = "changed";
    EXPECT_EQ(v[0], "x");

    CVector<std::string> empty;
    CVector<std::string> emptyCopy(empty);
    // A copy is sized by the count, not by the source's capacity, so copying an empty vector
    // allocates nothing.
    EXPECT_EQ(emptyCopy.GetCapacity(), 0u);
    emptyCopy.InsertBefore(0, "y");
    EXPECT_EQ(emptyCopy.GetCapacity(), 16u);

    empty = v;
    EXPECT_EQ(empty.GetCount(), 17u);
    // Assignment to itself must keep the elements; freeing the old ones before copying would
    // destroy the source.
    empty = empty;
    EXPECT_EQ(empty[16], "x");
}

TEST(CVector, VectorOfVectorsCopiesTheInnerVectors)
{
    CVector<std::string> row;
    row.Append(3, "cell");
    CVector<CVector<std::string>> rows;
    rows.InsertBefore(0, row);
    rows.InsertBefore(1, row);
    // Changed after the inserts, to show that each row holds its own copy of the strings.
    row[0] = "other";
    EXPECT_EQ(rows[1][0], "cell");
    EXPECT_EQ(rows.RemoveAt(0), 1u);
    EXPECT_EQ(rows[0].GetCount(), 3u);
}

TEST(CVector, IndexesOutsideTheElementsThrow)
{
    CVector<short> v;
    v.Append(2, 1);
    EXPECT_THROW(v[2], XBase);
    EXPECT_THROW(v.RemoveAt(2), XBase);
    // Inserting at index 2, the count, would be an append, so the first invalid position is 3.
    // Reading and removing already throw at 2.
    EXPECT_THROW(v.InsertBefore(3, 0), XBase);
    EXPECT_EQ(v.GetCount(), 2u);
    // The const access operator is a separate overload and has to check its index too.
    const CVector<short>& constant = v;
    EXPECT_THROW(constant[5], XBase);
}
} // namespace
