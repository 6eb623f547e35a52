#!/usr/bin/env bash
# ./run windows [STAGE...]: the plug-in, the host, the command line and their tests built for
# Windows (x86_64-w64-mingw32) from Debian's packages and sources only, then run under Wine.
# Stages, in order: packages sources qt libpq xlsxwriter project. The libraries go to
# a cache outside the work tree (ROT_MINGW_CACHE, ~/.cache/roteirizacao/mingw) and are built
# once: a stage that finished leaves a stamp there and is not run again. A stage that fails
# says which and why, and the run stops there.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
M="${ROT_MINGW_CACHE:-$HOME/.cache/roteirizacao/mingw}"
OUT="$ROOT/build-windows"
JOBS="${ROT_JOBS:-$(nproc)}"
TOOLCHAIN="$ROOT/windows/mingw-toolchain.cmake"
TRIPLE=x86_64-w64-mingw32
mkdir -p "$M/src" "$M/stamps" "$M/logs"

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
say() { printf '== windows: %s\n' "$*"; }
fail() { printf '== windows: stage "%s" failed: %s\n' "$1" "$2" >&2; exit 1; }
done_before() { [ -f "$M/stamps/$1" ]; }
mark_done() { date -u +%FT%TZ >"$M/stamps/$1"; }
# run_logged STAGE COMMAND...: the command's output goes to the stage's log; a failure quotes its end.
run_logged() {
  local stage=$1; shift
  if ! "$@" >>"$M/logs/$stage.log" 2>&1; then
    tail -n 15 "$M/logs/$stage.log" >&2
    fail "$stage" "$* (log: $M/logs/$stage.log)"
  fi
}

stage_packages() {
  local wanted=(mingw-w64 wine64 libz-mingw-w64-dev msitools wixl dpkg-dev zip xvfb xauth xdotool imagemagick
                cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
                nlohmann-json3-dev libcpp-httplib-dev perl) missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # The same archive's sources, for apt-get source.
  local list=/etc/apt/sources.list.d/roteirizacao-src.sources
  if ! grep -rqs '^Types: deb-src' /etc/apt/sources.list.d/; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      | as_root tee "$list" >/dev/null
    missing+=(--update)
  fi
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  run_logged packages as_root apt-get update -qq
  local names=("${missing[@]/--update/}")
  if [ -n "${names[*]// /}" ]; then
    run_logged packages as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ${names[*]}
  fi
}

src_of() { find "$M/src" -maxdepth 1 -type d -name "$1" | head -n 1; }

stage_sources() {
  local wanted=(qt6-base postgresql-15 libxlsxwriter cpp-httplib) missing=()
  for p in "${wanted[@]}"; do [ -n "$(src_of "$p-[0-9]*")" ] || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "sources of ${missing[*]} (apt-get source)"
  (cd "$M/src" && run_logged sources apt-get source -qq "${missing[@]}")
}

stage_qt() {
  done_before qt && return 0
  local src; src="$(src_of 'qt6-base-*')"
  [ -n "$src" ] || fail qt "no qt6-base source in $M/src"
  say "Qt 6 (Core, Network, Gui, Widgets, PrintSupport, Test) for $TRIPLE: long, once"
  # Debian's copy leaves out wintab (tablets), iaccessible2 and sqlite: what needs them is off.
  run_logged qt nice -n 19 cmake -G Ninja -S "$src" -B "$M/build-qt" \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DROT_MINGW_PREFIX="$M" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$M/qt" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_testlib=ON -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF \
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF -DFEATURE_androiddeployqt=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_textmarkdownreader=OFF -DFEATURE_system_libb2=OFF
  run_logged qt nice -n 19 cmake --build "$M/build-qt" --parallel "$JOBS"
  run_logged qt cmake --install "$M/build-qt"
  mark_done qt
}

