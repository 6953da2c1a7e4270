# Two entry points for a fresh Debian 12 machine: `make test` installs what is
# missing, builds everything and runs every test; `make run` does the same
# installing and building, then starts the application.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run clean

all: build

deps:
	bash scripts/install-packages.sh

configure: deps
	cmake -S . -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/app/tarvonix

clean:
	rm -rf $(BUILD)
