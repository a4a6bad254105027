# The project's entry points; see README.md.
.PHONY: all deps build run test package-check bench measure-clock fuzz package pictures screenshot clean

# The project's own builds treat warnings as errors; a distribution building
# with plain cmake does not.
CMAKE_FLAGS := -G Ninja -DBRELUNE_WERROR=ON
BUILD := build
SANITIZE_BUILD := build-sanitize
RELEASE_BUILD := build-release
FUZZ_BUILD := build-fuzz
PACKAGE_BUILD := build-package
PACKAGE_CHECK_BUILD := build-package-check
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

# A packager's build: the package made afresh in a scratch folder by a
# configure and build that cannot see GoogleTest, Google Benchmark or Qt Test,
# then checked by lintian and for its hardening.
package-check:
	rm -rf $(PACKAGE_CHECK_BUILD)
	scripts/without-test-libraries $(MAKE) --no-print-directory package PACKAGE_BUILD=$(PACKAGE_CHECK_BUILD)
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
	scripts/measure-clock $(RELEASE_BUILD)

# Debian's own compile and link flags, hardening included (stack protector,
# FORTIFY, read-only relocations bound at start-up), as dpkg-buildflags gives
# them. Passed as the flags of every build type, not of one configuration.
DEB_BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get

# A Debian package of the program, installed under /usr, in build-package/.
package: deps
	cmake -S . -B $(PACKAGE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
		-DCMAKE_CXX_FLAGS="$$($(DEB_BUILDFLAGS) CPPFLAGS) $$($(DEB_BUILDFLAGS) CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_BUILDFLAGS) LDFLAGS)"
	cmake --build $(PACKAGE_BUILD)
	cd $(PACKAGE_BUILD) && cpack
	@ls $(PACKAGE_BUILD)/*.deb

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
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) $(PACKAGE_CHECK_BUILD)
