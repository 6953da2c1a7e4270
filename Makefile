# SPDX-License-Identifier: GPL-3.0-or-later
# Entry points for a fresh Debian 12 machine. Each installs what is missing
# first (scripts/install-packages.sh), then builds in its own folder.
#   make test             build and run every test
#   make run              build and start the application
#   make test-sanitizers  the same tests built with ASan and UBSan
#   make fuzz             a bounded libFuzzer run of the document reader, then
#                         one of the history reader (FUZZ_SECONDS each)
#   make deb              the .deb package, in $(BUILD)
#   make soak             a long random run of user commands in the main window
#                         (SOAK_STEPS, SOAK_SEED; the seed is printed to replay it)
#   make bench            the benchmarks against their baselines, as one table
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOAK_STEPS ?= 100000
SOAK_SEED ?= $(shell date +%s)

.PHONY: all deps configure build test run test-sanitizers fuzz deb bench soak clean

all: build

deps:
	bash scripts/install-packages.sh

configure: deps
	cmake -S . -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/app/tarvonix

soak: configure
	cmake --build $(BUILD) -j $(JOBS) --target soak_tests
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen TARVONIX_SOAK_PASI=$(SOAK_STEPS) TARVONIX_SOAK_SAMANTA=$(SOAK_SEED) \
	  $(CURDIR)/tests/desktop/sesiune-izolata.sh tests/fiabilitate/soak_tests

deb: build
	cd $(BUILD) && cpack -G DEB

test-sanitizers: deps
	cmake -S . -B build-sanitizers -DCMAKE_BUILD_TYPE=Debug -DTARVONIX_SANITIZE=ON
	cmake --build build-sanitizers -j $(JOBS)
	cd build-sanitizers && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The figures are ratios to baselines measured in the same run
# (docs/performance.md).
BENCH_TARGETS = bench_model bench_fisiere bench_vederi pornire_tarvonix pornire_qt document_plin masoara tarvonix-cli
bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(BENCH_TARGETS)
	bash bench/ruleaza.sh $(BUILD)

# Each fuzzer works on a copy of its seed corpus so that the tree stays clean.
# A failing input lands in build-fuzz/artifacts/; keep it in fuzz/regressions/
# (documents) or fuzz/regressions-istoric/ (histories).
FUZZ_OPTIONS = -seed=1 -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/
fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DTARVONIX_BUILD_FUZZ=ON -DTARVONIX_BUILD_TESTS=OFF -DTARVONIX_BUILD_APP=OFF
	cmake --build build-fuzz -j $(JOBS) --target citeste_document_fuzz citeste_istoric_fuzz
	rm -rf build-fuzz/corpus build-fuzz/corpus-istoric && mkdir -p build-fuzz/corpus build-fuzz/corpus-istoric build-fuzz/artifacts
	cp fuzz/corpus/* build-fuzz/corpus/
	cp fuzz/corpus-istoric/* build-fuzz/corpus-istoric/
	build-fuzz/fuzz/citeste_document_fuzz $(FUZZ_OPTIONS) -max_len=2048 build-fuzz/corpus fuzz/regressions
	build-fuzz/fuzz/citeste_istoric_fuzz $(FUZZ_OPTIONS) -max_len=4096 -timeout=10 \
	  -dict=fuzz/istoric.dict build-fuzz/corpus-istoric fuzz/regressions-istoric

clean:
	rm -rf $(BUILD) build-sanitizers build-fuzz
