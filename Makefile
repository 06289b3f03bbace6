# make        build into build/ and lay out the installation root build/root
# make run    build, then start mvshell on build/root
# make test   build and run every test
# make asan   build into build-asan with AddressSanitizer and UBSan and run every test
# make fuzz   build the fuzz harnesses into build-fuzz (clang, libFuzzer) and run each
#             for FUZZ_SECONDS, JOBS at a time

BUILD ?= build
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 20

.PHONY: all deps build run test asan fuzz bench clean

all: build

deps:
	@sh tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	MIRTOVA=$(CURDIR)/$(BUILD)/root $(BUILD)/root/bin/mvshell

test: build
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300

asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMV_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest -j $(JOBS) --output-on-failure --timeout 600 -LE no_sanitize

fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMV_FUZZ=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@tools/fuzz.sh build-fuzz $(FUZZ_SECONDS) $(JOBS)

bench: build
	$(BUILD)/calc/kelvo_bench
	$(BUILD)/converter/linking_bench
	$(BUILD)/energy/fenrud_bench

clean:
	rm -rf $(BUILD) build-asan build-fuzz
