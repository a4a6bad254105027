# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The project's entry points; see README.md.
.PHONY: all deps build run test package-check bench measure-clock hear-exercise fuzz dist \
	package package-in-chroot reprotest autopkgtest piuparts package-cross cross-check pictures icons \
	screenshot web serve-web test-web bench-web host-snapshot clean

# The project's own builds treat warnings as errors; a distribution building
# with plain cmake does not. They also build the tests and the tool that
# draws the pictures, and check start-up, the clock and memory against their
# floors (the perf tests, which a sanitizer build leaves out), except for
# `make run`, which sets DEVELOPER_PARTS off.
DEVELOPER_PARTS := ON
CMAKE_FLAGS = -G Ninja -DBRELUNE_WERROR=ON -DBUILD_TESTING=$(DEVELOPER_PARTS) \
	-DBRELUNE_PICTURE_TOOL=$(DEVELOPER_PARTS) -DBRELUNE_PERF_TESTS=$(DEVELOPER_PARTS)
BUILD := build
SANITIZE_BUILD := build-sanitize
RELEASE_BUILD := build-release
FUZZ_BUILD := build-fuzz
PACKAGE_BUILD := build-package
PACKAGE_CHECK_BUILD := build-package-check
# The release, as project() in CMakeLists.txt writes it.
VERSION := $(shell sed -n 's/^project(BreluneCP VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
DIST := brelune-cp-$(VERSION).tar.xz
# The Debian package's version, without its epoch as in file names (3.0-1);
# read when a packaging target runs, once dpkg-dev is installed.
DEBIAN_VERSION = $(shell dpkg-parsechangelog -SVersion | sed 's/^[0-9]*://')
# Options of dpkg-buildpackage for `make package`, such as -b or -Pnocheck.
PACKAGE_FLAGS ?=
# The Debian releases `make package-in-chroot` builds on.
CHROOT_RELEASES ?= bookworm trixie sid
# The release `make package` builds for: this machine's.
HOST_RELEASE := $(shell . /etc/os-release && echo $$VERSION_CODENAME)
# The Debian releases `make piuparts` checks the package on.
PIUPARTS_RELEASES ?= trixie sid
# The architecture `make package-cross` builds for, any that Debian 13 knows;
# with CROSS_TESTS=1 every test runs too, under emulation, and with
# CROSS_TESTS=core the core's tests alone.
ARCH ?= arm64
CROSS_TESTS ?=
CROSS_BUILD := build-package-cross
# The architectures `make cross-check` builds for and tests under emulation:
# the Raspberry Pi's, a 32-bit one and a big-endian one.
CROSS_CHECK_ARCHES ?= arm64 armhf s390x
# The targets `make host-snapshot` checks.
SNAPSHOT_TARGETS ?= build test
# How long `make fuzz` runs each target, in seconds.
FUZZ_SECONDS ?= 60

all: build

# The packages of scripts/install-deps: all of them, or for `make run` only
# those that building and running the program need.
DEPS := all
deps:
	scripts/install-deps $(DEPS)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

# The program alone, without the tests and the picture tool, and so without
# what they need; `make test` builds them in the same folder. The program
# loads its pictures from its working directory.
run: DEPS := run
run: DEVELOPER_PARTS := OFF
run: build
	cd pictures && ../$(BUILD)/window/brelune

# Every test, once in the normal build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer, headless. SANITIZE=no leaves the second out,
# and says so: CI runs the sanitizer build on one release only.
SANITIZE := yes
test: build
ifeq ($(SANITIZE),yes)
	cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DBRELUNE_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD)
endif
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
ifeq ($(SANITIZE),yes)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
else
	@echo "make test: the sanitizer build and its tests are left out here (SANITIZE=$(SANITIZE))"
endif
	$(MAKE) --no-print-directory package-check

# A packager's build: the packages made afresh in a scratch folder, without
# the tests, by a build that cannot see GoogleTest, Google Benchmark or Qt
# Test, then checked by lintian, for hardening and for installing here.
package-check: deps
	scripts/without-test-libraries $(MAKE) --no-print-directory package \
		PACKAGE_BUILD=$(PACKAGE_CHECK_BUILD) PACKAGE_FLAGS=-Pnocheck DEB_BUILD_OPTIONS=nocheck
	scripts/check-package $(PACKAGE_CHECK_BUILD)

