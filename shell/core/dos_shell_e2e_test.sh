#!/usr/bin/env bash
# End-to-end run of the DOS-shell item in an 80x25 tmux pane: the message
# "go system called", an interactive shell prompt on a cleared screen, a
# command in it, `exit`, and the shell's screen repainted afterwards.
#   dos_shell_e2e_test.sh INSTALLATION_ROOT
set -u

src_root=${1:?usage: dos_shell_e2e_test.sh INSTALLATION_ROOT}
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup mvshell-dos-e2e "$src_root"

# The interactive shell is $SHELL; a plain sh with a prompt of our own.
start_pane "SHELL=/bin/sh PS1='MVDOS> ' ENV= MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'"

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
exit_with_yes "Alt+X did not ask to exit after the DOS shell"
echo "PASS"
