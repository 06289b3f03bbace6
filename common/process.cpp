#include "common/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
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

namespace {

int WaitStatus(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

void KeepTail(std::string& tail, size_t limit, const char* data, size_t n) {
    tail.append(data, n);
    if (tail.size() > limit) tail.erase(0, tail.size() - limit);
}

bool WriteAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Copies the child's output from `from` to `to` and the tail until the
// child's side is closed; with `keys`, our standard input goes to `from`
// (the child's terminal) meanwhile.
void Relay(int from, int to, bool keys, std::string& tail, size_t limit) {
    char buf[4096];
    for (;;) {
        pollfd fds[2] = {{from, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int n = ::poll(fds, keys ? 2 : 1, -1);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t r = ::read(from, buf, sizeof buf);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return;  // EIO on a terminal whose child side is closed
            KeepTail(tail, limit, buf, static_cast<size_t>(r));
            WriteAll(to, buf, static_cast<size_t>(r));
        }
        if (keys && (fds[1].revents & POLLIN)) {
            const ssize_t r = ::read(STDIN_FILENO, buf, sizeof buf);
            if (r > 0) WriteAll(from, buf, static_cast<size_t>(r));
        }
    }
}

}  // namespace

int RunProgram(const std::string& program, const std::string& arg0,
               const std::vector<std::string>& args, const RunOptions& options) {
    if (program.empty()) return -1;
    std::vector<std::string> words;
    words.push_back(arg0.empty() ? program : arg0);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);

    const bool relay = options.output_tail != nullptr;
    const bool relay_errors = relay && !options.stdout_path.empty();
    const bool own_terminal = relay && !relay_errors && ::isatty(STDOUT_FILENO);
    int parent_end = -1;  // our side of the child's terminal or pipe
    std::string terminal_name;
    int pipe_fds[2] = {-1, -1};
    if (own_terminal) {
        parent_end = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (parent_end < 0 || ::grantpt(parent_end) != 0 || ::unlockpt(parent_end) != 0) {
            if (parent_end >= 0) ::close(parent_end);
            return -1;
        }
        terminal_name = ::ptsname(parent_end);
        winsize size;
        if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) ::ioctl(parent_end, TIOCSWINSZ, &size);
    } else if (relay) {
        if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return -1;
        parent_end = pipe_fds[0];
    }

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    if (own_terminal) {
        // A session of its own whose controlling terminal is the new one.
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
        posix_spawn_file_actions_addopen(&fa, 0, terminal_name.c_str(), O_RDWR, 0);
        posix_spawn_file_actions_adddup2(&fa, 0, 1);
        posix_spawn_file_actions_adddup2(&fa, 0, 2);
    } else if (relay) {
        posix_spawn_file_actions_adddup2(&fa, pipe_fds[1], relay_errors ? 2 : 1);
    }
    if (!options.stdout_path.empty()) {
        int flags = O_WRONLY | O_CREAT | (options.append_stdout ? O_APPEND : O_TRUNC);
        posix_spawn_file_actions_addopen(&fa, 1, options.stdout_path.c_str(), flags, 0666);
    }
    if (!options.stdin_path.empty())
        posix_spawn_file_actions_addopen(&fa, 0, options.stdin_path.c_str(), O_RDONLY, 0);
    if (!options.cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, options.cwd.c_str());

    pid_t pid;
    int rc = posix_spawn(&pid, program.c_str(), &fa, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&attr);
    if (pipe_fds[1] >= 0) ::close(pipe_fds[1]);
    if (rc != 0) {
        if (parent_end >= 0) ::close(parent_end);
        return -1;
    }
    if (relay) {
        options.output_tail->clear();
        // Keys go to the child as typed: its terminal does the line editing and Ctrl+C.
        termios saved;
        const bool keys =
            own_terminal && ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
        if (keys) {
            termios raw = saved;
            ::cfmakeraw(&raw);
            ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        }
        Relay(parent_end, relay_errors ? STDERR_FILENO : STDOUT_FILENO, keys, *options.output_tail,
              options.output_tail_size);
        if (keys) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        ::close(parent_end);
    }
    return WaitStatus(pid);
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
