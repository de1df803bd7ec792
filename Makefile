BUILD ?= build/main
JOBS ?= $(shell nproc)

.PHONY: all deps build test run bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Lays down the data folder on first run (never over an existing one), then starts the program.
run: build
	@$(BUILD)/src/app/corvalith-setup --if-missing
	$(BUILD)/src/app/corvalith

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
