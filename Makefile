# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test.
# make bench: build, then time the simulation (docs/benchmarks.md).
# make install [PREFIX=/usr/local] [DESTDIR=]: build, then install the game
#   (README.md says where things go); make uninstall removes it again.
# make deb: build the Debian package into build/deb/ and run lintian on it.
BUILD_DIR ?= build
JOBS ?= 2
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all deps build run test bench install uninstall deb clean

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

clean:
	rm -rf $(BUILD_DIR)