bench: deps
	cmake -S . -B $(RELEASE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DBRELUNE_BENCHMARKS=ON
	cmake --build $(RELEASE_BUILD) --target benchmarks
	scripts/bench $(RELEASE_BUILD)

# What the clock costs a waiting machine, beside a bare window showing the time,
# a 10 ms clock and no timer, under X11, with a screen reader's bus, and Wayland.
measure-clock: deps
	cmake -S . -B $(RELEASE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DBRELUNE_BENCHMARKS=ON
	cmake --build $(RELEASE_BUILD) --target benchmarks
	scripts/bench $(RELEASE_BUILD) clock

# One exercise played by keyboard under the Orca screen reader in French, with
# a voice that takes as long as espeak-ng's: what is said after each key, when,
# and whether it was cut off.
hear-exercise: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target brelune
	scripts/hear-exercise $(BUILD)/window/brelune

# The program as a web page, a folder of static files in build-web/page, with
# Qt for WebAssembly built from Debian 13's qt6-base source with Debian 13's
# emscripten (once; scripts/build-qt-web keeps it). On Debian 13 it builds
# here; elsewhere in a Debian 13 system of its own (scripts/in-debian) that
# shares this folder, and so builds the working tree as it stands.
WEB_BUILD := build-web
ON_DEBIAN_13 = $(if $(filter trixie,$(shell . /etc/os-release && echo $$VERSION_CODENAME)),,\
	scripts/in-debian --share . trixie sh -c 'cd /srv/share && exec "$$@"' on-debian-13)
web:
	$(ON_DEBIAN_13) scripts/build-web $(WEB_BUILD)

# Serves the page that `make web` built at http://127.0.0.1:8000/ for trying.
serve-web:
	scripts/serve-web $(WEB_BUILD)/page 8000

# Builds the page, with the floor program beside it (plain Qt, on which the
# test checks the behaviour of Qt's that the page mends), then plays it in
# three engines, Debian's Chromium and Firefox ESR headless and WebKitGTK's
# MiniBrowser on a virtual X server large enough for a classroom board's
# view (tests/web/page_test.py). bench-web builds the same.
test-web:
	$(ON_DEBIAN_13) sh -c 'scripts/build-web $(WEB_BUILD)-bench -DBRELUNE_BENCHMARKS=ON && \
		scripts/with-xvfb -screen 0 1920x1200x24 -- \
		tests/web/page_test.py --engine chromium,firefox,webkit $(WEB_BUILD)-bench/page'

# The page's figures beside the smallest Qt widget program built with the
# same Qt for the web, in Chromium, interleaved: bytes over the wire, time to
# the first frame, memory and the renderer's CPU over a minute of an exercise.
bench-web:
	$(ON_DEBIAN_13) sh -c 'scripts/build-web $(WEB_BUILD)-bench -DBRELUNE_BENCHMARKS=ON && \
		bench/web/figures.py $(WEB_BUILD)-bench/page'

# The release tarball, from the committed tree alone (HEAD), with the
# commit's time on every file. The packaging is a distribution's, not the
# release's: debian/ is left out.
dist:
	git archive --format=tar --prefix=brelune-cp-$(VERSION)/ HEAD -- . ':(exclude)debian' | \
		xz -9 -T1 >$(DIST)
	@echo $(DIST)

# The Debian source and binary packages, built as a distribution builds
# them: a 3.0 (quilt) source package of the release tarball, as the original
# tarball, and the committed debian/ beside it, then dpkg-buildpackage, in
# build-package/; the tests run unless DEB_BUILD_OPTIONS has nocheck.
package: deps dist
	rm -rf $(PACKAGE_BUILD)
	mkdir -p $(PACKAGE_BUILD)
	cp $(DIST) $(PACKAGE_BUILD)/brelune-cp_$(VERSION).orig.tar.xz
	tar -C $(PACKAGE_BUILD) -xf $(DIST)
	git archive --format=tar HEAD debian | tar -C $(PACKAGE_BUILD)/brelune-cp-$(VERSION) -xf -
	cd $(PACKAGE_BUILD)/brelune-cp-$(VERSION) && \
		DEB_BUILD_OPTIONS="$(DEB_BUILD_OPTIONS)" dpkg-buildpackage -us -uc $(PACKAGE_FLAGS)
	@ls $(PACKAGE_BUILD)/*.changes

# The source package of the committed tree (in build-package-cross/), built
# for ARCH by sbuild in a fresh, plain system of Debian 13 with Debian's
# cross tools (scripts/sbuild-package --host, run by Debian 13's sbuild in a
# throwaway Debian 13 system): the packages, the log and a summary land in
# build-package-cross/cross-ARCH/.
package-cross: deps dist
	rm -rf $(CROSS_BUILD)
	mkdir -p $(CROSS_BUILD)
	cp $(DIST) $(CROSS_BUILD)/brelune-cp_$(VERSION).orig.tar.xz
	tar -C $(CROSS_BUILD) -xf $(DIST)
	git archive --format=tar HEAD debian | tar -C $(CROSS_BUILD)/brelune-cp-$(VERSION) -xf -
	cd $(CROSS_BUILD) && dpkg-source -b brelune-cp-$(VERSION) >/dev/null
	scripts/in-debian --fresh --share $(CROSS_BUILD) trixie scripts/sbuild-package --host=$(ARCH) \
		$(if $(filter core,$(CROSS_TESTS)),--test=core,$(if $(CROSS_TESTS),--test)) \
		trixie /srv/share/brelune-cp_$(DEBIAN_VERSION).dsc

# Before a release: the package cross-built for each of CROSS_CHECK_ARCHES with
# every test run under emulation, one architecture after the other, then
# the arm64 package's own test run by autopkgtest in an arm64 Debian 13
# system under QEMU (scripts/autopkgtest-package --arch).
cross-check:
	for arch in $(CROSS_CHECK_ARCHES); do \
		$(MAKE) --no-print-directory package-cross ARCH=$$arch CROSS_TESTS=1 || exit 1; \
		mkdir -p build-cross-check && cp -r $(CROSS_BUILD)/cross-$$arch build-cross-check/ && \
		cp $(CROSS_BUILD)/*.dsc $(CROSS_BUILD)/*.tar.* build-cross-check/; \
	done
	scripts/in-debian --fresh --share build-cross-check trixie scripts/autopkgtest-package --arch=arm64 trixie \
		/srv/share/cross-arm64/brelune-cp_$(DEBIAN_VERSION)_arm64.deb /srv/share/brelune-cp_$(DEBIAN_VERSION).dsc

# What follows checks the packages that `make package` built last. Debian's
# tools run in a throwaway Debian 13 system (scripts/in-debian --fresh) and
# make the systems they build and test in with mmdebstrap.

# The source package built by sbuild in a fresh, plain system of each of
# CHROOT_RELEASES, as a user and without network, tests included
# (scripts/sbuild-package); then that release's lintian on the result, in
# a fresh system of the release, in build-package/RELEASE/.
package-in-chroot:
	for release in $(CHROOT_RELEASES); do \
		scripts/in-debian --fresh --share $(PACKAGE_BUILD) trixie \
			scripts/sbuild-package $$release /srv/share/brelune-cp_$(DEBIAN_VERSION).dsc && \
		scripts/in-debian --fresh --share $(PACKAGE_BUILD)/$$release $$release sh -c \
			'export DEBIAN_FRONTEND=noninteractive && apt-get update -qq && \
			apt-get install -y -qq --no-install-recommends lintian >/dev/null && \
			echo "== lintian --pedantic on $$0" && scripts/lintian-pedantic /srv/share/*.changes' $$release || \
			exit 1; \
	done

# Two builds of the source package, varied as reprotest varies them, compared.
reprotest:
	scripts/reprotest $(PACKAGE_BUILD)/brelune-cp_$(DEBIAN_VERSION).dsc

# The package's own test (debian/tests) against the package built here, by
# autopkgtest in a fresh, plain system of this machine's release.
autopkgtest:
	scripts/in-debian --fresh --share $(PACKAGE_BUILD) trixie scripts/autopkgtest-package $(HOST_RELEASE) \
		$(addprefix /srv/share/,$(notdir $(wildcard $(PACKAGE_BUILD)/brelune-cp_$(DEBIAN_VERSION)_*.changes)))

# piuparts on the packages that `make package-in-chroot` built for each of
# PIUPARTS_RELEASES: each installs and purges cleanly on its release, and
# upgrades from the previous build, which the last passing run kept in
# build-piuparts/previous/RELEASE.
piuparts:
	scripts/piuparts $(PACKAGE_BUILD) build-piuparts/previous $(PIUPARTS_RELEASES)

# Each fuzz target for FUZZ_SECONDS, from the committed seed inputs; what a
# run learns stays in build-fuzz/corpus.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DBRELUNE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target leading_number_fuzz settings_fuzz picture_file_fuzz
	for target in leading_number_fuzz settings_fuzz picture_file_fuzz; do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$target $(FUZZ_BUILD)/crashes && \
		$(FUZZ_BUILD)/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
			-artifact_prefix=$(FUZZ_BUILD)/crashes/ \
			$(FUZZ_BUILD)/corpus/$$target fuzz/seeds/$$target || exit 1; \
	done

# Redraws the picture files of pictures/ with the project's drawing tool.
pictures: build
	$(BUILD)/tools/make_pictures pictures

# Remakes the theme's icons of data/icons/ from the window icon's pictures.
icons: build
	for size in 16 22 24 32 48 64 128 256; do \
		$(BUILD)/tools/export_icon $$size data/icons/icon-$$size.png \
			window/pictures/brelune_16.xpm window/pictures/brelune_32.xpm || exit 1; \
	done
	$(BUILD)/tools/export_icon scalable data/icons/icon.svg \
		window/pictures/brelune_16.xpm window/pictures/brelune_32.xpm

# The README's picture of the window right after start-up, and the same at
# the scale factors of a dense screen.
screenshot: build
	QT_SCALE_FACTOR=1 scripts/screenshot $(BUILD)/window/brelune docs/screenshot.png
	QT_SCALE_FACTOR=1.5 scripts/screenshot $(BUILD)/window/brelune docs/screenshot-1.5.png
	QT_SCALE_FACTOR=2 scripts/screenshot $(BUILD)/window/brelune docs/screenshot-2.png

# SNAPSHOT_TARGETS run between two snapshots of this system; any change they
# made to it (mounts, apt, packages, binfmt_misc, users, processes) fails.
host-snapshot:
	scripts/host-snapshot $(SNAPSHOT_TARGETS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) $(PACKAGE_CHECK_BUILD) $(DIST) build-piuparts \
		$(CROSS_BUILD) build-cross-check $(WEB_BUILD) $(WEB_BUILD)-bench
