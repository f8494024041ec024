/*
 * Runs one list of native device ids through adding, looking up, removing and clearing, with a
 * duplicate id to show which record each call picks.
 */
#include "usb/CUSBDeviceDriverList.h"
#include "usb/XUSBError.h"

#include <gtest/gtest.h>

TEST(CUSBDeviceDriverListTest, KeepsArrivalOrderAndFindsTheFirstMatch)
{
    CUSBDeviceDriverList list;
    list.Add(7);
    list.Add(9);
    list.Add(7);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetNativeId(1), 9u);
    EXPECT_EQ(list.GetIndex(9), 1);
    EXPECT_EQ(list.GetIndex(42), 0); // none: 0, as for the first record
    EXPECT_TRUE(list.IsMember(7));

    list.Remove(7); // the first only
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetNativeId(0), 9u);
    EXPECT_TRUE(list.IsMember(7));
    list.Remove(42);
    EXPECT_EQ(list.GetCount(), 2);

    // Two records are left, so 2 is the first index past the end.
    EXPECT_THROW(list.GetNativeId(2), XUSBError);
    EXPECT_THROW(list.GetNativeId(-1), XUSBError);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}
