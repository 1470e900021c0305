# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test.
# make bench: build, then time the simulation (docs/benchmarks.md).
# make install [PREFIX=/usr/local] [DESTDIR=]: build, then install the game
#   (README.md says where things go); make uninstall removes it again.
# make deb: build the Debian package into build/deb/ and run lintian on it.
# make test-sanitize: build everything in build-sanitize/ under AddressSanitizer
#   and UndefinedBehaviorSanitizer (leak detection on) and run every test.
# make fuzz: build the fuzz targets with clang in build-fuzz/ and run each for
#   FUZZ_SECONDS (scripts/run-fuzzers.sh).
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= 2
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all deps build run test test-sanitize bench install uninstall deb fuzz clean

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

# Suppressions (tests/sanitize/) cover findings in system libraries only.
# clang with line tables only builds the instrumented tree in about half the
# time gcc with full debug information takes, which keeps CI short.
test-sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Sanitize -DCOOPLA_BUILD_BENCHMARKS=OFF \
	  "-DCMAKE_C_FLAGS_SANITIZE=$(SANITIZE_FLAGS)" "-DCMAKE_CXX_FLAGS_SANITIZE=$(SANITIZE_FLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS_SANITIZE=-fsanitize=address,undefined" \
	  "-DCMAKE_SHARED_LINKER_FLAGS_SANITIZE=-fsanitize=address,undefined"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	scripts/run-tests.sh $(SANITIZE_DIR) --sanitize

bench: build
	$(BUILD_DIR)/benchmarks/coopla_benchmarks

# The list of what was installed (with DESTDIR) is what uninstall removes.
install: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR)
	sed 's|^|$(DESTDIR)|' $(BUILD_DIR)/install_manifest.txt > $(BUILD_DIR)/installed-files.txt

uninstall:
	scripts/uninstall.sh $(BUILD_DIR)/installed-files.txt

deb: deps
	scripts/build-deb.sh $(BUILD_DIR)/deb

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOPLA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz-targets
	scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR)
