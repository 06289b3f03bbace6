#!/usr/bin/env bash
# End-to-end runs of the installed mvshell in tmux on what only a real
# terminal shows: TERM unset, unknown or unable to place the cursor (refused
# with a message and status 1); a resize (the centred main window centred
# again, a window cut to a small screen keeping its controls inside its
# frame, a drop-down placed where all of it can be seen); Alt+F4 closing the
# file dialog, then asking to exit on the main window.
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

# The row and column of the first place of a text on the screen ("" when absent).
where() {
    screen | awk -v t="$1" '{ i = index($0, t); if (i) { print NR - 1, i - 1; exit } }'
}

start_pane "MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'"
wait_for "MIRTOVA  2.00.10 (debug)" 150 || fail "title not shown"
[ "$(where '[-]')" = "5 11" ] || fail "main window not centred on 80x25: $(where '[-]')"

# Larger: the 60x15 main window is centred again (column 20, row 7).
tmx resize-window -t mv -x 100 -y 30
for ((i = 0; i < 50; i++)); do [ "$(where '[-]')" = "7 21" ] && break; sleep 0.1; done
[ "$(where '[-]')" = "7 21" ] || fail "main window not centred again on 100x30: $(where '[-]')"

# Smaller than the window: it is cut to the screen, its buttons stay inside
# the frame (the right column is the frame on every row).
tmx resize-window -t mv -x 50 -y 12
for ((i = 0; i < 50; i++)); do [ "$(where '[-]')" = "0 1" ] && break; sleep 0.1; done
[ "$(where '[-]')" = "0 1" ] || fail "main window not kept on 50x12: $(where '[-]')"
right=$(screen | sed -n '2,11p' | cut -c50 | sort -u | tr -d '\n')
[ "$right" = "x" ] || fail "controls drawn over the frame: '$right'"

# The file dialog on 80x14: the list of filters, near the bottom, opens
# above its field and shows both filters.
tmx resize-window -t mv -x 80 -y 14
sleep 0.3
tmx send-keys -t mv M-i
wait_for "DXF File..." 50 || fail "the Import menu did not open"
tmx send-keys -t mv d
wait_for "Import DXF File" 50 || fail "the file dialog did not open"
tmx send-keys -t mv Tab Tab Down
wait_for "All files (*.*)" 50 || fail "the list of filters did not open"
field=$(where "3D-DXF (*.dxf)")
entry=$(where "All files (*.*)")
[ -n "$field" ] && [ -n "$entry" ] || fail "the filters are not both shown"
[ "${entry%% *}" -lt 13 ] || fail "the open list fell off the bottom: $entry"
tmx send-keys -t mv Escape
wait_gone "All files (*.*)" 50 || fail "Esc did not close the list"

# Alt+F4 closes the dialog; on the main window it asks to exit.
tmx send-keys -t mv M-F4
wait_gone "Import DXF File" 50 || fail "Alt+F4 did not close the file dialog"
tmx send-keys -t mv M-F4
wait_for "Do you really want to exit MIRTOVA?" 50 || fail "Alt+F4 did not ask to exit"
tmx send-keys -t mv Enter
wait_file "$work/status" || fail "mvshell did not end after Yes"
[ "$(cat "$work/status")" = "0" ] || fail "exit status $(cat "$work/status"), expected 0"
echo "PASS"
