#include "calc/field_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using mv::kelvo::FieldValue;
using mv::kelvo::FieldValues;
using mv::kelvo::FormatExponent;
using mv::kelvo::FormatFixed;
using mv::kelvo::FormatInteger;
using mv::kelvo::FormatLines;
using mv::kelvo::FormatLinesFromLastGroup;
using mv::kelvo::FormatText;
using mv::kelvo::LinePattern;

TEST(FieldFormat, SingleFields) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {FormatInteger(42, 4), "  42"},
        {FormatInteger(-7, 2), "-7"},
        {FormatInteger(-17, 2), "**"},
        {FormatInteger(12345, 4), "****"},
        {FormatFixed(3.14159, 10, 4), "    3.1416"},
        {FormatFixed(-2.5, 7, 1), "   -2.5"},
        {FormatFixed(0.25, 6, 3), " 0.250"},
        {FormatFixed(0.25, 4, 3), ".250"},  // the leading zero gives way
        {FormatFixed(-0.25, 5, 3), "-.250"},
        {FormatFixed(-0.00001, 10, 4), "    0.0000"},  // no "-0.0000"
        {FormatFixed(123456.7, 8, 0), " 123457."},
        {FormatFixed(0.4, 5, 0), "   0."},
        {FormatFixed(999999.99, 10, 4), "**********"},
        {FormatFixed(1e30, 10, 3), "**********"},
        {FormatFixed(std::nan(""), 10, 4), "**********"},
        {FormatFixed(std::numeric_limits<double>::infinity(), 6, 2), "******"},
        {FormatFixed(0.1f, 10, 4), "    0.1000"},
        {FormatExponent(1234.5, 13, 5), "  0.12345E+04"},
        {FormatExponent(-0.00012346, 12, 4), " -0.1235E-03"},
        {FormatExponent(0.0, 12, 4), "  0.0000E+00"},
        {FormatExponent(1.0, 12, 4), "  0.1000E+01"},
        {FormatExponent(0.99999, 12, 4), "  0.1000E+01"},  // rounding carries into the exponent
        {FormatExponent(1.5e120, 12, 4), "  0.1500+121"},
        {FormatExponent(-1.5, 10, 4), "-.1500E+01"},
        {FormatExponent(-1.5, 9, 4), "*********"},
        {FormatText("ab", 5), "ab   "},
        {FormatText("abcdef", 3), "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FieldFormat, LiteralsBlanksAndRepeats) {
    EXPECT_EQ(FormatLines("\"type= \" I2", {1}), "type=  1\r\n");
    EXPECT_EQ(FormatLines("4X \"nodes= \" 2×I4", {5, 12}), "    nodes=    5  12\r\n");
    EXPECT_EQ(FormatLines("\"input= \" A80", {"room.in"}),
              "input= room.in" + std::string(73, ' ') + "\r\n");
    EXPECT_EQ(FormatLines("1X 3×(1X E13.5)", {1.0, -2.0, 0.5}),
              "    0.10000E+01  -0.20000E+01   0.50000E+00\r\n");
    EXPECT_EQ(FormatLines("3F4.1", {1.0, 2.0, 3.0}), " 1.0 2.0 3.0\r\n");
    EXPECT_EQ(FormatLines("'it''s ' \"say \"\"x\"\"\"", {}), "it's say \"x\"\r\n");
    EXPECT_EQ(FormatLines("\"[HEAD]\"", {}), "[HEAD]\r\n");
    EXPECT_EQ(FormatLines("A", {"whole text"}), "whole text\r\n");
    // Integers go to real fields, reals to integer fields truncated toward zero.
    EXPECT_EQ(FormatLines("F6.2 I4", {3, -7.9}), "  3.00  -7\r\n");
}

