# Quick start on a fresh Debian 12 machine:
#   make run    installs what is missing, builds and starts the chapter menu ZAVI0000
#   make test   installs what is missing, builds and runs every test, benchmark and fuzz corpus
#   make install [PREFIX=/usr/local] [DESTDIR=...]   installs the suite; make package: a .deb
SHELL := /bin/bash
PRESET ?= dev
BUILD := build/$(PRESET)
FUZZ_SECONDS ?= 10
PREFIX ?= /usr/local
DESTDIR ?=

PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev qt6-svg-dev \
            libqt6svg6-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-ipafont xvfb xauth ccache qt6-translations-l10n \
            desktop-file-utils man-db groff-base dpkg-dev

.PHONY: all deps configure build run test unit-tests check-install benchmarks fuzz-build fuzz \
        snapshots test-asan install package clean

all: build

deps:
	@scripts/install-deps $(PACKAGES)

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake --preset $(PRESET); fi

build: configure
	cmake --build --preset $(PRESET)

run: build
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "No display found: the chapter menu needs a screen."; \
	    echo "To run it on a virtual display, use:"; \
	    echo "    xvfb-run -a $(BUILD)/bin/ZAVI0000"; \
	    exit 1; \
	fi
	$(BUILD)/bin/ZAVI0000

unit-tests: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

check-install: build
	scripts/check-install $(BUILD)

benchmarks: build
	scripts/run-benchmarks $(BUILD)

fuzz-build: deps
	@if [ ! -f build/fuzz/build.ninja ]; then cmake --preset fuzz; fi
	cmake --build --preset fuzz

fuzz: fuzz-build
	scripts/fuzz build/fuzz $(FUZZ_SECONDS)

test: unit-tests check-install benchmarks fuzz

snapshots: build
	scripts/snapshots $(BUILD)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cmake --build $(BUILD) --target package
	@dpkg-deb --field $(BUILD)/packages/zavi_*.deb Package Version Depends
	@ls $(BUILD)/packages/*.deb

test-asan:
	LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 $(MAKE) unit-tests PRESET=asan

clean:
	rm -rf build
