# Thin wrapper over CMake; the README's two commands live here.
JOBS ?= $(shell nproc)
# pipefail: a failing ctest still fails the step when its output is also saved with tee.
SHELL := /bin/bash
.SHELLFLAGS := -o pipefail -c
BUILD := build
ASAN_BUILD := build-asan
WEB_BUILD := build-web
WEB_TESTS := build-web-tests
WEB_PORT ?= 8080
CMAKE_FLAGS := -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DHUNCH_SKIP_FOLDERS=

.PHONY: deps build play test test-release test-asan bench format clean web play-web test-web fuzz soak sheets

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)
	@ln -sf $(BUILD)/compile_commands.json compile_commands.json

play: build
	$(BUILD)/bin/hunch

test-release: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) | tee $(BUILD)/ctest-summary.txt

test-asan: deps
	@cmake --preset asan $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS) -LE nosan | tee $(ASAN_BUILD)/ctest-summary.txt

# The browser version (build-web/): libraries built once into a cache, then only the game.
web:
	@scripts/build-web $(WEB_BUILD)

play-web: web
	@scripts/serve-web $(WEB_BUILD) $(WEB_PORT)

# Browser tests (CTest label "web"): SKIPPED, not passed, where the web toolchain is missing.
test-web:
	@status=0; scripts/build-web $(WEB_BUILD) || status=$$?; \
	  if [ $$status -ne 0 ] && [ $$status -ne 3 ]; then exit $$status; fi
	@cd tests/web && { cmp -s package-lock.json node_modules/.hunch-lock || \
	  { npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.hunch-lock; }; } || \
	  echo "test-web: cannot install playwright-core: the browser tests will be skipped"
	@cmake -S tests/web -B $(WEB_TESTS) >/dev/null
	ctest --test-dir $(WEB_TESTS) --output-on-failure -L web | tee $(WEB_TESTS)/ctest-summary.txt

# Every test twice: the Release build, then under AddressSanitizer and UBSan; then the
# browser tests against the web build.
test: test-release test-asan test-web
	@scripts/test-summary $(BUILD)/ctest-summary.txt $(ASAN_BUILD)/ctest-summary.txt $(WEB_TESTS)/ctest-summary.txt

# Each figure with its goal beside it: the benchmark binary, then memory and level loads over
# every main level played in one run (Next tapped at once, then as a player meets it, each screen
# lasting its real seconds), then the peak of boot, 5 levels, the menu and a chapter level; last
# Lighthouse's scores of the web build where it is built (make web, and npm ci in tests/web).
bench: build
	$(BUILD)/bin/hunch_bench
	bench/level_memory.py --hunch $(BUILD)/bin/hunch
	bench/level_memory.py --hunch $(BUILD)/bin/hunch --paced
	bench/level_memory.py --hunch $(BUILD)/bin/hunch --journey --paced
	bench/level_memory.py --hunch $(BUILD)/bin/hunch --full --paced
	bench/level_memory.py --hunch $(BUILD)/bin/hunch --full --paced --in-frames
	bench/mode_frames.py --hunch $(BUILD)/bin/hunch
	bench/window_frames.py --hunch $(BUILD)/bin/hunch
	bench/first_frame.py --hunch $(BUILD)/bin/hunch
	bench/win_burst.py --hunch $(BUILD)/bin/hunch
	@# Lighthouse on the web build (build-web/, served compressed); skipped without it.
	@node tests/web/lighthouse.mjs $(WEB_BUILD) $(WEB_TESTS)/out || [ $$? -eq 77 ]

# Long fuzz runs of every harness (FUZZ_SECONDS each, libFuzzer where clang has it), printing
# executions and crashes. `make test` runs the same harnesses briefly.
FUZZ_SECONDS ?= 300
fuzz: deps
	@scripts/run-fuzz $(FUZZ_SECONDS)

# Contact sheets of every level as it opens and after its win, per chapter and per 25 main levels,
# at 1080x1920 and 1080x2400, into build/sheets/. Debian's own python3 runs it: Pillow comes from
# its python3-pil package.
SHEETS_PYTHON ?= /usr/bin/python3
sheets: build
	$(SHEETS_PYTHON) tools/sheets/make_sheets.py --hunch $(BUILD)/bin/hunch --out $(BUILD)/sheets --jobs $(JOBS)

# An hour of play with memory sampled, the level bot beside it, and 1,000 kills (not part of
# `make test`).
SOAK_MINUTES ?= 60
SOAK_KILLS ?= 1000
soak: build
	python3 tests/kill/soak.py --hunch $(BUILD)/bin/hunch --minutes $(SOAK_MINUTES) --kills $(SOAK_KILLS) \
	  --work $(BUILD)/soak

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(WEB_TESTS)
