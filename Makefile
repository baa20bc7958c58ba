# Thin wrapper over CMake; the README's two commands live here.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
CMAKE_FLAGS := -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DHUNCH_SKIP_FOLDERS=

.PHONY: deps build play test test-release test-asan bench format clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)
	@ln -sf $(BUILD)/compile_commands.json compile_commands.json

play: build
	$(BUILD)/bin/hunch

test-release: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-asan: deps
	@cmake --preset asan $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS) -LE nosan

# Every test twice: the Release build, then under AddressSanitizer and UBSan.
test: test-release test-asan
	@echo "make test: all suites passed (Release and ASan+UBSan)"

bench: build
	$(BUILD)/bin/hunch_bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
