# The two commands of the README: `make run` and `make test`. Each installs what is
# missing (scripts/install-deps), configures and builds before it runs.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
BENCH_DIR ?= build-bench
FUZZ_DIR ?= build-fuzz
WEB_DIR ?= build-web
WEB_PORT ?= 8034
FUZZ_SECONDS ?= 180
# A test that waits for good fails after this many seconds instead of holding the run.
TEST_TIMEOUT ?= 900
FUZZ_TARGETS = graph_text graphml
JOBS ?= $(shell nproc)
CMAKE_CONFIGURE = cmake -G Ninja -Wno-dev -DKANTENFUCHS_BUILD_UI=ON

PREFIX ?= /usr/local

.PHONY: all deps build build-sanitize run test test-fast test-web web web-build bench fuzz package install format screenshots clean

all: build

deps:
	@scripts/install-deps

build: deps
	@$(CMAKE_CONFIGURE) -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: deps
	@$(CMAKE_CONFIGURE) -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DKANTENFUCHS_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/kantenfuchs

# The whole suite, in the normal build and again under AddressSanitizer and UBSan, then
# the web engine and the page.
test: test-fast build-sanitize
	cd $(SANITIZE_DIR) && ctest --output-on-failure --timeout $(TEST_TIMEOUT) -j $(JOBS)
	@$(MAKE) --no-print-directory test-web

# The web engine against kantenfuchs-solve (node's test runner), and the page in Debian's
# headless Chromium.
test-web: web-build build
	cd web && KANTENFUCHS_WEB_DIR=$(abspath $(WEB_DIR)) KANTENFUCHS_SOLVE=$(abspath $(BUILD_DIR))/cli/kantenfuchs-solve \
	  node --test tests/

# The page as static files in $(WEB_DIR): the engine compiled with Emscripten (Debian's,
# which finds its JavaScript parser among Debian's node modules), the page and its worker
# bundled with esbuild.
# The build tree itself lies in $(WEB_DIR)/cmake, outside what a web server needs.
web-build: deps
	scripts/fetch-web-sources $(WEB_DIR)/cmake/sources
	@NODE_PATH=/usr/share/nodejs emcmake cmake -G Ninja -Wno-dev -S . -B $(WEB_DIR)/cmake \
	  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
	  -DKANTENFUCHS_WEB_OUTPUT=$(abspath $(WEB_DIR)) >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR)/cmake -j $(JOBS)
	cd web && node build.mjs $(abspath $(WEB_DIR))

# Builds the page and serves it on this machine only; Ctrl-C ends it.
web: web-build
	@echo "Kantenfuchs im Browser: http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_DIR) 2>&1 | grep -v "GET /"

# The whole suite in the normal build only.
test-fast: build
	cd $(BUILD_DIR) && ctest --output-on-failure --timeout $(TEST_TIMEOUT) -j $(JOBS)

bench: deps web-build
	@$(CMAKE_CONFIGURE) -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DKANTENFUCHS_BUILD_BENCH=ON >/dev/null
	cmake --build $(BENCH_DIR) -j $(JOBS) --target kantenfuchs-bench kantenfuchs-table-bench kantenfuchs-large-bench kantenfuchs-solve
	$(BENCH_DIR)/bench/kantenfuchs-bench
	$(BENCH_DIR)/bench/kantenfuchs-table-bench
	$(BENCH_DIR)/bench/kantenfuchs-large-bench
	node bench/web_bench.mjs $(WEB_DIR) $(BENCH_DIR)/cli/kantenfuchs-solve

# The Debian package, built with CPack into the build folder: build/kantenfuchs_*.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Installs the programs, menu entry, icon, metainfo, file types and manual pages into PREFIX.
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Builds each reader's libFuzzer target with clang (ASan, UBSan) and runs it for
# FUZZ_SECONDS seconds from its seed corpus; new inputs collect in $(FUZZ_DIR)/corpus.
fuzz: deps
	@CXX=clang++ cmake -G Ninja -Wno-dev -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKANTENFUCHS_BUILD_UI=OFF -DKANTENFUCHS_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS:%=%_fuzzer)
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$target $(FUZZ_DIR)/findings/$$target && \
	  echo "fuzz: $$target for $(FUZZ_SECONDS) s" && \
	  $(FUZZ_DIR)/fuzz/$${target}_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -dict=fuzz/$$target.dict -artifact_prefix=$(FUZZ_DIR)/findings/$$target/ \
	    $(FUZZ_DIR)/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

# The picture window at 1920 x 1080 on four graphs, and a printed A4 page of the first as
# PDF and PNG, into build/screenshots for review.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/ui/picture_screenshots $(BUILD_DIR)/screenshots
	pdftoppm -png -r 50 -singlefile $(BUILD_DIR)/screenshots/parallel-lengths.pdf \
	  $(BUILD_DIR)/screenshots/parallel-lengths-page

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(BENCH_DIR) $(FUZZ_DIR) $(WEB_DIR)
