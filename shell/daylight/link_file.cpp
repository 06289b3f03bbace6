#include "shell/daylight/link_file.h"

#include <cstdio>
#include <locale>
#include <sstream>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_input.h"

namespace {

// Values read one after another across line ends, like a scanf stream;
// the first value that is missing or does not parse fails every later one.
class ValueStream {
public:
    explicit ValueStream(const std::string& text) : text_(text), p_(text_.c_str()) {}
    bool Word(std::string& out) {
        if (!ok_) return false;
        while (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n' || *p_ == '\f' ||
               *p_ == '\v')
            ++p_;
        const char* start = p_;
        while (*p_ && !(*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n' || *p_ == '\f' ||
                        *p_ == '\v'))
            ++p_;
        if (p_ == start) return ok_ = false;
        out.assign(start, p_);
        return true;
    }
    bool Number(uint16_t& v) { return Scan(" %hu%n", &v); }
    bool Number(float& v) { return Scan(" %f%n", &v); }

private:
    template <typename T>
    bool Scan(const char* fmt, T* v) {
        if (!ok_) return false;
        T tmp;
        int used = 0;
        if (std::sscanf(p_, fmt, &tmp, &used) != 1) return ok_ = false;
        *v = tmp;
        p_ += used;
        return true;
    }
    std::string text_;
    const char* p_;
    bool ok_ = true;
};

// A word of the link file: it must be there and hold no blanks, or the
// values after it would be read in the wrong places.
bool IsOneWord(const std::string& s) { return !s.empty() && FirstWord(s) == s; }

}  // namespace

void TMBRX_RECORD::SetDefaults() {
    sunshine_file = root_dir + "/examples/sswsol.ssp";
    holidays_file = "unnamed";
    taskillum = 500.0f;
    totalpower = 350.0f;
    lumeff = 43.0f;
    baseload = 1.4f;
    shadecoeff = 1.0f;
    lampcontrol = 1;
    useshading = 0;
    shadingtype = 1;
    workmode = 1;
    workdays = 5;
    weekend = 6;
    firstday = 1;
    starttime = 8;
    stoptime = 17;
    useholidays = 0;
    status = 0;
}

void TMBRX_RECORD::ReadLinkFile(const std::string& path) {
    status = kStatusOk;
    const std::string found = mv::ResolveOrSame(path);
    std::string text;
    if (!mv::ReadFileBytes(found, text)) {
        status = kStatusCannotOpen;
        return;
    }
    link_path = found;

    size_t nl = text.find('\n');
    std::string first = text.substr(0, nl);
    std::string rest = nl == std::string::npos ? std::string() : text.substr(nl + 1);
    std::string word = FirstWord(first);
    ValueStream in(rest);
    if (word == kModelMagic) {
        file_version = 2.0f;
        if (!in.Word(word)) {
            status = kStatusBadFormat;
            return;
        }
    } else {
        file_version = 1.0f;
        if (word.empty()) {
            status = kStatusBadFormat;
            return;
        }
    }
    in_path = mv::ToSlashes(word);

    std::string sunshine, holidays;
    bool ok = in.Word(sunshine) && in.Word(holidays);
    if (ok) {
        sunshine_file = mv::ToSlashes(sunshine);
        holidays_file = mv::ToSlashes(holidays);
    }
    uint16_t count = 0;
    ok = ok && in.Number(lampcontrol) && in.Number(taskillum) && in.Number(totalpower) &&
         in.Number(lumeff) && in.Number(baseload) && in.Number(workmode) && in.Number(weekend) &&
         in.Number(workdays) && in.Number(starttime) && in.Number(stoptime) &&
         in.Number(firstday) && in.Number(useholidays) && in.Number(useshading) &&
         in.Number(shadingtype) && in.Number(shadecoeff) && in.Number(count);
    if (!ok) {
        status = kStatusBadFormat;
        return;
    }
    uint16_t surface = 1;
    if (file_version == 2.0f && !in.Number(surface)) {
        status = kStatusBadFormat;
        return;
    }
    if (count > kMaxRefPoints) {
        status = kStatusBadFormat;
        return;
    }
    ref_point_count = count;
    ref_work_surface = surface;
    if (count == kMaxRefPoints) return;  // every node: no list
    for (int i = 0; i < count; ++i) {
        uint16_t node;
        if (!in.Number(node)) {
            status = kStatusBadFormat;
            return;
        }
        ref_points[i].work_surface = ref_work_surface;
        ref_points[i].node = node;
    }
}

void TMBRX_RECORD::WriteLinkFile() {
    status = kStatusOk;
    if (link_path.empty() || ref_point_count > kMaxRefPoints || !IsOneWord(in_path) ||
        !IsOneWord(sunshine_file) || !IsOneWord(holidays_file)) {
        status = kStatusCannotCreate;
        return;
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << kModelMagic << '\n'
        << mv::ToSlashes(in_path) << '\n'
        << mv::ToSlashes(sunshine_file) << '\n'
        << mv::ToSlashes(holidays_file) << '\n'
        << lampcontrol << '\n'
        << taskillum << '\n'
        << totalpower << '\n'
        << lumeff << '\n'
        << baseload << '\n'
        << workmode << '\n'
        << weekend << '\n'
        << workdays << '\n'
        << starttime << '\n'
        << stoptime << '\n'
        << firstday << '\n'
        << useholidays << '\n'
        << useshading << '\n'
        << shadingtype << '\n'
        << shadecoeff << '\n'
        << ref_point_count << ' ' << ref_work_surface << '\n';
    if (ref_point_count != kMaxRefPoints) {
        for (int i = 0; i < ref_point_count; ++i) out << ref_points[i].node << '\n';
    }
    if (!mv::WriteTextFileAtomic(link_path, out.str())) {
        status = kStatusCannotCreate;
        return;
    }
    file_version = 2.0f;  // the file on disk is of version 2 now
}

bool TMBRX_RECORD::operator==(const TMBRX_RECORD& o) const {
    return link_path == o.link_path && in_path == o.in_path && sunshine_file == o.sunshine_file &&
           holidays_file == o.holidays_file && sum_path == o.sum_path && taskillum == o.taskillum &&
           totalpower == o.totalpower && lumeff == o.lumeff && baseload == o.baseload &&
           shadecoeff == o.shadecoeff && lampcontrol == o.lampcontrol &&
           useshading == o.useshading && shadingtype == o.shadingtype &&
           ref_point_count == o.ref_point_count && workmode == o.workmode &&
           workdays == o.workdays && weekend == o.weekend && firstday == o.firstday &&
           starttime == o.starttime && stoptime == o.stoptime && useholidays == o.useholidays &&
           ref_work_surface == o.ref_work_surface && ref_list_index == o.ref_list_index &&
           ref_points == o.ref_points && file_version == o.file_version && status == o.status;
}
