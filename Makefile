# Wrapper around CMake: `make run` starts the suite, `make test` runs every test.
MAKEFLAGS += --no-print-directory
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# More options for CMake's configuration (CI: -DVESK_WERROR=ON).
CMAKE_OPTIONS ?=
PREFIX ?= $(HOME)/.local

.PHONY: all deps build quiet-build test run demo bench fuzz format format-check clean install uninstall deb

all: build

deps:
	@tools/install-deps.sh

# Configures once, then builds with CMake's progress lines; an up-to-date
# tree prints nothing (tools/build-tree.sh).
build: deps
	@CMAKE_OPTIONS="$(CMAKE_OPTIONS)" tools/build-tree.sh $(BUILD) $(JOBS)

test: build
	@echo "Running the tests in $(BUILD)/"
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# For `make run`: no build at all when no source is newer than the last
# build made here (the suite starts at once, silently); otherwise the build
# with its progress, as `make build`.
quiet-build: deps
	@stamp=$(BUILD)/.built; \
	if [ -f "$$stamp" ] && [ -z "$$(find . \( -path './build*' -o -path ./.git \) -prune -o \
	      -type f -newer "$$stamp" -print -quit)" ]; then exit 0; fi; \
	CMAKE_OPTIONS="$(CMAKE_OPTIONS)" tools/build-tree.sh $(BUILD) $(JOBS) && touch "$$stamp"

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

# Fails, naming the files, when a tracked source is not as clang-format writes it.
format-check:
	@clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.hpp')

install: build
	@echo "Installing in $(PREFIX)"
	@cmake --install $(BUILD) --prefix "$(PREFIX)" >/dev/null
	@echo "Installed in $(PREFIX): the command $(PREFIX)/bin/vesk, the programs in $(PREFIX)/lib/vesk"

# The Debian package build-deb/vesk_<version>_<arch>.deb (debhelper, debian/).
deb:
	@tools/build-deb.sh build-deb $(JOBS)

uninstall:
	@if [ ! -f $(BUILD)/install_manifest.txt ]; then echo "Nothing installed from $(BUILD)." >&2; exit 1; fi
	@tr '\n' '\0' < $(BUILD)/install_manifest.txt | xargs -0 rm -f --
	@for d in lib/vesk/bin lib/vesk/delivered lib/vesk share/doc/vesk; do rmdir "$(PREFIX)/$$d" 2>/dev/null || true; done
	@rm -f $(BUILD)/install_manifest.txt
	@echo "Removed the suite from $(PREFIX)"

clean:
	@rm -rf $(BUILD) build-deb
