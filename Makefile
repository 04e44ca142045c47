# Wrapper around CMake: `make run` starts the suite, `make test` runs every test.
MAKEFLAGS += --no-print-directory
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= $(HOME)/.local

.PHONY: all deps build quiet-build test run demo bench fuzz format clean install uninstall

all: build

deps:
	@tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# For `make run`: nothing but errors on the terminal, and no build at all
# when no source is newer than the last build made here.
quiet-build: deps
	@stamp=$(BUILD)/.built; \
	if [ -f "$$stamp" ] && [ -z "$$(find . \( -path './build*' -o -path ./.git \) -prune -o \
	      -type f -newer "$$stamp" -print -quit)" ]; then exit 0; fi; \
	log=$$(mktemp); \
	if { [ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release; } >"$$log" 2>&1 && \
	   cmake --build $(BUILD) -j $(JOBS) >"$$log" 2>&1; then \
	  rm -f "$$log"; touch "$$stamp"; \
	else cat "$$log" >&2; rm -f "$$log"; exit 1; fi

run: quiet-build
	@tools/run-suite.sh $(BUILD)

demo: build
	@tools/run-suite.sh $(BUILD) --demo

bench: build
	@for b in $$(find $(BUILD)/bench -type f -name 'bench_*' -perm -u+x | sort); do "$$b"; done

# Each fuzz target for FUZZ_SECONDS (600, ten minutes, by default), built
# with clang, as many at once as JOBS.
fuzz: deps
	@tools/run-fuzz.sh $(BUILD)-fuzz $(or $(FUZZ_SECONDS),600)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.hpp')

install: build
	@cmake --install $(BUILD) --prefix "$(PREFIX)" >/dev/null
	@echo "Installed in $(PREFIX): the command $(PREFIX)/bin/vesk, the programs in $(PREFIX)/lib/vesk"

uninstall:
	@if [ ! -f $(BUILD)/install_manifest.txt ]; then echo "Nothing installed from $(BUILD)." >&2; exit 1; fi
	@tr '\n' '\0' < $(BUILD)/install_manifest.txt | xargs -0 rm -f --
	@for d in lib/vesk/bin lib/vesk/delivered lib/vesk; do rmdir "$(PREFIX)/$$d" 2>/dev/null || true; done
	@rm -f $(BUILD)/install_manifest.txt
	@echo "Removed the suite from $(PREFIX)"

clean:
	@rm -rf $(BUILD)
