#include "calc/list_reader.h"

#include <gtest/gtest.h>

#include "calc/stop.h"

namespace mv::kelvo {
namespace {

using Status = ListReader::Status;

TEST(ListReader, RecordsRunAcrossLinesAndDropTheRestOfTheirLastLine) {
    ListReader in;
    in.SetText("m.in", "1 2 3 4 5 6 7 8 9\r\n0.25 99 99\r\n7, 8.5\n  title line  \n");
    int a[9] = {};
    float f = 0;
    in.Begin();
    for (int& v : a) ASSERT_EQ(in.Next(v), Status::kOk);
    ASSERT_EQ(in.Next(f), Status::kOk);
    in.End();
    EXPECT_EQ(a[8], 9);
    EXPECT_FLOAT_EQ(f, 0.25f);
    int x = 0;
    float y = 0;
    EXPECT_EQ(in.Read(x, y), Status::kOk);  // the 99s were dropped
    EXPECT_EQ(x, 7);
    EXPECT_FLOAT_EQ(y, 8.5f);
    std::string t;
    EXPECT_EQ(in.ReadText(t, 8), Status::kOk);
    EXPECT_EQ(t, "  title");  // cut to 8 characters, trailing blanks removed
    EXPECT_EQ(in.ReadText(t, 80), Status::kEnd);
    EXPECT_EQ(in.Read(x), Status::kEnd);
}

TEST(ListReader, ValueForms) {
    struct Case {
        const char* text;
        Status int_status;
        int int_value;
        Status real_status;
        float real_value;
    };
    const Case cases[] = {
        {"42", Status::kOk, 42, Status::kOk, 42.0f},
        {"-7", Status::kOk, -7, Status::kOk, -7.0f},
        {"+3", Status::kOk, 3, Status::kOk, 3.0f},
        {"2.5", Status::kBad, 0, Status::kOk, 2.5f},
        {".5", Status::kBad, 0, Status::kOk, 0.5f},
        {"1.5E+02", Status::kBad, 0, Status::kOk, 150.0f},
        {"1.5d2", Status::kBad, 0, Status::kOk, 150.0f},
        {"abc", Status::kBad, 0, Status::kBad, 0.0f},
        {"1x", Status::kBad, 0, Status::kBad, 0.0f},
        {"0x10", Status::kBad, 0, Status::kBad, 0.0f},
        {"inf", Status::kBad, 0, Status::kBad, 0.0f},
        {"nan", Status::kBad, 0, Status::kBad, 0.0f},
        {"40000", Status::kBad, 0, Status::kOk, 40000.0f},  // integers are 16-bit
        {"1e39", Status::kBad, 0, Status::kBad, 0.0f},
        {"", Status::kEnd, 0, Status::kEnd, 0.0f},
    };
    for (const Case& c : cases) {
        ListReader in;
        in.SetText("m.in", c.text);
        int i = 0;
        EXPECT_EQ(in.Read(i), c.int_status) << c.text;
        if (c.int_status == Status::kOk) {
            EXPECT_EQ(i, c.int_value) << c.text;
        }
        in.Rewind();
        float f = 0;
        EXPECT_EQ(in.Read(f), c.real_status) << c.text;
        if (c.real_status == Status::kOk) {
            EXPECT_FLOAT_EQ(f, c.real_value) << c.text;
        }
    }
}

TEST(ListReader, RepeatCountsAndSlash) {
    ListReader in;
    in.SetText("m.in", "3*0.5 2\n1 / 9 9\n5\n");
    float a = 0, b = 0, c = 0;
    int d = 0;
    EXPECT_EQ(in.Read(a, b, c, d), Status::kOk);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_EQ(d, 2);
    int x = 0, y = -1, z = -1;
    EXPECT_EQ(in.Read(x, y, z), Status::kOk);  // "/" leaves y and z unchanged
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(z, -1);
    EXPECT_EQ(in.Read(x), Status::kOk);
    EXPECT_EQ(x, 5);
}

// Nothing between two commas, or before a record's first comma, is a null
// value that leaves its item as it was; a comma with blanks or a line end
// around it is one separator.
TEST(ListReader, NullValuesBetweenCommas) {
    struct Case {
        const char* text;
        int want[4];
    };
    const Case cases[] = {
        {"1,,3 4", {1, -1, 3, 4}},     {"1, ,3 4", {1, -1, 3, 4}},
        {",2 3 4", {-1, 2, 3, 4}},     {"1 2 ,,", {1, 2, -1, 9}},  // a line end gives no null value
        {"1 , 2 ,3, 4", {1, 2, 3, 4}}, {"1 2,\n3 4", {1, 2, 3, 4}},
        {"1 2\n,3 4", {1, 2, 3, 4}},   {"1,\n,3 4", {1, -1, 3, 4}},
    };
    for (const Case& c : cases) {
        ListReader in;
        in.SetText("m.in", std::string(c.text) + "\n9\n");
        int v[4] = {-1, -1, -1, -1};
        EXPECT_EQ(in.Read(v[0], v[1], v[2], v[3]), Status::kOk) << c.text;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(v[k], c.want[k]) << c.text << " item " << k + 1;
    }
}

TEST(ListReader, FailuresNameTheFileAndLine) {
    ListReader in;
    in.SetText("room.in", "1 2\nx\n");
    int a = 0, b = 0;
    in.ReadOrFail(a, b);
    try {
        in.ReadOrFail(a);
        FAIL() << "no error";
    } catch (const RunTimeError& e) {
        EXPECT_NE(e.message.find("room.in"), std::string::npos);
        EXPECT_NE(e.message.find("line 2"), std::string::npos);
    }
    std::string t;
    EXPECT_THROW(in.ReadTextOrFail(t, 80), RunTimeError);
}

}  // namespace
}  // namespace mv::kelvo
