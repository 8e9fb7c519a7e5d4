// Colour values: direct colours are red in the low byte; system colours follow the palette.
#include "SystemColors.h"

#include <gtest/gtest.h>

// A direct colour reads as 0x00BBGGRR: 0x00800000 puts 0x80 in blue, and 0x000000FF gives full
// red.
TEST(SystemColors, DirectColourHasRedInTheLowByte)
{
    const QPalette palette;
    EXPECT_EQ(rt::resolveColor(0x00800000, palette), QColor(0, 0, 128));
    EXPECT_EQ(rt::resolveColor(0x000000FF, palette), QColor(255, 0, 0));
}

// A value with the top bit 0x80000000 set selects a palette entry by its low byte; 0x0A and 0x0B
// both read Window, one from the active group and one from the inactive group.
TEST(SystemColors, SystemColoursAreTakenFromThePaletteWhenResolved)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Window, QColor(1, 2, 3));
    palette.setColor(QPalette::Inactive, QPalette::Window, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(10, 11, 12));
    EXPECT_EQ(rt::resolveColor(0x8000000A, palette), QColor(1, 2, 3));
    EXPECT_EQ(rt::resolveColor(0x8000000B, palette), QColor(4, 5, 6));
    EXPECT_EQ(rt::resolveColor(0x8000000F, palette), QColor(7, 8, 9));
    EXPECT_EQ(rt::resolveColor(0x80000012, palette), QColor(10, 11, 12));
    // Index 0x63 has no entry, so it falls back to the active Button colour.
    EXPECT_EQ(rt::resolveColor(0x80000063, palette), QColor(7, 8, 9)) << "an unknown index takes the face colour";
}
