#include "common/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include "common/paths.h"

extern char** environ;

namespace mv {

static bool IsExecutableFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

std::vector<std::string> ProgramSearchPath(const std::string& bin_dir) {
    std::vector<std::string> dirs;
    if (!bin_dir.empty()) dirs.push_back(bin_dir);
    const char* path = std::getenv("PATH");
    if (!path) return dirs;
    std::string all = path;
    size_t start = 0;
    while (start <= all.size()) {
        size_t colon = all.find(':', start);
        std::string dir =
            all.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // An empty entry or "." means the current directory: skipped on purpose.
        if (!dir.empty() && dir[0] == '/') dirs.push_back(dir);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return dirs;
}

std::string FindProgram(const std::string& name, const std::string& bin_dir) {
    if (name.empty()) return "";
    if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : "";
    for (const std::string& dir : ProgramSearchPath(bin_dir)) {
        std::string p = JoinPath(dir, name);
        if (IsExecutableFile(p)) return p;
    }
    return "";
}

int RunProgram(const std::string& program, const std::string& arg0,
               const std::vector<std::string>& args, const RunOptions& options) {
    if (program.empty()) return -1;
    std::vector<std::string> words;
    words.push_back(arg0.empty() ? program : arg0);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (!options.stdout_path.empty()) {
        int flags = O_WRONLY | O_CREAT | (options.append_stdout ? O_APPEND : O_TRUNC);
        posix_spawn_file_actions_addopen(&fa, 1, options.stdout_path.c_str(), flags, 0666);
    }
    if (!options.stdin_path.empty())
        posix_spawn_file_actions_addopen(&fa, 0, options.stdin_path.c_str(), O_RDONLY, 0);
    if (!options.cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, options.cwd.c_str());

    pid_t pid;
    int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    bool in_word = false;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else if (quote == '"' && c == '\\' && i + 1 < text.size() &&
                       (text[i + 1] == '"' || text[i + 1] == '\\')) {
                cur += text[++i];
            } else {
                cur += c;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (in_word) {
                out.push_back(cur);
                cur.clear();
                in_word = false;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            in_word = true;
        } else if (c == '\\' && i + 1 < text.size()) {
            cur += text[++i];
            in_word = true;
        } else {
            cur += c;
            in_word = true;
        }
    }
    if (in_word) out.push_back(cur);
    return out;
}

std::string ShellQuote(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += "'";
    return out;
}

}  // namespace mv
