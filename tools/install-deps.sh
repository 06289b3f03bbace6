#!/bin/sh
# Installs the Debian packages the build and the tests need, when missing.
# The fuzz build (make fuzz) needs clang and its runtime libraries, which hold
# libFuzzer (libclang-rt-dev pulls the ones of Debian's default clang).
set -e
need=""
for p in cmake make g++ libncurses-dev libgtest-dev libgmock-dev tmux clang libclang-rt-dev; do
    dpkg -s "$p" >/dev/null 2>&1 || need="$need $p"
done
[ -z "$need" ] && exit 0
echo "installing:$need"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $need
