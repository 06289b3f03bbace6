#include "energy/free_format.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace mv::fenrud {
namespace {

using Status = FreeFormatReader::Status;

TEST(FreeFormatReader, AReadRunsAcrossLinesAndDropsTheRestOfItsLastLine) {
    FreeFormatReader r("1 2\r\n\r\n  3 4 rest\r\nnext line\n5");
    int a = 0, b = 0, c = 0;
    r.Begin();
    EXPECT_EQ(r.Next(a), Status::kOk);
    EXPECT_EQ(r.Next(b), Status::kOk);
    EXPECT_EQ(r.Next(c), Status::kOk);  // past a blank line
    r.End();
    EXPECT_EQ(c, 3);
    EXPECT_EQ(r.LineNumber(), 3);
    std::string_view line;
    ASSERT_EQ(r.ReadLine(line), Status::kOk);
    EXPECT_EQ(line, "next line");
    r.Begin();
    EXPECT_EQ(r.Next(a), Status::kOk);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(r.Next(b), Status::kEnd);
    EXPECT_EQ(r.ReadLine(line), Status::kEnd);
}

// One value read from `text`: its status, and the value (unchanged on a failure).
template <class T>
struct Case {
    const char* text;
    Status status;
    T value;
};

template <class T>
void ExpectReads(const std::vector<Case<T>>& cases) {
    for (const Case<T>& c : cases) {
        FreeFormatReader r(c.text);
        T v = 0;
        r.Begin();
        EXPECT_EQ(r.Next(v), c.status) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(FreeFormatReader, NumbersAreDecimalAndWithinRange) {
    ExpectReads<float>({
        {"2.00", Status::kOk, 2.0f},
        {"+1.5", Status::kOk, 1.5f},
        {"-.5", Status::kOk, -0.5f},
        {"1d3", Status::kOk, 1000.0f},
        {"2E-1", Status::kOk, 0.2f},
        {"7.", Status::kOk, 7.0f},
        {"inf", Status::kBad, 0.0f},
        {"nan", Status::kBad, 0.0f},
        {"0x10", Status::kBad, 0.0f},
        {"1e39", Status::kBad, 0.0f},
        {"+-1", Status::kBad, 0.0f},
        {"1e", Status::kBad, 0.0f},
        {"1,5", Status::kBad, 0.0f},
        {".", Status::kBad, 0.0f},
        {"", Status::kEnd, 0.0f},
    });
    ExpectReads<int>({
        {"65535", Status::kOk, 65535},
        {"-2147483648", Status::kOk, -2147483647 - 1},
        {"+7", Status::kOk, 7},
        {"2147483648", Status::kBad, 0},
        {"5.0", Status::kBad, 0},
        {"-", Status::kBad, 0},
    });
}

}  // namespace
}  // namespace mv::fenrud
