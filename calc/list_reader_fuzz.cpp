// Fuzz harness of the list-directed reader: each input is the text read, its
// first byte also choosing the order of text lines and records of reals and
// integers that the reader is asked for, as the model and photometric
// readers mix them.
//
// fuzz-seeds: testdata/rooms/*.in testdata/rooms/*.ies calc/testdata/*.in
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstdint>
#include <string>

#include "calc/list_reader.h"
#include "calc/stop.h"

using mv::kelvo::ListReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ListReader in;
    in.SetText("fuzz.in", text);
    unsigned plan = data[0];
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < 4096; ++step) {
            ListReader::Status st = ListReader::Status::kOk;
            std::string line;
            float f[4] = {0, 0, 0, 0};
            int16_t s[3] = {0, 0, 0};
            int32_t l = 0;
            switch ((plan >> (2 * (step % 4))) & 3u) {
            case 0:
                st = in.ReadText(line, step % 2 ? 30 : 80);
                break;
            case 1:
                st = in.Read(f[0], f[1], f[2], f[3]);
                break;
            case 2:
                st = in.Read(s[0], s[1], f[0], s[2]);
                break;
            default:
                // A count and that many values, value by value.
                in.Begin();
                st = in.Next(s[0]);
                for (int i = 0; st == ListReader::Status::kOk && i < s[0]; ++i) st = in.Next(l);
                in.End();
                break;
            }
            if (st == ListReader::Status::kEnd) break;
            if (st == ListReader::Status::kBad) {
                try {
                    in.Fail(st);
                } catch (const mv::kelvo::RunTimeError&) {
                }
            }
            (void)in.LineNumber();
        }
        in.Rewind();
        plan = ~plan;
    }
    return 0;
}
