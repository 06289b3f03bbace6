// Fuzz harness of the photometric file reader: each input is a photometric
// file; a table that is read is looked up over the whole sphere and written
// as the report writes it.
//
// fuzz-seeds: testdata/rooms/*.ies calc/testdata/*.ies calc/testdata/photometric/*.ies
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstdint>
#include <string>

#include "calc/photometric.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    mv::kelvo::PhotometricTable table;
    mv::kelvo::PhotometricError err;
    if (!mv::kelvo::ParsePhotometricText(text, "fuzz.ies", 1.0f, table, err)) return 0;
    for (int theta = -15; theta <= 195; theta += 15)
        for (int phi = -45; phi <= 405; phi += 45)
            (void)mv::kelvo::Intensity(table, static_cast<float>(theta), static_cast<float>(phi));
    (void)mv::kelvo::PhotometricReport(table);
    return 0;
}
