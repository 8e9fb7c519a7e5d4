# Two commands: `make run` opens the window, `make test` builds and runs every test.
# Also: `make sanitize` (the tests under ASan, UBSan and LSan, part of `make test`), `make bench` and
# `make screenshot` (rewrites docs/screenshot.png from the real program under Xvfb).
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)

.PHONY: run test build deps clean sanitize bench screenshot

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DZORELIN_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/zorelin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) scripts/sanitize-tests $(ASAN_BUILD)
	scripts/fuzz-smoke 60

sanitize: deps
	JOBS=$(JOBS) scripts/sanitize-tests $(ASAN_BUILD)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DZORELIN_TESTS=OFF -DZORELIN_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target zorelin form_bench launch_bench bare-window
	scripts/bench $(BENCH_BUILD)

screenshot: build
	scripts/screenshot $(BUILD)/zorelin docs/screenshot.png

clean:
	rm -rf $(BUILD)
