// Fuzz harness of the link file reader: each input is a link file, read into
// a record; a record that is read is saved and read again.
//
// fuzz-seeds: shell/daylight/testdata/*.scr
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstdint>
#include <string>

#include "common/fuzz_dir.h"
#include "shell/daylight/link_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const mv::FuzzDir dir("mvshell_link_file");
    const std::string path = dir.PutInput("link.scr", data, size);
    if (path.empty()) return 0;
    TMBRX_RECORD record;
    record.ReadLinkFile(path);
    if (record.status != 0) return 0;
    record.link_path = dir.path() + "/saved.scr";
    record.WriteLinkFile();
    if (record.status != 0) return 0;
    TMBRX_RECORD again;
    again.ReadLinkFile(record.link_path);
    return 0;
}
