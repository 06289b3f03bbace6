#!/usr/bin/env bash
# Runs every fuzz harness of a fuzz build (make fuzz) for a while, several at
# a time, and fails when any of them finds something.
#
#   tools/fuzz.sh BUILD_DIR SECONDS JOBS
#
# Harness H (listed in BUILD_DIR/fuzz/harnesses) runs in BUILD_DIR/fuzz/runs/H/:
# corpus/ keeps what it found (merged down to what adds coverage after each
# run, and fuzzed on in the next), seeds/ holds the
# files listed in H.seeds, H.log is its output, and a finding is written as
# crash-*, leak-*, timeout-* or oom-* there. A finding is reproduced with
#   BUILD_DIR/fuzz/H FILE
set -uo pipefail

build=${1:?build directory}
seconds=${2:?seconds per harness}
jobs=${3:-1}
fuzz=$(cd "$build/fuzz" && pwd)
list=$fuzz/harnesses
[ -s "$list" ] || { echo "fuzz: no harnesses in $list" >&2; exit 1; }

# One harness; its exit status goes to H/status.
run_one() {
    local h=$1 dir=$fuzz/runs/$1
    rm -rf "$dir/seeds" "$dir/status"
    mkdir -p "$dir/corpus" "$dir/seeds"
    while IFS= read -r seed; do
        [ -n "$seed" ] && [ -f "$seed" ] && cp "$seed" "$dir/seeds/"
    done <"$fuzz/$h.seeds"
    local dict=()
    [ -f "$fuzz/$h.dict" ] && dict=("-dict=$fuzz/$h.dict")
    local limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -close_fd_mask=3)
    (
        cd "$dir" &&
            "$fuzz/$h" -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 \
                -artifact_prefix="$dir/" "${dict[@]}" corpus seeds
    ) >"$dir/$h.log" 2>&1
    local status=$?
    if [ "$status" = 0 ]; then
        rm -rf "$dir/merged" && mkdir "$dir/merged" &&
            (cd "$dir" && "$fuzz/$h" -merge=1 "${limits[@]}" merged corpus) >>"$dir/$h.log" 2>&1 &&
            rm -rf "$dir/corpus" && mv "$dir/merged" "$dir/corpus"
    fi
    echo "$status" >"$dir/status"
}

# The harnesses write their inputs to files: into memory where there is some.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

harnesses=()
while IFS= read -r h; do [ -n "$h" ] && harnesses+=("$h"); done <"$list"
echo "fuzz: ${#harnesses[@]} harnesses, ${seconds} s each, ${jobs} at a time"

running=0
for h in "${harnesses[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
    run_one "$h" &
    running=$((running + 1))
done
wait

failed=0
for h in "${harnesses[@]}"; do
    dir=$fuzz/runs/$h
    status=$(cat "$dir/status" 2>/dev/null || echo "?")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/$h.log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$dir/$h.log" | tail -1)
    corpus=$(find "$dir/corpus" -type f | wc -l)
    if [ "$status" = 0 ]; then
        printf 'fuzz: %-40s ok      %s, %s runs, corpus %s\n' "$h" "${cov:-cov: ?}" "${runs:-?}" "$corpus"
    else
        failed=1
        printf 'fuzz: %-40s FAILED  (status %s)\n' "$h" "$status"
        grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|artifact_prefix|Test unit written)' \
            "$dir/$h.log" | head -20 | sed 's/^/    /'
        echo "    log: $dir/$h.log"
    fi
done
exit $failed
