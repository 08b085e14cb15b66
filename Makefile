# make run   set up, build and start the program
# make test  set up, build everything (with sanitizers, warnings as errors,
#            and once without Qt) and run every test
# make bench build and run the benchmarks

JOBS ?= $(shell nproc)

.PHONY: setup build run test test-noqt bench clean

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	./build/qt/korvalde

test: setup
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKORVALDE_SANITIZE=ON -DKORVALDE_WERROR=ON -DKORVALDE_BENCH=OFF
	cmake --build build-test -j $(JOBS)
	QT_QPA_PLATFORM=offscreen \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir build-test --output-on-failure -j $(JOBS)
	$(MAKE) test-noqt

# Everything but the Qt binding and the program, built and tested without Qt.
test-noqt:
	cmake -S . -B build-noqt -DCMAKE_BUILD_TYPE=Debug -DKORVALDE_WITH_QT=OFF -DKORVALDE_WERROR=ON -DKORVALDE_BENCH=OFF
	cmake --build build-noqt -j $(JOBS)
	ctest --test-dir build-noqt --output-on-failure -j $(JOBS)

bench: build
	for b in build/bench/*_benchmarks; do $$b; done

clean:
	rm -rf build build-test build-noqt
