#!/usr/bin/env bash
# End-to-end run of the material-mapping editor in an 80x25 tmux pane: the
# editor on the installation's data/default.tex, the material of a row
# changed through the material-record dialog (picked from the database
# list), File, Save, and the file holds it; then Return.
#   mapping_editor_e2e_test.sh INSTALLATION_ROOT
#
# The editor is opened by the daylight shell (Edit, Material Mapping of a
# comprehensive model): a copy of the comprehensive fixture whose mapping
# line names the installation's data/default.tex.
set -u

src_root=${1:?usage: mapping_editor_e2e_test.sh INSTALLATION_ROOT}
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/e2e_lib.sh"
e2e_setup mvshell-mapping-e2e "$src_root"
tex="$root/data/default.tex"
sed "5s|.*|$tex|" "$here/../daylight/testdata/comprehensive.in" > "$work/comp.in"

# From the main window to the editor on $tex: the daylight shell, the model
# opened, Edit, Material Mapping.
open_mapping_editor() {
    local i
    tmx send-keys -t mv k
    wait_for "Daylight and electric light of rooms" 50 || return 1
    tmx send-keys -t mv o
    wait_for "Open Kelvorant Input File" 50 || return 1
    for ((i = 0; i < 12; i++)); do tmx send-keys -t mv BSpace; done
    tmx send-keys -t mv comp.in Enter
    wait_for "KELVORANT/TAMBREXOL - $work/comp.in" 50 || return 1
    tmx send-keys -t mv F10
    wait_for "Save Parameters As..." 50 || return 1
    tmx send-keys -t mv Right
    wait_for "Material Mapping..." 50 || return 1
    tmx send-keys -t mv p
}

start_pane "MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'"
wait_for "MIRTOVA  2.00.10 (debug)" 150 || fail "title not shown"
open_mapping_editor || fail "the way to the mapping editor failed"
wait_for "Edit Mapping" 100 || fail "the mapping editor did not open"
wait_for "solid object" 50 || fail "the rows of default.tex are not shown"
grep -qF $'1\\surface\\white_plaster\\solid object\r' "$tex" || fail "default.tex is not the installed one"

# Code 1, Alt+E: the record dialog on it.
tmx send-keys -t mv Down
tmx send-keys -t mv M-e
wait_for "Edit Material Record" 50 || fail "Alt+E did not open the material-record dialog"
wait_for "white_plaster" 50 || fail "the dialog does not show the row's material"
# The database list (Alt+D), opened, its second name picked: the material.
tmx send-keys -t mv M-d
tmx send-keys -t mv Down
sleep 0.2
tmx send-keys -t mv Down
sleep 0.2
tmx send-keys -t mv Enter
wait_for "light_grey_wall" 50 || fail "the picked name is not shown"
tmx send-keys -t mv Enter  # OK
wait_gone "Edit Material Record" 50 || fail "OK did not close the material-record dialog"
wait_for "light_grey_wall             solid object" 50 || fail "the row does not show the new material"

# File, Save.
tmx send-keys -t mv F10
wait_for "Save as..." 50 || fail "the editor's File menu did not open"
tmx send-keys -t mv s
for ((i = 0; i < 50; i++)); do
    grep -qF $'1\\surface\\light_grey_wall\\solid object\r' "$tex" && break
    sleep 0.1
done
grep -qF $'1\\surface\\light_grey_wall\\solid object\r' "$tex" || fail "default.tex does not hold the new material"
grep -qF $'20\\surface\\white_plaster\\wall\r' "$tex" || fail "the other codes of default.tex changed"
head -n 1 "$tex" | grep -qxe $'-2\r' || fail "default.tex does not begin with the format mark"

# File, Return: saved, so no question, and the editor goes.
tmx send-keys -t mv F10
wait_for "Save as..." 50 || fail "the editor's File menu did not open again"
tmx send-keys -t mv r
wait_gone "Edit Mapping" 50 || fail "Return did not close the editor"
screen | grep -qF "Do you want to save" && fail "Return asked although the file was saved"
echo "PASS"
