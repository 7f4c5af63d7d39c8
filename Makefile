# Entry points on a fresh machine: `make run`, `make test`, `make bench`, `make fuzz`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
FUZZ_SECONDS ?= 60
TSAN_DIR ?= build-tsan
TSAN_JOBS ?= 6

.PHONY: deps configure build run test bench fuzz tsan clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen TZ=Asia/Shanghai ctest --output-on-failure -j$(JOBS)

bench: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target bench

# Each fuzz target for FUZZ_SECONDS, all at once, in build-fuzz (clang).
fuzz:
	@bash scripts/install-deps.sh --fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh build-fuzz

# The thread tests in a ThreadSanitizer build (TSAN_DIR); any report fails its test.
# Not part of `test` (README, "Sanitizer checks", gives its time).
tsan: deps
	@cmake -S . -B $(TSAN_DIR) -DTARN_TSAN=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(TSAN_DIR) -j$(TSAN_JOBS)
	cd $(TSAN_DIR) && ctest -L threads --output-on-failure -j$(TSAN_JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
