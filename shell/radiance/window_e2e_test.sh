#!/usr/bin/env bash
# End-to-end run of the Radiance shell window in the installed mvshell, in an
# 80x25 tmux pane: a control file (its name with a blank) opened through the
# file dialog, a scene added (the transform offer answered No), the file
# saved, and rad (a stand-in that records its arguments) started on it.
#   window_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR
set -u

src_root=${1:?usage: window_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR}
src=${2:?usage: window_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR}
. "$src/shell/core/e2e_lib.sh"
e2e_setup rifwin-e2e "$src_root"

cp "$src/shell/radiance/testdata/rad_style.rif" "$work/my office.rif"
printf 'void plastic desk_mat\n0\n0\n5 .5 .4 .3 0 0\n' > "$work/desk.rad"
# Radiance is not part of this tree: a stand-in rad keeps its arguments.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > rad.args\necho "rad stand-in ran"\n' > "$root/bin/rad"
chmod 755 "$root/bin/rad"

start_pane "MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'"
wait_for "MIRTOVA  2.00.10 (debug)" 150 || fail "title not shown"

# The Radiance shell from the main window's button.
tmx send-keys -t mv r
wait_for "Start Orbalix" 50 || fail "the Radiance shell did not open"

# File name of the file dialog on the screen: the filter pattern goes first.
type_name() {
    local i
    for ((i = 0; i < 12; i++)); do tmx send-keys -t mv BSpace; done
    tmx send-keys -t mv "$1"
}
# The menu bar's pull-down `n` (0 File, 1 Edit, ... 4 Programs), then item key.
menu() {
    local i
    tmx send-keys -t mv F10
    wait_for "Return to Main Menu" 50 || fail "the menu did not open"
    for ((i = 0; i < $1; i++)); do tmx send-keys -t mv Right; done
    tmx send-keys -t mv "$2"
}

menu 0 o
wait_for "Open RADIANCE Control File" 50 || fail "the open dialog did not come"
type_name "my office.rif"
tmx send-keys -t mv Enter
wait_for "RADIANCE/ORBALIX - $work/my office.rif" 50 || fail "the control file was not opened"
wait_for "furniture.rad" 50 || fail "the scenes were not shown"
wait_for "# A daylit office" 50 || fail "the description was not shown"

menu 1 a
wait_for "Add RADIANCE Scene File" 50 || fail "the add-scene dialog did not come"
type_name desk.rad
tmx send-keys -t mv Enter
wait_for "Do you want to transform the selected file?" 50 || fail "the transform was not offered"
tmx send-keys -t mv n
wait_for "$work/desk.rad" 50 || fail "the scene was not added to the list"

menu 0 s
for ((i = 0; i < 50; i++)); do
    grep -qF "scene= $work/desk.rad" "$work/my office.rif" && break
    sleep 0.1
done
grep -qF "scene= $work/desk.rad" "$work/my office.rif" || fail "the saved file lacks the scene"
grep -qF "scene= furniture.rad" "$work/my office.rif" || fail "the saved file lost a scene"

# rad with the options dialog's switches on the saved file, one argument.
menu 4 r
wait_for "rad Options" 50 || fail "the rad options did not come"
tmx send-keys -t mv Enter
wait_file "$work/rad.args" || fail "rad did not run"
wait_for "rad stand-in ran" 50 || fail "rad's output was not shown"
mapfile -t args < "$work/rad.args"
[ "${#args[@]}" = 3 ] || fail "rad got ${#args[@]} arguments: ${args[*]}"
[ "${args[0]} ${args[1]}" = "-o vga" ] || fail "rad's switches: ${args[0]} ${args[1]}"
[ "${args[2]}" = "$work/my office.rif" ] || fail "rad's control file: ${args[2]}"
wait_for "Press any key" 50 || fail "rad's run did not pause"
tmx send-keys -t mv Space
wait_for "Start Orbalix" 50 || fail "the shell did not come back"

# Back to the main window (the file is unchanged: no question), and out.
menu 0 r
wait_gone "Start Orbalix" 50 || fail "Return did not leave the shell"
exit_with_yes "Alt+X did not ask to exit"
echo "PASS"
