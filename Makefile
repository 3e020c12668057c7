# Quelvar: the commands of the README. Everything builds with CMake under build/.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVAR_WERROR=ON
# make soak: every ordered pair of fighters at each CPU level, seeds 1 to SOAK_SEEDS, SOAK_MATCHES
# matches a seed, each cut off after SOAK_FRAMES battle frames (tools/soak.sh has more options).
SOAK_SEEDS ?= 4
SOAK_MATCHES ?= 1
SOAK_FRAMES ?= 300000

# The game, the tools, the stand-in data, the test binary: everything but the benchmarks.
TEST_TARGETS = quelvar quelvar_tools game_data quelvar_tests

.PHONY: deps configure build play test test-format test-odr test-release test-asan bench sim soak golden fuzz clean

deps:
	@bash tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game, the tools and the stand-in data; the tests are built by make test. The game runs in
# play/, outside the build folders (tools/play.sh).
play: configure
	cmake --build $(BUILD) --target quelvar quelvar_tools -j $(JOBS)
	bash tools/play.sh $(BUILD) play

test: test-format test-odr test-release test-asan

# Every tracked C++ source as the repository's .clang-format writes it.
test-format: deps
	@JOBS=$(JOBS) bash tools/check-format.sh

# No type defined twice with different members: the game code linked with -Werror=odr
# (quelvar_odr_check in CMakeLists.txt).
test-odr: configure
	cmake --build $(BUILD) --target quelvar_odr_check -j $(JOBS)

# The release run names every case it ran (--verbose shows the test binary's own report).
test-release: configure
	cmake --build $(BUILD) --target $(TEST_TARGETS) -j $(JOBS)
	cd $(BUILD) && ctest --verbose -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUELVAR_WERROR=ON -DQUELVAR_SANITIZE=ON -DQUELVAR_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) --target $(TEST_TARGETS) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

sim: build
	@ls $(BUILD)/quelvar-*

soak: build
	cmake --build $(BUILD) --target game_data -j $(JOBS)
	bash tools/soak.sh --build $(BUILD) --seeds $(SOAK_SEEDS) --matches $(SOAK_MATCHES) \
		--max-frames $(SOAK_FRAMES) --jobs $(JOBS)

# Rewrites tests/golden/battles.txt (and visits.txt, what each run visits) from the battles as
# they now play. Only for a change meant to alter battles, with the reason in the commit message.
golden: configure
	cmake --build $(BUILD) --target quelvar-sim game_data -j $(JOBS)
	$(BUILD)/quelvar-sim golden --data $(BUILD)/game --write tests/golden/battles.txt \
		--write-visits tests/golden/visits.txt

fuzz:
	@bash tools/install-deps.sh --fuzz
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DQUELVAR_FUZZ=ON -DQUELVAR_BUILD_SDL=OFF -DQUELVAR_BUILD_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/fuzz_*; do echo "== $$f"; $$f -max_total_time=60 || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
