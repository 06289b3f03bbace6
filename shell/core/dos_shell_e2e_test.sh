#!/usr/bin/env bash
# End-to-end run of the DOS-shell item in an 80x25 tmux pane: the message
# "go system called", an interactive shell prompt on a cleared screen, a
# command in it, `exit`, and the shell's screen repainted afterwards.
#   dos_shell_e2e_test.sh INSTALLATION_ROOT
set -u

src_root=${1:?usage: dos_shell_e2e_test.sh INSTALLATION_ROOT}
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed (make deps installs it)" >&2
    exit 1
fi
if [ ! -x "$src_root/bin/mvshell" ] || [ ! -f "$src_root/bin/mvres.res" ]; then
    echo "no installed mvshell under $src_root (build the root target first)" >&2
    exit 1
fi

work=$(mktemp -d /tmp/mvshell-dos-e2e.XXXXXX)
sock="mvshell-dos-e2e-$$"
tmx() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() {
    tmx kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

root="$work/root"
mkdir -p "$root"
cp -R "$src_root/bin" "$root/bin"
for d in data mod examples; do
    if [ -d "$src_root/$d" ]; then cp -R "$src_root/$d" "$root/$d"; else mkdir -p "$root/$d"; fi
done

fail() {
    echo "FAIL: $*" >&2
    echo "---- screen ----" >&2
    tmx capture-pane -p -t mv >&2 2>/dev/null
    exit 1
}

screen() { tmx capture-pane -p -t mv 2>/dev/null; }

# Waits (bounded) until the pane shows the text.
wait_for() {
    local text=$1 tries=${2:-100}
    for ((i = 0; i < tries; i++)); do
        if screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# The interactive shell is $SHELL; a plain sh with a prompt of our own.
tmx new-session -d -s mv -x 80 -y 25 \
    "cd '$work' && SHELL=/bin/sh PS1='MVDOS> ' ENV= MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'; sleep 30" ||
    fail "tmux did not start"

wait_for "MIRTOVA  2.00.10 (debug)" 150 || fail "title not shown"

# File, DOS Shell.
tmx send-keys -t mv F10
wait_for "DOS Shell" 50 || fail "the File menu did not open"
tmx send-keys -t mv d
wait_for "go system called" 50 || fail "no \"go system called\" message"
tmx send-keys -t mv Enter

wait_for "MVDOS>" 100 || fail "no shell prompt"
screen | grep -qF "MIRTOVA  2.00.10 (debug)" && fail "the screen was not cleared for the shell"
tmx send-keys -t mv 'echo "dos-$((6 * 7))"' Enter
wait_for "dos-42" 50 || fail "the shell did not run a command"
tmx send-keys -t mv 'exit' Enter

wait_for "MIRTOVA  2.00.10 (debug)" 100 || fail "the shell's screen did not come back"
wait_for "Lighting design for rooms" 50 || fail "the main window was not repainted"
screen | grep -qF "MVDOS>" && fail "the shell's output is still on the screen"

# The shell still answers: Alt+X, Yes.
tmx send-keys -t mv M-x
wait_for "Do you really want to exit MIRTOVA?" 50 || fail "Alt+X did not ask to exit after the DOS shell"
tmx send-keys -t mv Enter
for ((i = 0; i < 100; i++)); do
    [ -s "$work/status" ] && break
    sleep 0.1
done
[ -s "$work/status" ] || fail "mvshell did not end after Yes"
status=$(cat "$work/status")
[ "$status" = "0" ] || fail "exit status $status, expected 0"
echo "PASS"
