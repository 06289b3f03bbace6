#!/usr/bin/env bash
# End-to-end run of the installed mvshell in an 80x25 tmux pane: the title, a
# menu by F10 and one by a mouse click, Alt+X and the exit item with Cancel,
# Alt+X with Yes, the exit status and the preferences file; then a damaged
# resource file.
#   e2e_test.sh INSTALLATION_ROOT
set -u

src_root=${1:?usage: e2e_test.sh INSTALLATION_ROOT}
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup mvshell-e2e "$src_root"
rm -f "$root/bin/mirtova2.ini"

# The pane's command is a test harness line: it records the exit status.
start_pane "MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'"

wait_for "MIRTOVA  2.00.10 (debug)" 150 || fail "title not shown"

# A menu of the menu bar from the keyboard.
tmx send-keys -t mv F10
wait_for "Preferences..." 50 || fail "menu did not open with F10"
tmx send-keys -t mv Escape
wait_gone "Preferences..." 50 || fail "Esc did not close the menu"

# The exit question; Cancel (Esc) keeps the shell running.
tmx send-keys -t mv M-x
wait_for "Do you really want to exit MIRTOVA?" 50 || fail "Alt+X did not ask to exit"
tmx send-keys -t mv Escape
wait_gone "Do you really want" 50 || fail "Cancel did not close the exit question"
screen=$(tmx capture-pane -p -t mv)
if grep -qF "Do you really want" <<<"$screen" || ! grep -qF "MIRTOVA  2.00.10 (debug)" <<<"$screen"; then
    fail "Cancel did not keep the main window"
fi
[ -e "$work/status" ] && fail "mvshell ended after Cancel"

# The exit item of the File menu asks the same.
tmx send-keys -t mv F10
wait_for "Preferences..." 50 || fail "menu did not open with F10"
tmx send-keys -t mv x
wait_for "Do you really want to exit MIRTOVA?" 50 || fail "the exit item did not ask to exit"
tmx send-keys -t mv Escape
wait_gone "Do you really want" 50 || fail "Cancel did not close the exit question"

# A menu by a mouse click on its name in the menu bar (X10 mouse reports,
# press and release apart as a hand would make them).
row=$(grep -n "File  Import  Programs  Help" <<<"$screen" | head -1 | cut -d: -f1)
[ -n "$row" ] || fail "menu bar not found"
line=$(sed -n "${row}p" <<<"$screen")
prefix=${line%%Programs*}
col=$(( ${#prefix} + 2 ))
y=$(( row - 1 ))
mouse() { tmx send-keys -t mv -H 1b 5b 4d "$(printf '%x' "$1")" "$(printf '%x' $((33 + col)))" "$(printf '%x' $((33 + y)))"; }
opened=0
for attempt in 1 2 3; do   # a loaded machine may deliver press and release as one report
    mouse 32
    sleep 0.15
    mouse 35
    if wait_for "Sunshine Probability..." 30; then opened=1; break; fi
done
[ "$opened" = 1 ] || fail "a mouse click did not open the Programs menu"
tmx send-keys -t mv Escape
wait_gone "Sunshine Probability..." 50 || fail "Esc did not close the Programs menu"

# Alt+X again, and Yes (the default button).
exit_with_yes "Alt+X did not ask to exit"
[ -f "$root/bin/mirtova2.ini" ] || fail "mirtova2.ini not written"
size=$(stat -c %s "$root/bin/mirtova2.ini")
[ "$size" = "130" ] || fail "mirtova2.ini has $size bytes, expected 130"
tmx kill-session -t mv

# A damaged resource file: the report on the screen, then status 1 with the
# terminal given back (canonical mode and echo on again) and nothing saved.
rm -f "$root/bin/mirtova2.ini"
printf 'UIW_WINDOW MIRT_MAIN_WINDOW size=60,15 {\n  NO_SUCH_CLASS -\n' > "$root/bin/mvres.res"
start_pane "MIRTOVA='$root' '$root/bin/mvshell' 2> '$work/stderr2'; echo \$? > '$work/status2'; stty -a > '$work/stty2'"
wait_for "not found or not correct." 150 || fail "damaged resource file not reported"
tmx send-keys -t mv Enter
wait_file "$work/stty2"
[ -s "$work/status2" ] || fail "mvshell did not end after the storage report"
status=$(cat "$work/status2")
[ "$status" = "1" ] || fail "exit status $status for a damaged resource file, expected 1"
grep -qE '(^| )icanon' "$work/stty2" && grep -qE '(^| )echo( |$)' "$work/stty2" ||
    fail "terminal not given back: $(tr '\n' ' ' < "$work/stty2")"
grep -qF "mvres.res:" "$work/stderr2" || fail "stderr does not say where the file went wrong"
[ -e "$root/bin/mirtova2.ini" ] && fail "preferences written after a failed start"
echo "PASS"
