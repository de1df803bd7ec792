BUILD ?= build/main
SANITIZE_BUILD ?= build/sanitize
FUZZ_BUILD ?= build/fuzz
FUZZ_SECONDS ?= 120
JOBS ?= $(shell nproc)

.PHONY: all deps build test sanitize fuzz run install bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its
# own; any sanitizer report (leaks included) ends its program, so the test fails.
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALITH_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The fuzz targets of tests/fuzz (libFuzzer), built with clang in a folder of their own, the
# libraries instrumented for coverage under AddressSanitizer and UndefinedBehaviorSanitizer; then
# each target runs FUZZ_SECONDS, two at a time. No part of `make test`. clang warns of other things
# than the compiler the build is kept clean with, so here warnings stay warnings.
fuzz: deps
	@tests/fuzz/install-clang
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCORVALITH_WERROR=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	tests/fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Lays down the data folder on first run (never over an existing one), then starts the program.
run: build
	@$(BUILD)/src/app/corvalith-setup --if-missing
	$(BUILD)/src/app/corvalith

# Installs for one user, no root needed: the programs, the help document, the desktop entry and
# the icons under PREFIX, then the data folder (or, for an older one, the documents it lacks).
PREFIX ?= $(HOME)/.local
install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)" --strip
	"$(PREFIX)/bin/corvalith-setup" --if-missing

# Every benchmark runs; then the target fails if any of them did.
bench: build
	@failed=; for b in $(BUILD)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; "$$b" || failed="$$failed $${b##*/}"; \
	done; \
	if [ -n "$$failed" ]; then echo "benchmarks that failed:$$failed" >&2; exit 1; fi

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
