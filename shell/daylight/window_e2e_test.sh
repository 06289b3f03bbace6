#!/usr/bin/env bash
# End-to-end run of the daylight shell window in the installed mvshell, in an
# 80x25 tmux pane: the side-lit room opened and calculated by this build's
# kelvoqxa (its screen shown, then the plot file), the output plot writing
# druvik.tmp for a stand-in druvik; a comprehensive model saved under another
# name in another directory (browsed to), byte for byte, and calculated there.
#   window_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR
set -u

src_root=${1:?usage: window_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR}
src=${2:?usage: window_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR}
. "$src/shell/core/e2e_lib.sh"
e2e_setup kvwin-e2e "$src_root"

cp "$src/testdata/rooms/side-lit.in" "$work/room.in"
mkdir -p "$work/a" "$work/b"
cp "$src/shell/daylight/testdata/comprehensive.in" "$work/a/comp.in"
cp "$src/testdata/rooms/downlight.ies" "$work/a/"
cp "$src/testdata/rooms/downlight.ies" "$work/b/"
# The section-plot program is not part of this tree: a stand-in keeps what it read.
printf '#!/bin/sh\ncp druvik.tmp druvik.seen\n' > "$root/bin/druvik"
chmod 755 "$root/bin/druvik"

start_pane "MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'"
wait_for "MIRTOVA  2.00.10 (debug)" 150 || fail "title not shown"

# The daylight shell from the main window's button.
tmx send-keys -t mv k
wait_for "Daylight and electric light of rooms" 50 || fail "the daylight shell did not open"

# File name of the file dialog on the screen: the filter pattern goes first.
type_name() {
    local i
    for ((i = 0; i < 12; i++)); do tmx send-keys -t mv BSpace; done
    tmx send-keys -t mv "$1"
}

tmx send-keys -t mv o
wait_for "Open Kelvorant Input File" 50 || fail "the open dialog did not come"
type_name room.in
tmx send-keys -t mv Enter
wait_for "KELVORANT/TAMBREXOL - $work/room.in" 50 || fail "room.in not opened"
wait_for "Simple Model" 50 || fail "the geometry dialog did not open with the simple model"
tmx send-keys -t mv Escape
wait_gone "Simple Model: Geometry" 50 || fail "Esc did not close the geometry dialog"

# The calculation: kelvoqxa's own screen, its pause, then the plot file.
tmx send-keys -t mv r
wait_for "K E L V O R A N T" 100 || fail "the calculation's screen was not shown"
wait_for "Press any key" 300 || fail "the calculation did not end with its pause"
[ -s "$work/side-lit.plt" ] || fail "no plot file after the calculation"
tmx send-keys -t mv Space
wait_for "Daylight and electric light of rooms" 50 || fail "the shell did not come back"
screen | grep -qF "errorcode" && fail "the calculation reported an error"

# The output plot with the options dialog's start values (month 1, hour 1).
tmx send-keys -t mv u
wait_file "$work/druvik.seen" || fail "druvik did not run"
mapfile -t lines < <(tr -d '\r' < "$work/druvik.seen")
[ "${lines[0]}" = "2.00" ] || fail "druvik.tmp starts with '${lines[0]}'"
[ "${lines[1]}" = "side-lit.plt" ] || fail "druvik.tmp names the plot file '${lines[1]}'"
[ "${lines[2]}" = "(default)" ] || fail "druvik.tmp target '${lines[2]}'"
[ "${#lines[@]}" -gt 20 ] || fail "druvik.tmp has no work-surface block"
screen | grep -qF "not found in plot file" && fail "month 1, hour 1 not found"

# A comprehensive model, opened from a/ and saved as b/copy.in: the file
# dialog's directory list goes to b (the current directory follows).
tmx send-keys -t mv o
wait_for "Open Kelvorant Input File" 50 || fail "the open dialog did not come again"
type_name a/comp.in
tmx send-keys -t mv Enter
wait_for "KELVORANT/TAMBREXOL - $work/a/comp.in" 50 || fail "the comprehensive model not opened"
tmx send-keys -t mv F10
wait_for "Save Parameters As..." 50 || fail "the file menu did not open"
tmx send-keys -t mv a
wait_for "Save Input File" 50 || fail "Save As did not ask for a name"
tmx send-keys -t mv Tab Tab Tab Down Down Enter
wait_for "$work/b" 50 || fail "the directory list did not go to b"
tmx send-keys -t mv BTab BTab BTab
type_name copy.in
tmx send-keys -t mv Enter
wait_for "KELVORANT/TAMBREXOL - $work/b/copy.in" 50 || fail "not saved as b/copy.in"
cmp -s "$work/a/comp.in" "$work/b/copy.in" || fail "the saved model differs from the original"

# It calculates there.
tmx send-keys -t mv r
wait_for "Press any key" 300 || fail "the calculation of the copy did not end with its pause"
tmx send-keys -t mv Space
wait_for "Daylight and electric light of rooms" 50 || fail "the shell did not come back"
screen | grep -qF "errorcode" && fail "the calculation of the copy reported an error"
[ -e "$work/b/KVRUNQ12.TMP" ] || fail "the copy was not calculated in b"
[ -e "$work/b/KVRUNQ12.ERR" ] && fail "the copy was refused: $(cat "$work/b/KVRUNQ12.ERR")"

# Back to the main window, and out.
tmx send-keys -t mv t
wait_gone "Daylight and electric light of rooms" 50 || fail "Return did not leave the shell"
exit_with_yes "Alt+X did not ask to exit"
echo "PASS"
