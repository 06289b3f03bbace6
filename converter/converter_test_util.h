// Tests: an installation root with the installation's data files, a working
// directory, and a context whose console output is kept.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "converter/context.h"
#include "converter/mapping.h"
#include "converter/parameters_file.h"
#include "converter/vexor_main.h"

namespace vexor_test {

inline std::string SourceFile(const std::string& relative) {
    return mv::JoinPath(MV_SOURCE_DIR, relative);
}

inline std::string ReadSource(const std::string& relative) {
    std::string bytes;
    EXPECT_TRUE(mv::ReadFileBytes(SourceFile(relative), bytes)) << relative;
    return bytes;
}

class Installation {
public:
    Installation() : dir_("/tmp/mvvexor") {
        EXPECT_TRUE(::mkdir(data().c_str(), 0755) == 0);
        EXPECT_TRUE(::mkdir(work().c_str(), 0755) == 0);
        for (const char* name : {"default.tex", "default.def", "material.dat"})
            Put(mv::JoinPath(data(), name), ReadSource(std::string("install/data/") + name));
    }

    const std::string& root() const { return dir_.path(); }
    std::string data() const { return mv::JoinPath(root(), "data"); }
    std::string work() const { return mv::JoinPath(root(), "work"); }

    // Writes a file (the text as it is) and gives its path.
    std::string Put(const std::string& path, const std::string& text) const {
        EXPECT_TRUE(mv::WriteFileAtomic(path, text)) << path;
        return path;
    }
    std::string PutWork(const std::string& name, const std::string& text) const {
        return Put(mv::JoinPath(work(), name), text);
    }

private:
    mv::TestDir dir_;
};

struct P {
    double x, y, z;
};

// A CAD line: code, start and end (heights above base), base.
inline vexor::CadLine Line(int code, P s, P f, double base = 0) {
    vexor::CadLine l;
    l.code = code;
    l.base = static_cast<float>(base);
    l.sx = static_cast<float>(s.x);
    l.sy = static_cast<float>(s.y);
    l.sz = static_cast<float>(s.z);
    l.fx = static_cast<float>(f.x);
    l.fy = static_cast<float>(f.y);
    l.fz = static_cast<float>(f.z);
    l.linkpt = l.linkel = vexor::kUnlinked;
    return l;
}

inline vexor::CadModel Model(std::vector<vexor::CadLine> lines, float scale = 1) {
    vexor::CadModel m;
    m.scale = scale;
    m.line = std::move(lines);
    m.lines = static_cast<int>(m.line.size()) - 1;
    return m;
}

// The lines of a closed polygon through the corners in order, at `base`.
inline void Polygon(std::vector<vexor::CadLine>& lines, int code, const std::vector<P>& corners,
                    double base = 0) {
    for (size_t k = 0; k < corners.size(); ++k)
        lines.push_back(Line(code, corners[k], corners[(k + 1) % corners.size()], base));
}

// A context for a conversion held in memory: the target, a mapping of entry
// lines (code, type and material separated by backslashes), the model, the
// installation's material database and its default parameters.
inline void SetUp(vexor::ConverterContext& ctx, int target, const std::vector<std::string>& entries,
                  vexor::CadModel model) {
    ctx.target_program = static_cast<int16_t>(target);
    std::string text = "-2\n1\n0,1,8,364,0,0," + std::to_string(entries.size()) + "\n";
    for (const std::string& e : entries) text += e + "\n";
    MappingTable table = EmptyMappingTable();
    EXPECT_EQ(ParseMappingText(text, table), kMappingOk) << text;
    ctx.mapping = vexor::TakeMapping(table, target);
    ctx.model = std::move(model);
    EXPECT_EQ(ParseMaterialDatabase(ReadSource("install/data/material.dat"), ctx.database),
              kDatabaseOk);
    ctx.database_state = 1;
    ctx.mirtova = "/opt/mirtova";
    ctx.instpath = "/opt/mirtova/data";
    EXPECT_TRUE(vexor::ParseParametersText(ctx, ReadSource("install/data/default.def")));
}

// A conversion by vexor25's entry in an installation of its own: the CAD
// model, mapping and parameters file are written into the working
// directory, "$W" in the response text stands for it.
struct InstalledConversion {
    Installation inst;
    vexor::ConverterContext ctx;
    int status = -1;

    void Run(const std::string& mod, const std::string& tex, const std::string& def,
             std::string response) {
        inst.PutWork("room.mod", mod);
        inst.PutWork("room.tex", tex);
        inst.PutWork("room.def", def);
        for (size_t p; (p = response.find("$W")) != std::string::npos;)
            response.replace(p, 2, inst.work());
        const std::string cfg = inst.PutWork("vexor.cfg", response);
        status = vexor::VexorMain(ctx, {"vexor25", cfg}, inst.root().c_str());
    }
    // The same response file run again with a new context, after the test
    // changed the installation's files; the context of the run.
    vexor::ConverterContext Again() const {
        vexor::ConverterContext again;
        EXPECT_EQ(
            vexor::VexorMain(again, {"vexor25", inst.work() + "/vexor.cfg"}, inst.root().c_str()),
            vexor::kExitOk);
        return again;
    }
    // A file of the working directory ("" when there is none).
    std::string Read(const std::string& name) const {
        std::string bytes;
        mv::ReadFileBytes(mv::JoinPath(inst.work(), name), bytes);
        return bytes;
    }
    // The file with the installation's root written as $ROOT (also where
    // the file gives it in lower case).
    std::string Rooted(const std::string& name) const {
        std::string text = Read(name);
        for (const std::string& root : {inst.root(), mv::ToLowerAscii(inst.root())})
            for (size_t p; (p = text.find(root)) != std::string::npos;)
                text.replace(p, root.size(), "$ROOT");
        return text;
    }
};

// Compares with converter/testdata/golden/<golden>; MV_UPDATE_GOLDEN writes it.
inline void ExpectGolden(const std::string& text, const std::string& golden) {
    const std::string path = SourceFile("converter/testdata/golden/" + golden);
    if (std::getenv("MV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(mv::WriteFileAtomic(path, text));
        return;
    }
    std::string want;
    ASSERT_TRUE(mv::ReadFileBytes(path, want)) << path;
    EXPECT_EQ(text, want) << golden;
}

// Whether the console output holds the text.
inline bool Printed(const vexor::ConverterContext& ctx, const std::string& text) {
    return ctx.console_text.find(text) != std::string::npos;
}

}  // namespace vexor_test
