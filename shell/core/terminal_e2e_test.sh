#!/usr/bin/env bash
# End-to-end runs of the installed mvshell in tmux on what only a real
# terminal shows: TERM unset, unknown or unable to place the cursor (refused
# with a message and status 1).
#   terminal_e2e_test.sh INSTALLATION_ROOT
set -u

src_root=${1:?usage: terminal_e2e_test.sh INSTALLATION_ROOT}
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup mvshell-term-e2e "$src_root"

# The terminal types: each run ends at once with status 1 and one line.
n=0
while IFS='|' read -r env_words expected; do
    n=$((n + 1))
    start_pane "$env_words MIRTOVA='$root' '$root/bin/mvshell' 2> '$work/err$n'; echo \$? > '$work/status$n'"
    wait_file "$work/status$n" || fail "mvshell did not end with $env_words"
    status=$(cat "$work/status$n")
    [ "$status" = "1" ] || fail "exit status $status with $env_words, expected 1"
    [ "$(cat "$work/err$n")" = "$expected" ] ||
        fail "with $env_words: '$(cat "$work/err$n")', expected '$expected'"
    screen | grep -qF "MIRTOVA  2.00.10" && fail "a window was drawn with $env_words"
    tmx kill-session -t mv
done <<'CASES'
env -u TERM|mvshell: the terminal type is not known (TERM is not set).
TERM=mv-no-such-terminal|mvshell: the terminal type "mv-no-such-terminal" is not known.
TERM=dumb|mvshell: the terminal "dumb" cannot place the cursor.
CASES
echo "PASS"
