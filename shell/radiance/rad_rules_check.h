// Tests: whether rad would accept a control file, by the rules of its manual
// pages held in testdata/rad_rules.txt. Radiance is not installed here; this
// reads a file the way rad(1) describes and lists what rad would object to.
#pragma once
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/textfile.h"

namespace rad_rules {

struct RULES {
    size_t abbreviation = 3;
    std::vector<std::pair<std::string, std::string>> variables;  // name, kind in file order
    std::map<std::string, std::vector<std::string>> words;
    std::string view_types;
    std::map<std::string, std::string> view_options;  // name -> count or "file"
    std::vector<std::string> standard_view;           // letter groups
};

inline RULES LoadRules() {
    RULES rules;
    std::vector<std::string> lines;
    if (!mv::ReadTextLines(MV_SOURCE_DIR "/shell/radiance/testdata/rad_rules.txt", lines))
        return rules;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string key;
        if (!(in >> key) || key[0] == '#') continue;
        std::string a, b;
        if (key == "abbreviation") {
            in >> rules.abbreviation;
        } else if (key == "variable") {
            in >> a >> b;
            rules.variables.emplace_back(a, b);
        } else if (key == "words") {
            in >> a;
            while (in >> b) rules.words[a].push_back(b);
        } else if (key == "view-types") {
            in >> rules.view_types;
        } else if (key == "view-option") {
            in >> a >> b;
            rules.view_options[a] = b;
        } else if (key == "standard-view") {
            while (in >> a) rules.standard_view.push_back(a);
        }
    }
    return rules;
}

inline const RULES& Rules() {
    static const RULES rules = LoadRules();
    return rules;
}

inline std::vector<std::string> Split(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

inline bool IsReal(const std::string& w) {
    if (w.empty()) return false;
    char* end = nullptr;
    std::strtod(w.c_str(), &end);
    return *end == '\0' && (std::isdigit(static_cast<unsigned char>(w.back())) || w.back() == '.');
}

inline bool IsCount(const std::string& w) {
    if (w.empty()) return false;
    for (char c : w)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A word that is a prefix of one of the kind's words, without regard to case.
inline bool IsWordOf(const std::string& w, const std::string& kind) {
    const auto it = Rules().words.find(kind);
    if (w.empty() || it == Rules().words.end()) return false;
    for (const std::string& word : it->second) {
        if (w.size() > word.size()) continue;
        bool same = true;
        for (size_t i = 0; i < w.size(); ++i)
            same = same && std::toupper(static_cast<unsigned char>(w[i])) == word[i];
        if (same) return true;
    }
    return false;
}

inline bool IsStandardView(const std::string& id) {
    size_t i = 0;
    for (const std::string& group : Rules().standard_view)
        if (i < id.size() && group.find(id[i]) != std::string::npos) ++i;
    return !id.empty() && i == id.size();
}

// What rad would find wrong with a view value.
inline std::string ViewProblem(const std::vector<std::string>& w) {
    size_t i = 0;
    if (w[0][0] != '-') i = 1;  // the optional identifier
    for (; i < w.size(); ++i) {
        const std::string& o = w[i];
        if (o.size() == 4 && o.compare(0, 3, "-vt") == 0) {
            if (Rules().view_types.find(o[3]) == std::string::npos) return "view type " + o;
            continue;
        }
        const auto it = Rules().view_options.find(o);
        if (it == Rules().view_options.end()) return "not a view option: " + o;
        if (it->second == "file") {
            if (++i >= w.size()) return o + " without a file";
            continue;
        }
        const int n = std::atoi(it->second.c_str());
        for (int k = 0; k < n; ++k)
            if (++i >= w.size() || !IsReal(w[i])) return o + " needs " + it->second + " numbers";
    }
    return "";
}

inline std::string ValueProblem(const std::string& kind, const std::string& value) {
    const std::vector<std::string> w = Split(value);
    if (w.empty()) return "no value";
    if (kind == "files" || kind == "options") return "";
    if (kind == "view") return ViewProblem(w);
    if (kind == "file") return w.size() == 1 ? "" : "more than one word";
    if (kind == "quality" || kind == "boolean")
        return w.size() == 1 && IsWordOf(w[0], kind) ? "" : "not a " + kind + " word";
    if (kind == "integer") return w.size() == 1 && IsCount(w[0]) ? "" : "not a count";
    if (kind == "number") {
        const std::string n = w[0][0] == '+' ? w[0].substr(1) : w[0];
        return w.size() == 1 && IsReal(n) ? "" : "not a number";
    }
    if (kind == "axis") {
        const std::string a = (w[0][0] == '-' || w[0][0] == '+') ? w[0].substr(1) : w[0];
        return w.size() == 1 && a.size() == 1 && IsWordOf(a, "axis") ? "" : "not an axis";
    }
    if (kind == "resolution") {
        if (w.size() > 3) return "more than three numbers";
        for (size_t i = 0; i < w.size(); ++i)
            if (!(i < 2 ? IsCount(w[i]) && std::atoi(w[i].c_str()) > 0 : IsReal(w[i])))
                return "not a resolution";
        return "";
    }
    if (kind == "zone") {
        if (w.size() != 7 || !IsWordOf(w[0], "zone")) return "not a zone";
        for (size_t i = 1; i < 7; ++i)
            if (!IsReal(w[i])) return "not a zone";
        for (size_t i = 1; i < 7; i += 2)
            if (std::strtod(w[i].c_str(), nullptr) > std::strtod(w[i + 1].c_str(), nullptr))
                return "zone minimum above its maximum";
        return "";
    }
    if (kind == "report") return IsReal(w[0]) && w.size() <= 2 ? "" : "not a report interval";
    return "unknown kind " + kind;
}

// Every problem rad would have with the text, one line each ("" when none).
inline std::vector<std::string> Problems(const std::string& text) {
    std::vector<std::string> problems;
    std::set<std::string> assigned;
    // Escaped line ends join lines; "#" starts a comment.
    std::vector<std::string> logical;
    std::string current;
    for (const std::string& line : mv::SplitLines(text)) {
        current += line;
        if (!current.empty() && current.back() == '\\') {
            current.back() = ' ';
            continue;
        }
        logical.push_back(current);
        current.clear();
    }
    if (!current.empty()) logical.push_back(current);
    for (std::string line : logical) {
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        if (Split(line).empty()) continue;
        if (line.find('\\') != std::string::npos) {
            problems.push_back("backslash that escapes no line end: " + line);
            continue;
        }
        const size_t eq = line.find('=');
        const std::vector<std::string> before = Split(line.substr(0, eq));
        if (eq == std::string::npos || before.size() != 1) {
            problems.push_back("not an assignment: " + line);
            continue;
        }
        const std::string& name = before[0];
        std::string kind, full;
        for (const auto& v : Rules().variables) {
            const bool abbreviated = name.size() >= std::min(Rules().abbreviation, v.first.size());
            if (abbreviated && v.first.compare(0, name.size(), name) == 0 &&
                name.size() <= v.first.size()) {
                kind = v.second;
                full = v.first;
                break;
            }
        }
        if (kind.empty()) {
            problems.push_back("unknown variable: " + name);
            continue;
        }
        const std::string value = line.substr(eq + 1);
        const std::string problem = ValueProblem(kind, value);
        if (!problem.empty()) problems.push_back(full + ": " + problem + ": " + value);
        if (std::isupper(static_cast<unsigned char>(full[0])) && !assigned.insert(full).second)
            problems.push_back("multiple assignment of " + full);
    }
    return problems;
}

}  // namespace rad_rules
