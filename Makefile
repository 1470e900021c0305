# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test.
# make bench: build, then time the simulation (docs/benchmarks.md).
BUILD_DIR ?= build
JOBS ?= 2

.PHONY: all deps build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/game/coopla

test: build
	scripts/run-tests.sh $(BUILD_DIR)

bench: build
	$(BUILD_DIR)/benchmarks/coopla_benchmarks

clean:
	rm -rf $(BUILD_DIR)
