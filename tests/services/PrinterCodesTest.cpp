/*
 * These tests pin the exact bytes printerCodes gives for a laser printer (True) and a dot matrix
 * printer (False).
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GameState.h"
#include "services/PrinterCodes.h"

namespace il {
namespace {

using namespace std::string_literals;

TEST(PrinterCodes, LaserPrinterSequences) {
    PrinterCodes c = printerCodes(True);
    EXPECT_EQ(c.boldOff, "\x1B(s0B");
    EXPECT_EQ(c.boldOn, "\x1B(s1B");
    EXPECT_EQ(c.normalPitch, "\x1B&k0S");
    EXPECT_EQ(c.condensedPitch, "\x1B&k2S");
    EXPECT_EQ(c.underlineOn, "\x1B&dD");
    EXPECT_EQ(c.underlineOff, "\x1B&d@");
    EXPECT_EQ(c.cancelLine, "");
    EXPECT_EQ(c.formFeed, "\x0C");
}

TEST(PrinterCodes, DotMatrixCodesIncludingTheZeroByte) {
    PrinterCodes c = printerCodes(False);
    // The literal is split because F and E are hex digits and would be read as part of the \x1B
    // escape.
    EXPECT_EQ(c.boldOff, "\x1B"s + "F");
    EXPECT_EQ(c.boldOn, "\x1B"s + "E");
    EXPECT_EQ(c.normalPitch, "\x12");
    EXPECT_EQ(c.condensedPitch, "\x0F");
    EXPECT_EQ(c.underlineOn, "\x1B-\x01"s);
    // The s suffix keeps the zero byte; a plain literal would end before it and compare as two
    // bytes.
    EXPECT_EQ(c.underlineOff, "\x1B-\0"s);
    EXPECT_EQ(c.underlineOff.size(), 3u);
    EXPECT_EQ(c.cancelLine, "\x18");
    EXPECT_EQ(c.formFeed, "\x0C");
}

} // namespace
} // namespace il
