#!/usr/bin/env bash
# End-to-end run of the daylight model dialogs in the installed mvshell, in an
# 80x25 tmux pane: a new simple model, the room made 6 by 4 m with two windows
# (the second moved and each keeping its edits while switching between them)
# and a site changed, saved, calculated by this build's kelvoqxa, closed and
# opened again with the values kept.
#   model_dialogs_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR
set -u

src_root=${1:?usage: model_dialogs_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR}
src=${2:?usage: model_dialogs_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR}
. "$src/shell/core/e2e_lib.sh"
e2e_setup kvdlg-e2e "$src_root"
# The Radiance luminance export of the default model goes to lumdata.
mkdir -p "$root/lumdata"

keys() { tmx send-keys -t mv "$@"; sleep 0.3; }
# Clears the current field (at most 12 characters) and types the text.
retype() {
    local i
    keys End
    for ((i = 0; i < 12; i++)); do tmx send-keys -t mv BSpace; done
    keys "$1"
}

start_pane "MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'"
wait_for "MIRTOVA  2.00.10 (debug)" 150 || fail "title not shown"
keys k
wait_for "Daylight and electric light of rooms" 50 || fail "the daylight shell did not open"

# A new simple model: the geometry dialog, its first field current.
keys n
wait_for "Simple Model: Geometry" 50 || fail "the geometry dialog did not open"
wait_for "KELVORANT/TAMBREXOL - New File" 50 || fail "the new model is not named New File"
retype 6
keys Tab
retype 4
# Two windows from the list (opened with Down, the item below chosen).
keys M-n Down Down Enter
screen | grep -qF "Number of windows:  2" || fail "the window count did not become 2"

# The windows dialog for the two windows: the first made 1.2 m wide, the
# second moved to 1.5 m; back on the first its width is kept.
keys M-i
wait_for "Simple Model: Windows" 50 || fail "the windows dialog did not open"
keys Tab
retype 1.2
keys BTab Down Down Enter
wait_for "Window 2" 20 || fail "window 2 not chosen"
screen | grep -qF "Offset of centre:   -1" || fail "window 2 does not show its own offset"
keys Tab Tab Tab
retype 1.5
keys BTab BTab BTab Down Up Enter
wait_for "Window 1" 20 || fail "window 1 not chosen again"
screen | grep -qF "Width:              1.2" || fail "window 1 lost its width"
keys M-o
wait_gone "Simple Model: Windows" 50 || fail "the windows dialog did not take OK"

# The site: its name and latitude.
keys M-s
wait_for "Site and Sky Data" 50 || fail "the site dialog did not open"
keys M-n
retype Lindholm
keys M-l
retype 55.5
keys M-k
wait_gone "Site and Sky Data" 50 || fail "the site dialog did not take OK"

# The geometry dialog's OK, then Save, which asks for a name.
keys M-o
wait_gone "Simple Model: Geometry" 50 || fail "the geometry dialog did not take OK"
keys s
wait_for "Save Input File" 50 || fail "Save did not ask for a name"
retype six.in
keys Enter
wait_for "KELVORANT/TAMBREXOL - $work/six.in" 50 || fail "not saved as six.in"
mapfile -t lines < <(tr -d '\r' < "$work/six.in")
[ "${lines[8]}" = "6 4 2.7" ] || fail "room saved as '${lines[8]}'"
[ "${lines[10]}" = "2 1 0" ] || fail "windows saved as '${lines[10]}'"
grep -qx "Lindholm" < <(tr -d '\r' < "$work/six.in") || fail "site name not saved"

# The calculation, its pause, then the shell.
keys r
wait_for "Press any key" 300 || fail "the calculation did not end with its pause"
keys Space
wait_for "Daylight and electric light of rooms" 50 || fail "the shell did not come back"
screen | grep -qF "errorcode" && fail "the calculation reported an error"
[ -s "$work/six.plt" ] || fail "no plot file after the calculation"
[ -e "$work/KVRUNQ12.ERR" ] && fail "the model was refused: $(cat "$work/KVRUNQ12.ERR")"

# Closed (nothing to ask: it is saved), opened again: the geometry dialog
# shows the room, the windows and the site as they were made.
keys F10
wait_for "Save Parameters As..." 50 || fail "the file menu did not open"
keys l
wait_for "KELVORANT/TAMBREXOL " 20
wait_gone "KELVORANT/TAMBREXOL - " 50 || fail "the model was not closed"
keys o
wait_for "Open Kelvorant Input File" 50 || fail "the open dialog did not come"
retype six.in
keys Enter
wait_for "Simple Model: Geometry" 50 || fail "the geometry dialog did not open with the model"
screen | grep -qF "Width:               6" || fail "the room width is not kept"
screen | grep -qF "Depth:               4" || fail "the room depth is not kept"
screen | grep -qF "Number of windows:  2" || fail "the window count is not kept"
keys M-i
wait_for "Simple Model: Windows" 50 || fail "the windows dialog did not open again"
screen | grep -qF "Width:              1.2" || fail "window 1's width is not kept"
keys M-a
wait_gone "Simple Model: Windows" 50 || fail "the windows dialog did not take Cancel"
keys M-s
wait_for "Site and Sky Data" 50 || fail "the site dialog did not open again"
screen | grep -qF "Site name: Lindholm" || fail "the site name is not kept"
screen | grep -qF "Latitude:            55.5" || fail "the latitude is not kept"
keys M-c
wait_gone "Site and Sky Data" 50 || fail "the site dialog did not take Cancel"
keys M-c
wait_gone "Simple Model: Geometry" 50 || fail "the geometry dialog did not take Cancel"

keys t
wait_gone "Daylight and electric light of rooms" 50 || fail "Return did not leave the shell"
exit_with_yes "Alt+X did not ask to exit"
echo "PASS"
