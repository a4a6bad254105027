# The project's entry points; see README.md.
.PHONY: all deps build run test bench pictures screenshot clean

CMAKE_FLAGS := -G Ninja
BUILD := build
SANITIZE_BUILD := build-sanitize
RELEASE_BUILD := build-release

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

bench: deps
	cmake -S . -B $(RELEASE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_BUILD) --target draw_question_bench
	$(RELEASE_BUILD)/bench/draw_question_bench --benchmark_repetitions=10 \
		--benchmark_report_aggregates_only=true

# Redraws the picture files of pictures/ with the project's drawing tool.
pictures: build
	$(BUILD)/tools/make_pictures pictures

# The README's picture of the window right after start-up.
screenshot: build
	scripts/screenshot $(BUILD)/window/brelune docs/screenshot.png

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(RELEASE_BUILD)
