#!/usr/bin/env bash
# End-to-end run of the Radiance shell's imports in the installed mvshell, in
# an 80x25 tmux pane, with stand-in converters that record what they get and
# write the files they are told to: a Quorvel model imported as a new control
# file (which then is open), a 3D-DXF drawing added to it (material file,
# then the scene with the transform offer answered No), and the model again
# into the open file (its transform offer cancelled, so nothing is added),
# then the file saved; a later change is dropped when the shell is left.
#   import_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR
set -u

src_root=${1:?usage: import_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR}
src=${2:?usage: import_e2e_test.sh INSTALLATION_ROOT SOURCE_DIR}
. "$src/shell/core/e2e_lib.sh"
e2e_setup rifimport-e2e "$src_root"

printf 'a Quorvel model\n' > "$work/room.mod"
printf '0\nSECTION\n' > "$work/plan.dxf"
# The converter: keeps vexor.cfg, writes the scene and, when asked, the
# control file beside it (values by line position, CR LF line ends).
cat > "$root/bin/vexor25" <<'SH'
#!/bin/sh
tr -d '\r' < "$1" > vexor.seen
value() { sed -n "$1p" vexor.seen | sed 's/^[^ ]* //'; }
rad=$(value 6)
printf 'void plastic converted\n0\n0\n5 .5 .5 .5 0 0\n' > "$rad"
if [ "$(value 7)" != 0 ]; then
    rif=$(value 8)
    printf '# converted\nscene= %s\n' "$rad" > "${rif%.*}.rif"
fi
echo "vexor stand-in ran"
SH
# The DXF converter: keeps its arguments, writes the scene and materials.
cat > "$root/bin/pravik" <<'SH'
#!/bin/sh
printf '%s\n' "$@" > pravik.args
printf 'void plastic layer0\n0\n0\n5 .5 .5 .5 0 0\n' > "$6"
printf 'layer0 polygon floor\n0\n0\n9 0 0 0 1 0 0 1 1 0\n' > "$4"
SH
chmod 755 "$root/bin/vexor25" "$root/bin/pravik"

start_pane "MIRTOVA='$root' '$root/bin/mvshell'; echo \$? > '$work/status'"
wait_for "MIRTOVA  2.00.10 (debug)" 150 || fail "title not shown"
tmx send-keys -t mv r
wait_for "Start Orbalix" 50 || fail "the Radiance shell did not open"

type_name() {
    local i
    for ((i = 0; i < 12; i++)); do tmx send-keys -t mv BSpace; done
    tmx send-keys -t mv "$1"
}
menu() {
    local i
    tmx send-keys -t mv F10
    wait_for "Return to Main Menu" 50 || fail "the menu did not open"
    for ((i = 0; i < $1; i++)); do tmx send-keys -t mv Right; done
    tmx send-keys -t mv "$2"
}
line() { sed -n "$1p" "$work/vexor.seen"; }

# A new control file from the model.
menu 3 n
wait_for "Import QUORVEL Model" 50 || fail "the CAD model dialog did not come"
type_name room.mod
tmx send-keys -t mv Enter
wait_for "vexor stand-in ran" 50 || fail "the converter did not run"
wait_for "Press any key" 50 || fail "the converter's run did not pause"
tmx send-keys -t mv Space
wait_for "RADIANCE/ORBALIX - $work/room.rif" 50 || fail "the converted control file was not opened"
wait_for "$work/room.rad" 50 || fail "the converted scene was not shown"
[ "$(line 1)" = "target= 0" ] || fail "vexor.cfg line 1: $(line 1)"
[ "$(line 4)" = "mod= $work/room.mod" ] || fail "vexor.cfg line 4: $(line 4)"
[ "$(line 5)" = "tex= $root/data/default.tex" ] || fail "vexor.cfg line 5: $(line 5)"
[ "$(line 6)" = "rad= $work/room.rad" ] || fail "vexor.cfg line 6: $(line 6)"
[ "$(line 7)" = "create_rif= 1" ] || fail "vexor.cfg line 7: $(line 7)"
[ "$(line 8)" = "rif= $work/room.rad" ] || fail "vexor.cfg line 8: $(line 8)"
[ "$(wc -l < "$work/vexor.seen")" = 8 ] || fail "vexor.cfg has $(wc -l < "$work/vexor.seen") lines"

# The drawing into the open file: its materials, then its scene.
menu 3 3
wait_for "Import 3D-DXF Model" 50 || fail "the DXF model dialog did not come"
type_name plan.dxf
tmx send-keys -t mv Enter
wait_for "Do you want to transform the selected file?" 50 || fail "the transform was not offered"
tmx send-keys -t mv n
wait_for "$work/plan.rad" 50 || fail "the drawing's scene was not added"
wait_for "$work/plan.mat" 50 || fail "the drawing's materials were not added"
mapfile -t args < "$work/pravik.args"
expected=(-i "$work/plan.dxf" -o "$work/plan.rad" -l "$work/plan.mat" -r 32)
[ "${args[*]}" = "${expected[*]}" ] || fail "pravik got: ${args[*]}"

# The model again, into the open file: no control file this time.
rm -f "$work/vexor.seen"
menu 3 t
wait_for "Import QUORVEL Model" 50 || fail "the CAD model dialog did not come again"
type_name room.mod
tmx send-keys -t mv Enter
wait_for "Press any key" 50 || fail "the second converter run did not pause"
tmx send-keys -t mv Space
wait_for "Do you want to transform the selected file?" 50 || fail "the transform was not offered"
tmx send-keys -t mv c
wait_gone "Do you want to transform the selected file?" 50 || fail "the question stayed"
[ "$(line 7)" = "create_rif= 0" ] || fail "vexor.cfg line 7 in add mode: $(line 7)"
[ "$(wc -l < "$work/vexor.seen")" = 7 ] || fail "vexor.cfg in add mode has a rif= line"

# Saved, the control file holds the imported scenes in their order.
menu 0 s
for ((i = 0; i < 50; i++)); do
    grep -qF "scene= $work/plan.rad" "$work/room.rif" && break
    sleep 0.1
done
mapfile -t scenes < <(tr -d '\r' < "$work/room.rif" | sed -n 's/^scene= //p')
expected=("$work/room.rad" "$work/plan.mat" "$work/plan.rad")
[ "${scenes[*]}" = "${expected[*]}" ] || fail "the saved scenes: ${scenes[*]}"

# A change after the save is asked for when the shell is left; No drops it.
menu 1 d
wait_gone "$work/plan.rad" 50 || fail "the last scene was not deleted"
menu 0 r
wait_for "Do you want to save it?" 50 || fail "leaving the shell did not ask to save"
tmx send-keys -t mv n
wait_gone "Start Orbalix" 50 || fail "Return did not leave the shell"
grep -qF "scene= $work/plan.rad" "$work/room.rif" || fail "the dropped change was saved"
exit_with_yes "Alt+X did not ask to exit"
echo "PASS"