stage_libpq() {
  done_before libpq && return 0
  local src; src="$(src_of 'postgresql-15-*')"
  [ -n "$src" ] || fail libpq "no postgresql-15 source in $M/src"
  say "libpq for $TRIPLE"
  mkdir -p "$M/build-pq"
  (cd "$M/build-pq" &&
    run_logged libpq nice -n 19 "$src/configure" --host=$TRIPLE --build=x86_64-pc-linux-gnu --prefix="$M/pq" \
      CC=$TRIPLE-gcc-posix --without-openssl --without-readline --without-icu --without-zlib --without-gssapi --without-ldap &&
    run_logged libpq nice -n 19 make -C src/interfaces/libpq -j"$JOBS" &&
    run_logged libpq make -C src/interfaces/libpq install &&
    run_logged libpq make -C src/include install)
  mark_done libpq
}

stage_xlsxwriter() {
  done_before xlsxwriter && return 0
  local src; src="$(src_of 'libxlsxwriter-*')"
  [ -n "$src" ] || fail xlsxwriter "no libxlsxwriter source in $M/src"
  say "libxlsxwriter for $TRIPLE"
  # Numbers written the same in every locale (USE_DTOA_LIBRARY); static: its headers export nothing.
  run_logged xlsxwriter nice -n 19 cmake -G Ninja -S "$src" -B "$M/build-xlsx" \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DROT_MINGW_PREFIX="$M" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$M/xlsxwriter" \
    -DBUILD_SHARED_LIBS=OFF -DUSE_SYSTEM_MINIZIP=OFF -DUSE_OPENSSL_MD5=OFF \
    -DUSE_DTOA_LIBRARY=ON -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
  run_logged xlsxwriter nice -n 19 cmake --build "$M/build-xlsx" --parallel "$JOBS"
  run_logged xlsxwriter cmake --install "$M/build-xlsx"
  mark_done xlsxwriter
}

stage_project() {
  [ -x "$M/qt/bin/qt-cmake" ] || fail project "Qt for $TRIPLE is not built (stage qt)"
  say "the plug-in, the host, the command line, the sandbox and the tests into build-windows/"
  # Header-only libraries, seen alone: the build machine's JSON, and the HTTP server whole from
  # its source (Debian's installed header only declares what its Linux library defines).
  local httplib; httplib="$(src_of 'cpp-httplib-[0-9]*')"
  [ -f "$httplib/httplib.h" ] || fail project "no cpp-httplib source in $M/src (stage sources)"
  mkdir -p "$M/host-headers" "$M/pkgconfig"
  ln -sfn /usr/include/nlohmann "$M/host-headers/nlohmann"
  # A copy, not a link: a changed header gets a new time, so what includes it is built again.
  rm -f "$M/host-headers/httplib.h.tmp"
  cmp -s "$httplib/httplib.h" "$M/host-headers/httplib.h" ||
    { cp "$httplib/httplib.h" "$M/host-headers/httplib.h.tmp" && mv -f "$M/host-headers/httplib.h.tmp" "$M/host-headers/httplib.h"; }
  printf 'Name: cpp-httplib\nDescription: header-only HTTP\nVersion: 0\nCflags: -I%s\nLibs: -lws2_32\n' \
    "$M/host-headers" >"$M/pkgconfig/cpp-httplib.pc"
  PKG_CONFIG_LIBDIR="$M/pq/lib/pkgconfig:$M/xlsxwriter/lib/pkgconfig:$M/pkgconfig" \
    run_logged project "$M/qt/bin/qt-cmake" -G Ninja -S "$ROOT" -B "$OUT" -DCMAKE_BUILD_TYPE=Release \
      -DROT_MINGW_PREFIX="$M" -DROT_HOST_HEADERS="$M/host-headers" -DROTEIRIZACAO_BENCH=OFF \
      -DQt6LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools \
      -DCMAKE_CROSSCOMPILING_EMULATOR=wine
  run_logged project nice -n 19 cmake --build "$OUT" --parallel "$JOBS"
}

stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(packages sources qt libpq xlsxwriter project)
for stage in "${stages[@]}"; do
  declare -F "stage_$stage" >/dev/null || fail "$stage" "no such stage"
  start=$(date +%s)
  "stage_$stage"
  say "$stage: $(( $(date +%s) - start )) s"
done
