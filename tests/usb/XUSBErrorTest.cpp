#include "usb/XUSBError.h"
#include "usb/XUSBBufferOverRun.h"
#include "usb/XUSBNotFound.h"

#include <gtest/gtest.h>

TEST(XUSBErrorTest, TextsAndFamilies)
{
    EXPECT_EQ(XUSBError().fMessage, "USB Error");
    EXPECT_EQ(XUSBError("no data").fMessage, "USB Error: no data");
    EXPECT_EQ(XUSBBufferOverRun().fMessage, "USB Error: USB Buffer Overrun");
    EXPECT_EQ(XUSBNotFound().fMessage,
              "USB Error: Unable to find Zarn Velorix Q5/Zarn Velorix Q5 Korvet");

    // An overrun is caught as a USB error, and every one as the editor's own.
    EXPECT_THROW(throw XUSBBufferOverRun(), XUSBError);
    EXPECT_THROW(throw XUSBNotFound(), XDrovakBase);
}