TEST(FieldFormat, PatternRestartsOnNewLine) {
    std::vector<double> v = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(FormatLines("6×F10.4", FieldValues(v)),
              "    1.0000    2.0000    3.0000    4.0000    5.0000    6.0000\r\n"
              "    7.0000    8.0000\r\n");
    std::vector<double> six(v.begin(), v.begin() + 6);
    EXPECT_EQ(FormatLines("6×F10.4", FieldValues(six)),
              "    1.0000    2.0000    3.0000    4.0000    5.0000    6.0000\r\n");
    // A block without values is one empty line.
    EXPECT_EQ(FormatLines("6×F10.4", std::vector<mv::kelvo::FieldValue>{}), "\r\n");
    // A pattern with a label per line repeats it.
    EXPECT_EQ(FormatLines("2X I3 2×F5.1", {1, 0.5, 1.5, 2, 2.5, 3.5}),
              "    1  0.5  1.5\r\n    2  2.5  3.5\r\n");
    // Output stops at the first field without a value; literals after the last
    // value up to the end of the pattern are written.
    EXPECT_EQ(FormatLines("\"A=\" I2 \" B=\" I2 \" end\"", {1}), "A= 1 B=\r\n");
    EXPECT_EQ(FormatLines("\"T=\" F5.1 \" HRS.\"", {9.5}), "T=  9.5 HRS.\r\n");
}

TEST(FieldFormat, PatternGoesOnFromItsLastGroup) {
    // The whole pattern restarts by default; from its last top-level group
    // (with the group's repeat count) when asked; from its start when it has
    // no group.
    const std::vector<FieldValue> v = {10, 1, 2, 3, 4, 5};
    EXPECT_EQ(FormatLines("I3 \":\" 2(I2)", v), " 10: 1 2\r\n  3: 4 5\r\n");
    EXPECT_EQ(FormatLinesFromLastGroup("I3 \":\" 2(I2)", v), " 10: 1 2\r\n 3 4\r\n 5\r\n");
    EXPECT_EQ(FormatLinesFromLastGroup("I3 (I1) 2(I2) \".\"", v), " 101 2 3.\r\n 4 5.\r\n");
    EXPECT_EQ(FormatLinesFromLastGroup("I3 2I2", v), " 10 1 2\r\n  3 4 5\r\n");
    // What follows the group is written before the new line: "2/" ends the
    // line and adds an empty one, the pattern's end another.
    EXPECT_EQ(FormatLinesFromLastGroup("\"AZ\" 2(I2) 2/", {1, 2, 3}), "AZ 1 2\r\n\r\n\r\n 3\r\n");
}

TEST(FieldFormat, SlashesMakeLines) {
    EXPECT_EQ(FormatLines("2×/ 5X \"MONTH =\" I3", {6}), "\r\n\r\n     MONTH =  6\r\n");
    EXPECT_EQ(FormatLines("\"A\" / \"B\" /", {}), "A\r\nB\r\n\r\n");
    EXPECT_EQ(FormatLines("\"1\" 2×/ 3X \"*\"", {}), "1\r\n\r\n   *\r\n");
    // The slash of the second pass ends the line before the missing value.
    EXPECT_EQ(FormatLines("I2 / I2", {1, 2, 3}), " 1\r\n 2\r\n 3\r\n\r\n");
}

TEST(FieldFormat, BadPatternsAndValuesThrow) {
    const char* bad[] = {"F10", "I", "\"open", "3×(I2", "I2)", "Q3", "E10.0", "F0.2", "3×"};
    for (const char* p : bad) EXPECT_THROW(LinePattern{p}, std::invalid_argument) << p;
    EXPECT_THROW(FormatLines("I4", {"text"}), std::invalid_argument);
    EXPECT_THROW(FormatLines("A4", {3}), std::invalid_argument);
    EXPECT_THROW(FormatLines("\"only text\"", {3}), std::invalid_argument);
    EXPECT_EQ(LinePattern("2×(I2 F3.1) \"x\" A").DataFieldCount(), 5u);
}

}  // namespace
