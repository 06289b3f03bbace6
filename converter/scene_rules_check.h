// Tests: whether Radiance would read a scene file, by the rules of its
// reference manual held in testdata/radiance_primitives.txt. Radiance is not
// installed here; this reads a scene the way the manual describes and lists
// what oconv or mkillum would object to.
#pragma once
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/textfile.h"

namespace scene_rules {

struct RULES {
    std::map<std::string, std::vector<std::string>> primitives;  // type -> 3 counts
    std::set<std::string> mkillum_variables, mkillum_options;
};

inline const RULES& Rules() {
    static const RULES rules = [] {
        RULES r;
        std::vector<std::string> lines;
        mv::ReadTextLines(MV_SOURCE_DIR "/converter/testdata/radiance_primitives.txt", lines);
        for (const std::string& line : lines) {
            std::istringstream in(line);
            std::string key, name, a, b, c;
            if (!(in >> key) || key[0] == '#') continue;
            in >> name;
            if (key == "primitive" && in >> a >> b >> c) r.primitives[name] = {a, b, c};
            if (key == "mkillum-variable") r.mkillum_variables.insert(name);
            if (key == "mkillum-option") r.mkillum_options.insert(name);
        }
        return r;
    }();
    return rules;
}

inline bool CountFits(const std::string& rule, int n) {
    if (rule == "any") return n >= 0;
    if (rule == "3n") return n >= 9 && n % 3 == 0;
    if (rule.back() == '+') return n >= std::atoi(rule.c_str());
    const size_t bar = rule.find('|');
    if (bar != std::string::npos)
        return n == std::atoi(rule.c_str()) || n == std::atoi(rule.c_str() + bar + 1);
    return n == std::atoi(rule.c_str());
}

inline bool IsReal(const std::string& w) {
    char* end = nullptr;
    std::strtod(w.c_str(), &end);
    return !w.empty() && *end == '\0';
}

inline bool IsCount(const std::string& w) {
    if (w.empty()) return false;
    for (char c : w)
        if (c < '0' || c > '9') return false;
    return true;
}

// Every problem Radiance would have with the scene; empty when none.
inline std::vector<std::string> Problems(const std::string& scene) {
    std::vector<std::string> problems;
    std::vector<std::string> words;
    std::vector<std::vector<std::string>> mkillum;
    for (std::string line : mv::SplitLines(scene)) {
        const size_t hash = line.find('#');
        if (hash != std::string::npos) {
            std::istringstream c(line.substr(hash));
            std::vector<std::string> w;
            for (std::string s; c >> s;) w.push_back(s);
            if (!w.empty() && w[0] == "#@mkillum") mkillum.push_back(w);
            line.resize(hash);
        }
        std::istringstream in(line);
        for (std::string w; in >> w;) words.push_back(w);
    }
    std::set<std::string> defined;
    size_t i = 0;
    auto next = [&](std::string& w) {
        if (i >= words.size()) return false;
        w = words[i++];
        return true;
    };
    while (i < words.size()) {
        std::string modifier, type, id;
        if (!next(modifier) || !next(type) || !next(id)) {
            problems.push_back("a primitive cut short after " + modifier);
            break;
        }
        const std::string where = type + " " + id;
        const auto rule = Rules().primitives.find(type);
        if (rule == Rules().primitives.end()) problems.push_back("unknown type: " + where);
        if (modifier != "void" && !defined.count(modifier))
            problems.push_back("modifier " + modifier + " not defined before " + where);
        std::vector<std::string> strings;
        for (int part = 0; part < 3; ++part) {
            std::string count;
            if (!next(count) || !IsCount(count)) {
                problems.push_back("no argument count " + std::to_string(part + 1) + ": " + where);
                return problems;
            }
            const int n = std::atoi(count.c_str());
            if (rule != Rules().primitives.end() && !CountFits(rule->second[part], n))
                problems.push_back(std::to_string(n) + " arguments of kind " +
                                   std::to_string(part + 1) + " for " + where);
            for (int k = 0; k < n; ++k) {
                std::string a;
                if (!next(a)) {
                    problems.push_back("arguments cut short: " + where);
                    return problems;
                }
                if (part == 0) strings.push_back(a);
                if (part > 0 && !IsReal(a))
                    problems.push_back("not a number: " + a + " in " + where);
            }
        }
        if (type == "illum" && !strings.empty() && !defined.count(strings[0]))
            problems.push_back("alternate material " + strings[0] + " not defined: " + where);
        defined.insert(id);
    }
    for (const std::vector<std::string>& w : mkillum) {
        for (size_t k = 1; k < w.size(); ++k) {
            const size_t eq = w[k].find('=');
            if (eq == std::string::npos) {
                if (!Rules().mkillum_options.count(w[k]))
                    problems.push_back("not a mkillum option: " + w[k]);
            } else if (!Rules().mkillum_variables.count(w[k].substr(0, eq))) {
                problems.push_back("not a mkillum variable: " + w[k]);
            } else if (w[k].substr(0, eq) == "i" && !defined.count(w[k].substr(eq + 1))) {
                problems.push_back("mkillum takes surfaces of an undefined modifier: " + w[k]);
            }
        }
    }
    return problems;
}

}  // namespace scene_rules
