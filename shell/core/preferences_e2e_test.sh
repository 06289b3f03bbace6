#!/usr/bin/env bash
# End-to-end run of the preferences in an 80x25 tmux pane: File,
# Preferences, a new editor command, OK; after Alt+X and Yes, mirtova2.ini
# holds it; the next start shows it in the dialog again, and Cancel there
# keeps it.
#   preferences_e2e_test.sh INSTALLATION_ROOT
set -u

src_root=${1:?usage: preferences_e2e_test.sh INSTALLATION_ROOT}
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup mvshell-prefs-e2e "$src_root"
ini="$root/bin/mirtova2.ini"
rm -f "$ini"

# The editor command of the preferences file: bytes 2 to 129, up to the NUL.
ini_command() { tail -c +3 "$ini" | tr '\0' '\n' | head -n 1; }

# Starts mvshell ($1: which start) and opens File, Preferences.
start_and_open_preferences() {
    rm -f "$work/status"
    start_pane "MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'"
    wait_for "MIRTOVA  2.00.10 (debug)" 150 || fail "title not shown at the $1 start"
    tmx send-keys -t mv F10
    wait_for "Preferences..." 50 || fail "the File menu did not open at the $1 start"
    tmx send-keys -t mv p
    wait_for "Editor command:" 50 || fail "the preferences dialog did not open at the $1 start"
}

start_and_open_preferences first
# The built-in command "q"; the caret stands after it.
tmx send-keys -t mv BSpace
tmx send-keys -t mv -l "nano -w --tabsize=4"
wait_for "nano -w --tabsize=4" 50 || fail "the new command is not shown"
tmx send-keys -t mv Enter
wait_gone "Editor command:" 50 || fail "OK did not close the dialog"

exit_with_yes "Alt+X did not ask to exit"
[ -f "$ini" ] || fail "mirtova2.ini not written"
size=$(stat -c %s "$ini")
[ "$size" = "130" ] || fail "mirtova2.ini has $size bytes, expected 130"
command=$(ini_command)
[ "$command" = "nano -w --tabsize=4" ] || fail "mirtova2.ini holds the command \"$command\""
tmx kill-session -t mv

# The next start reads it back; Cancel after a change keeps it.
start_and_open_preferences second
wait_for "nano -w --tabsize=4" 50 || fail "the second start does not show the stored command"
tmx send-keys -t mv -l "xyz"
wait_for "--tabsize=4xyz" 50 || fail "typing did not reach the field"
tmx send-keys -t mv Escape
wait_gone "Editor command:" 50 || fail "Esc did not close the dialog"
exit_with_yes "Alt+X did not ask to exit the second time"
command=$(ini_command)
[ "$command" = "nano -w --tabsize=4" ] || fail "after Cancel mirtova2.ini holds \"$command\""
echo "PASS"
