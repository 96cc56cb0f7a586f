# Two entry points for a fresh Debian machine (as root):
#   make run    install what is missing, build, start the panel
#   make test   install what is missing, build, run the whole test suite
BUILD       ?= build
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)

# libqt5x11extras5-dev and libx11-dev: Qt's own X connection, on which the
# panel asks the X server to report a held key as one press and one release,
# and which keys are down when it gets the focus.
# fonts-liberation2: a face with Arial's metrics, which the style sheets name
# and the windows' fixed sizes are laid out for.
RUN_PACKAGES  := cmake make g++ qtbase5-dev qtbase5-dev-tools linux-libc-dev \
                 libqt5x11extras5-dev libx11-dev fonts-liberation2
TEST_PACKAGES := $(RUN_PACKAGES) xvfb xauth xdotool x11-utils imagemagick \
                 clang libclang-rt-14-dev libbenchmark-dev

.PHONY: run test deps-run deps-test build build-asan test-asan fuzz bench clean

# apt-get only for the packages that are not installed yet.
define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
	    | grep -q '^install ok installed$$' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "installing:" $$missing; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi
endef

deps-run:
	$(call install_missing,$(RUN_PACKAGES))

deps-test:
	$(call install_missing,$(TEST_PACKAGES))

PTZ_TESTS ?= ON
# Warnings are errors in the test builds and CI, which know their compiler;
# `make run` builds without, so that a user's newer compiler cannot refuse the
# program over a warning it has learnt since. Every configure says it anew, so
# a build folder follows the last command that used it.
PTZ_WERROR ?= ON

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPTZ_WERROR=$(PTZ_WERROR) \
	    -DPTZ_TESTS=$(PTZ_TESTS)
	cmake --build $(BUILD) -j $(JOBS)

build-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPTZ_WERROR=ON -DPTZ_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: deps-run
	$(MAKE) build PTZ_TESTS=OFF PTZ_WERROR=OFF
	$(BUILD)/src/ptz-panel

test: deps-test
	$(MAKE) build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) fuzz

test-asan: build-asan
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE no-sanitize

# The USB descriptor parser under libFuzzer, for a bounded time: FUZZ_SECONDS,
# 30 unless the command line says otherwise. It is passed every time, so a
# length given once does not stay in the build folder's cache.
FUZZ_SECONDS ?= 30

fuzz: deps-test
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DPTZ_FUZZ=ON -DPTZ_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_BUILD) --target fuzz_uvc_topology -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -L fuzz

# One complete camera operation on the simulated camera, and a key press and
# release through the panel to the camera request, in a virtual X server that
# repeats held keys as a desktop does.
bench: deps-test
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPTZ_BENCH=ON
	cmake --build $(BENCH_BUILD) --target bench_move_up_start bench_panel_keys -j $(JOBS)
	$(BENCH_BUILD)/tests/bench/bench_move_up_start
	QT_XCB_GL_INTEGRATION=none xvfb-run -a -s '-screen 0 1024x768x24 -ardelay 660 -arinterval 40' \
	    $(BENCH_BUILD)/tests/bench/bench_panel_keys

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
