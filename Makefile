# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The project's entry points; see README.md.
.PHONY: all deps build run test package-check bench measure-clock fuzz dist package \
	package-in-chroot reprotest autopkgtest pictures screenshot clean

# The project's own builds treat warnings as errors; a distribution building
# with plain cmake does not. They also build the tool that draws the pictures,
# and check start-up, the clock and memory against their floors (the perf
# tests, which a sanitizer build leaves out).
CMAKE_FLAGS := -G Ninja -DBRELUNE_WERROR=ON -DBRELUNE_PICTURE_TOOL=ON -DBRELUNE_PERF_TESTS=ON
BUILD := build
SANITIZE_BUILD := build-sanitize
RELEASE_BUILD := build-release
FUZZ_BUILD := build-fuzz
PACKAGE_BUILD := build-package
PACKAGE_CHECK_BUILD := build-package-check
# The release, as the latest entry of debian/changelog names it: 3.0 of 3.0-1.
VERSION := $(shell sed -n '1s/^brelune-cp .\([0-9.]*\)-.*/\1/p' debian/changelog)
DIST := brelune-cp-$(VERSION).tar.xz
# Options of dpkg-buildpackage for `make package`, such as -b or -Pnocheck.
PACKAGE_FLAGS ?=
# The Debian releases `make package-in-chroot` builds on.
CHROOT_RELEASES ?= bookworm trixie
# How long `make fuzz` runs each target, in seconds.
FUZZ_SECONDS ?= 60

all: build

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

# The program loads its pictures from its working directory.
run: build
	cd pictures && ../$(BUILD)/window/brelune

# Every test, once in the normal build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer, headless.
test: build
	cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DBRELUNE_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
	$(MAKE) --no-print-directory package-check

# A packager's build: the packages made afresh in a scratch folder, without
# the tests, by a build that cannot see GoogleTest, Google Benchmark or Qt
# Test, then checked by lintian, for hardening and for installing here.
package-check:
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

# The release tarball, from the committed tree alone (HEAD), with the
# commit's time on every file.
dist:
	git archive --format=tar --prefix=brelune-cp-$(VERSION)/ HEAD | xz -9 -T1 >$(DIST)
	@echo $(DIST)

# The Debian source and binary packages, built by dpkg-buildpackage from the
# release tarball in build-package/; the tests run unless DEB_BUILD_OPTIONS
# has nocheck.
package: deps dist
	rm -rf $(PACKAGE_BUILD)
	mkdir -p $(PACKAGE_BUILD)
	cp $(DIST) $(PACKAGE_BUILD)/brelune-cp_$(VERSION).orig.tar.xz
	tar -C $(PACKAGE_BUILD) -xf $(DIST)
	cd $(PACKAGE_BUILD)/brelune-cp-$(VERSION) && \
		DEB_BUILD_OPTIONS="$(DEB_BUILD_OPTIONS)" dpkg-buildpackage -us -uc $(PACKAGE_FLAGS)
	@ls $(PACKAGE_BUILD)/*.changes

# What follows checks the packages that `make package` built last.

# The source package built in a fresh, plain chroot of each of
# CHROOT_RELEASES, as a user and without network, tests included; then
# lintian on the result, in build-package/RELEASE/.
package-in-chroot:
	for release in $(CHROOT_RELEASES); do \
		scripts/in-debian --fresh --share $(PACKAGE_BUILD) $$release \
			scripts/build-source-package /srv/share/brelune-cp_$(VERSION)-1.dsc || exit 1; \
	done

# Two builds of the source package, varied as reprotest varies them, compared.
reprotest:
	scripts/reprotest $(PACKAGE_BUILD)/brelune-cp_$(VERSION)-1.dsc

# The package's own test (debian/tests) against the package built here.
autopkgtest:
	autopkgtest $(PACKAGE_BUILD)/brelune-cp_$(VERSION)-1_*.changes -- null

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

# The README's picture of the window right after start-up, and the same at
# the scale factors of a dense screen.
screenshot: build
	QT_SCALE_FACTOR=1 scripts/screenshot $(BUILD)/window/brelune docs/screenshot.png
	QT_SCALE_FACTOR=1.5 scripts/screenshot $(BUILD)/window/brelune docs/screenshot-1.5.png
	QT_SCALE_FACTOR=2 scripts/screenshot $(BUILD)/window/brelune docs/screenshot-2.png

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) $(PACKAGE_CHECK_BUILD) $(DIST)
