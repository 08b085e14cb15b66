# make run   set up, build and start the program
# make test  set up, build everything (with sanitizers, warnings as errors,
#            and once without Qt) and run every test; the benchmarks are
#            built, not run
# make bench build and run the benchmarks
# make update-golden  copy the output failed golden compares kept over
#            their goldens

JOBS ?= $(shell nproc)

.PHONY: setup build run test test-noqt bench update-golden clean

# The sanitized tests: offscreen, leaks reported (but the suppressed ones of
# the libraries), the first error ends the program.
SANITIZED = QT_QPA_PLATFORM=offscreen \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The test builds: Ninja when it is there (tools/setup.sh installs it), since
# it starts compiling a target's sources before the libraries under it are
# linked; a build folder keeps the generator it was made with. Each library
# and test program is compiled in batches of sources (KORVALDE_UNITY) and
# linked with lld where it is installed (KORVALDE_LLD).
test-generator = $(if $(wildcard $(1)/CMakeCache.txt),,$(if $(shell command -v ninja),-G Ninja))

# $(call run-tests,build folder[,environment]): runs its tests with TMPDIR at
# an empty folder inside it, and fails when they leave anything there.
define run-tests
	rm -rf $(1)/tmp && mkdir $(1)/tmp
	TMPDIR=$(CURDIR)/$(1)/tmp $(2) ctest --test-dir $(1) --output-on-failure -j $(JOBS)
	@if [ -n "$$(ls -A $(1)/tmp)" ]; then echo "the tests left this in $(1)/tmp:"; ls -A $(1)/tmp; exit 1; fi
endef

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	./build/qt/korvalde

test: setup
	cmake -S . -B build-test $(call test-generator,build-test) -DCMAKE_BUILD_TYPE=Debug -DKORVALDE_SANITIZE=ON -DKORVALDE_WERROR=ON -DKORVALDE_BENCH=ON -DKORVALDE_UNITY=ON -DKORVALDE_LLD=ON
	cmake --build build-test -j $(JOBS)
	$(call run-tests,build-test,$(SANITIZED))
	$(MAKE) test-noqt

# Everything but the Qt binding and the program, built and tested without Qt.
# It is not the sanitized build, nobody debugs in it: no debug information
# (the build type is empty: no -g, no optimisation, assertions on, as Debug
# but for -g).
test-noqt:
	cmake -S . -B build-noqt $(call test-generator,build-noqt) -DCMAKE_BUILD_TYPE= -DKORVALDE_WITH_QT=OFF -DKORVALDE_WERROR=ON -DKORVALDE_BENCH=OFF -DKORVALDE_UNITY=ON -DKORVALDE_LLD=ON
	cmake --build build-noqt -j $(JOBS)
	$(call run-tests,build-noqt)

bench: build
	for b in build/bench/*_benchmarks; do $$b; done

# A failed golden compare keeps the actual output as
# <build folder>/golden-actual/<golden's path>.actual (tests/support/golden.h);
# each kept file replaces its golden and is removed.
update-golden:
	@found=; for kept in $$(find build*/golden-actual -type f -name '*.actual' 2>/dev/null | sort); do \
	  golden=$${kept#*/golden-actual/}; golden=$${golden%.actual}; \
	  case "$$golden" in \
	    tests/*) mkdir -p "$$(dirname "$$golden")" && cp "$$kept" "$$golden" && rm "$$kept" && echo "updated $$golden from $$kept"; found=1 ;; \
	    *) echo "left $$kept: its golden $$golden is not below tests/" ;; \
	  esac; \
	done; \
	[ -n "$$found" ] || echo "no golden updated: no failed compare kept its output"

clean:
	rm -rf build build-test build-noqt
