# Sourced by the end-to-end tests: a copy of an installed MIRTOVA in a
# temporary directory and a private tmux server whose session "mv" runs it.
#   e2e_setup NAME INSTALLATION_ROOT
# sets work (the temporary directory, removed at exit with the server) and
# root (the copy of the installation's bin, data, mod, examples and lumdata).

tmx() { tmux -L "$sock" -f /dev/null "$@"; }

cleanup() {
    tmx kill-server >/dev/null 2>&1
    rm -rf "$work"
}

e2e_setup() {
    local name=$1 src_root=$2 d
    if ! command -v tmux >/dev/null 2>&1; then
        echo "tmux is not installed (make deps installs it)" >&2
        exit 1
    fi
    if [ ! -x "$src_root/bin/mvshell" ] || [ ! -f "$src_root/bin/mvres.res" ]; then
        echo "no installed mvshell under $src_root (build the root target first)" >&2
        exit 1
    fi
    work=$(mktemp -d "/tmp/$name.XXXXXX")
    sock="$name-$$"
    trap cleanup EXIT
    root="$work/root"
    mkdir -p "$root"
    cp -R "$src_root/bin" "$root/bin"
    for d in data mod examples lumdata; do
        if [ -d "$src_root/$d" ]; then cp -R "$src_root/$d" "$root/$d"; else mkdir -p "$root/$d"; fi
    done
}

# Starts session "mv", an 80x25 pane running the command line in the work
# directory; the pane stays 30 s after it, for the screen to be read.
# A server that exits while it starts (seen when many start at once) is
# tried again, twice.
start_pane() {
    local i
    for i in 1 2 3; do
        tmx new-session -d -s mv -x 80 -y 25 "cd '$work' && $1; sleep 30" && return 0
        tmx kill-server >/dev/null 2>&1
        sleep 1
    done
    fail "tmux did not start"
}

fail() {
    echo "FAIL: $*" >&2
    echo "---- screen ----" >&2
    tmx capture-pane -p -t mv >&2 2>/dev/null
    exit 1
}

screen() { tmx capture-pane -p -t mv 2>/dev/null; }

# Waits (bounded) until the pane shows the text.
wait_for() {
    local text=$1 tries=${2:-100} i
    for ((i = 0; i < tries; i++)); do
        if screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Waits (bounded) until the pane no longer shows the text.
wait_gone() {
    local text=$1 tries=${2:-100} i
    for ((i = 0; i < tries; i++)); do
        if ! screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Alt+X and Yes (the default button): the exit question ($1 when it is not
# asked), then mvshell ends with status 0 in $work/status.
exit_with_yes() {
    local status
    tmx send-keys -t mv M-x
    wait_for "Do you really want to exit MIRTOVA?" 50 || fail "$1"
    tmx send-keys -t mv Enter
    wait_file "$work/status" || fail "mvshell did not end after Yes"
    status=$(cat "$work/status")
    [ "$status" = "0" ] || fail "exit status $status, expected 0"
}

# Waits (bounded, 10 s) until the file is there and not empty.
wait_file() {
    local file=$1 i
    for ((i = 0; i < 100; i++)); do
        [ -s "$file" ] && return 0
        sleep 0.1
    done
    [ -s "$file" ]
}
