# Wrapper around CMake: `make run` starts the suite, `make test` runs every test.
MAKEFLAGS += --no-print-directory
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build test run demo bench fuzz format clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@tools/run-suite.sh $(BUILD)

demo: build
	@tools/run-suite.sh $(BUILD) --demo

bench: build
	@for b in $$(find $(BUILD)/bench -type f -name 'bench_*' -perm -u+x | sort); do "$$b"; done

# Each fuzz target for FUZZ_SECONDS (60 by default), built with clang.
fuzz: deps
	@tools/run-fuzz.sh $(BUILD)-fuzz $(or $(FUZZ_SECONDS),60)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	@rm -rf $(BUILD)
