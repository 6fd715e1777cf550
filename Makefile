# Front door: each target installs what it lacks, then hands over to CMake presets.
.PHONY: all native windows demo install-check install-check-windows test test-windows sanitize asan tsan fuzz bench bench-check lint format clean deps deps-windows

NATIVE_PACKAGES = g++ cmake ninja-build ccache pkg-config libgtest-dev libgmock-dev libpugixml-dev nlohmann-json3-dev
WINDOWS_PACKAGES = g++-mingw-w64-x86-64-posix wine wine64 googletest nlohmann-json3-dev dpkg-dev
LINT_PACKAGES = clang-format clang-tidy
FUZZ_PACKAGES = clang libclang-rt-14-dev
FUZZ_SECONDS ?= 20
BENCH_PACKAGES = libbenchmark-dev libcereal-dev
JOBS ?= $(shell nproc)

all: native

deps:
	@tools/ensure-packages $(NATIVE_PACKAGES)

deps-windows: deps
	@tools/ensure-packages $(WINDOWS_PACKAGES)

native: deps
	cmake --preset native >/dev/null
	cmake --build --preset native -j $(JOBS)

windows: deps-windows
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS)

# Maps the sample workspace and prints the tree; the XML and JSON land in build/demo.
demo: native
	@mkdir -p build/demo
	build/native/bin/map_workspace examples/water_network.json build/demo

# Installs into build/install and builds the example from outside the tree against the installed package.
install-check: native
	rm -rf build/install build/example
	cmake --install build/native --prefix build/install >/dev/null
	cmake -S examples -B build/example -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/install >/dev/null
	cmake --build build/example
	mkdir -p build/example/out
	build/example/map_workspace examples/water_network.json build/example/out

# The same for the Windows build: the example cross-built against the installed DLLs and run under Wine (in the
# Windows build's prefix) with the installed bin/ on its path, where it finds the DLLs by name.
install-check-windows: windows
	rm -rf build/install-windows build/example-windows
	cmake --install build/windows --prefix build/install-windows >/dev/null
	cmake -S examples -B build/example-windows -G Ninja --toolchain $(CURDIR)/cmake/mingw-w64.cmake \
	  -DVarnholt_DIR=$(CURDIR)/build/install-windows/lib/cmake/Varnholt >/dev/null
	cmake --build build/example-windows
	tools/wine-prefix build/windows
	mkdir -p build/example-windows/out
	WINEPREFIX=$(CURDIR)/build/windows/wineprefix WINEPATH='Z:$(CURDIR)/build/install-windows/bin' \
	  tools/wine-run build/example-windows/map_workspace.exe Z:$(CURDIR)/examples/water_network.json \
	  Z:$(CURDIR)/build/example-windows/out

test: native
	ctest --preset native -j $(JOBS)

test-windows: windows
	tools/wine-prefix build/windows
	ctest --preset windows -j $(JOBS)

asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

sanitize: asan tsan

# Every fuzz target briefly from its kept corpus (FUZZ_SECONDS each, all at once).
fuzz: deps
	@tools/ensure-packages $(FUZZ_PACKAGES)
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	tools/fuzz build/fuzz $(FUZZ_SECONDS)
# The benchmarks in a release build: one table of ratios against the plain ways of doing the same work.
bench: deps
	@tools/ensure-packages $(BENCH_PACKAGES)
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target varnholt_bench
	build/release/bin/varnholt_bench

# A short run on a small workspace, only to show that every benchmark runs.
bench-check: deps
	@tools/ensure-packages $(BENCH_PACKAGES)
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target varnholt_bench
	VARNHOLT_BENCH_TABLES=100 build/release/bin/varnholt_bench --benchmark_min_time=0.01 >/dev/null

lint: native
	@tools/ensure-packages $(LINT_PACKAGES)
	tools/lint build/native

format:
	@tools/ensure-packages $(LINT_PACKAGES)
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
