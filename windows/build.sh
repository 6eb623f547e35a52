#!/usr/bin/env bash
# ./run windows [STAGE...]: the plug-in, the host, the command line and their tests built for
# Windows (x86_64-w64-mingw32) from Debian's packages and sources only, then run under Wine.
# Stages, in order:
#   packages sources qt libpq xlsxwriter   the libraries, into a cache outside the work tree
#                                          (ROT_MINGW_CACHE, ~/.cache/roteirizacao/mingw), built once
#   project   the plug-in, the host, the command line, the sandbox and the tests (build-windows/)
#   tests     the test programs under Wine, on a cluster over TCP (build-windows/test-results/)
#   dist      build-windows/dist, its zip and .msi, each checked in a clean Wine prefix
#   compare   the same export by the Linux and the Windows command line, byte for byte
# A library stage that finished leaves a stamp in the cache and is not run again. A stage that
# fails says which and why, and the run stops there.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
M="${ROT_MINGW_CACHE:-$HOME/.cache/roteirizacao/mingw}"
OUT="$ROOT/build-windows"
JOBS="${ROT_JOBS:-$(nproc)}"
TOOLCHAIN="$ROOT/windows/mingw-toolchain.cmake"
TRIPLE=x86_64-w64-mingw32
ERPCTL="$ROOT/erp/erpctl"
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
  local wanted=(mingw-w64 wine64 libz-mingw-w64-dev msitools wixl qt6-translations-l10n dpkg-dev zip xvfb xauth xdotool imagemagick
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
  say "roteirizacao.dll exports: $("$TRIPLE-objdump" -p "$OUT/roteirizacao.dll" |
    sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' | tr '\n' ' ')"
}

# Where the DLLs the programs import come from: the libraries built here and MinGW's runtime.
DLL_DIRS=("$M/qt/bin" "$M/pq/bin" "$M/pq/lib" "/usr/lib/gcc/$TRIPLE/12-posix" "/usr/$TRIPLE/lib")

# Wine in a prefix of its own, never asked to download its .NET or browser engine; a crash ends
# the program instead of waiting in the debugger. With a second argument "clean", the prefix has
# nothing of this machine: no drive onto its files, no PATH to the build's libraries.
use_wine() {
  export WINEPREFIX="${1:-$M/wine-tests}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  if [ "${2:-}" = clean ]; then
    unset WINEPATH
    rm -rf "$WINEPREFIX"
    run_logged "$STAGE" wineboot -i
    wineserver -w
    rm -f "$WINEPREFIX/dosdevices/z:"
  else
    local IFS=';'
    export WINEPATH="${DLL_DIRS[*]/#/Z:}"
  fi
}

# Wine hands Windows programs no QT_* variable of this machine's environment: the window system
# Qt is to use is set in the prefix's user environment, as on Windows.
set_qt_platform() {
  run_logged "$STAGE" wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d "$1" /f
}

# A display for the widget tests and the host, as a desktop has one.
start_display() {
  local fifo="$1/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$fifo" ] && break; sleep 0.1; done
  [ -s "$fifo" ] || return 1
  export DISPLAY=":$(head -n 1 "$fifo")"
}

stage_tests() {
  [ -d "$OUT/tests" ] || fail tests "no test programs in $OUT/tests (stage project)"
  # The judge of the results is checked first, on hand-made results, each with a fault to catch.
  run_logged tests python3 "$ROOT/windows/test-summary-check.py"
  local tmp port="${ROT_WINE_TEST_PORT:-55433}" results="$OUT/test-results" password skip
  skip="$(python3 "$ROOT/windows/test-summary.py" --filter "$ROOT/windows/wine-limits.txt")" ||
    fail tests "windows/wine-limits.txt: $skip"
  tmp="$(mktemp -d /tmp/roteirizacao-wine.XXXXXX)"
  chmod 755 "$tmp"
  XVFB_PID=
  # shellcheck disable=SC2064
  trap "wineserver -k >/dev/null 2>&1 || true; [ -z \"\$XVFB_PID\" ] || kill \$XVFB_PID 2>/dev/null;
        '$ERPCTL' cluster-stop '$tmp/data' >/dev/null 2>&1 || true; rm -rf '$tmp'" EXIT
  say "test cluster on 127.0.0.1:$port"
  # Wine has no Unix socket: the programs reach the cluster over TCP, with a password made for this run.
  run_logged tests "$ERPCTL" cluster-init "$tmp/data"
  run_logged tests "$ERPCTL" cluster-start "$tmp/data" "$tmp" "$port"
  password="$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
  export PGHOST="$tmp" PGPORT="$port" PGUSER=postgres PGDATABASE=postgres
  run_logged tests psql -X -q -v ON_ERROR_STOP=1 -v password="$password" <<<"ALTER ROLE postgres PASSWORD :'password'"
  run_logged tests "$ERPCTL" create-template erp_template
  start_display "$tmp" || fail tests "Xvfb did not start"
  use_wine
  # Qt's own texts in the screen's languages, where the Windows Qt looks for them.
  mkdir -p "$M/qt/translations"
  cp /usr/share/qt6/translations/qtbase_pt_BR.qm /usr/share/qt6/translations/qtbase_es.qm "$M/qt/translations/"
  # Each run is judged on its own results only. ROT_WINE_TESTS="test_cli test_host" runs only
  # those programs; every program's tests are listed, so that a limits line naming none is seen.
  rm -rf "$results"
  mkdir -p "$results"
  local exe name platform status
  set_qt_platform offscreen
  for exe in "$OUT"/tests/test_*.exe; do
    name="$(basename "$exe" .exe)"
    timeout 300 wine "$exe" --gtest_list_tests >"$results/$name.tests" 2>"$results/$name.list-errors" ||
      fail tests "$name did not list its tests: $(tail -n 5 "$results/$name.list-errors")"
  done
  for exe in "$OUT"/tests/test_*.exe; do
    name="$(basename "$exe" .exe)"
    [ -z "${ROT_WINE_TESTS:-}" ] || [[ " $ROT_WINE_TESTS " == *" $name "* ]] || continue
    # The widget tests on Windows' own window system, drawn by Wine on the display.
    # (The host's own tests run it as a scheduler would, offscreen, as on Linux.)
    case "$name" in test_screen | test_ui | test_monitoring) platform=windows ;; *) platform=offscreen ;; esac
    say "$name ($platform)"
    set_qt_platform "$platform"
    # The tests Wine cannot run are left out (a hang would take the rest of their program along).
    # The exit status is kept: a suite whose set-up failed shows only skips in the XML.
    env PGHOST=127.0.0.1 PGPASSWORD="$password" ROT_TEMPLATE_DB=erp_template \
      timeout 1800 wine "$exe" --gtest_filter="$skip" --gtest_output="xml:Z:$results/$name.xml" >"$results/$name.log" 2>&1 &&
      status=0 || status=$?
    echo "$status" >"$results/$name.status"
  done
  if ! python3 "$ROOT/windows/test-summary.py" "$results" "$ROOT/windows/wine-limits.txt" | tee "$results/summary.txt"; then
    fail tests "a test program, test or line of windows/wine-limits.txt is at fault (see above; logs: $results)"
  fi
}

# copy_imports FILE DEST: every DLL FILE imports that one of DLL_DIRS holds, and theirs in turn,
# copied into DEST; the others are Windows' own.
copy_imports() {
  local file=$1 dest=$2 dll dir found
  while read -r dll; do
    # Windows names DLLs without regard to case (LIBPQ.dll is libpq.dll).
    [ -n "$(find "$dest" -maxdepth 1 -iname "$dll")" ] && continue
    for dir in "${DLL_DIRS[@]}"; do
      found="$(find "$dir" -maxdepth 1 -iname "$dll" | head -n 1)"
      if [ -n "$found" ]; then
        cp "$found" "$dest/"
        copy_imports "$found" "$dest"
        break
      fi
    done
  done < <("$TRIPLE-objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
}

# A Windows program on the demo database: over 127.0.0.1, as a workstation reaches it (erpctl
# gives it the demo's password in its environment).
on_demo() { "$ERPCTL" demo tcp wine "$@"; }

# check_runs WINDOWS_FOLDER [SHOT]: the command line and the host, run from that folder on the
# demo database; the host must show its main screen, which SHOT (a PNG) keeps with the
# pending orders searched.
check_runs() {
  local folder=$1 shot=${2:-} out status
  out="$(on_demo "$folder\\roteirizacao.exe" console pending --company 1 2>&1)" && status=0 || status=$?
  # 4: rows need attention, as on the demo database.
  [ "$status" -eq 0 ] || [ "$status" -eq 4 ] || fail "$STAGE" "roteirizacao.exe in $folder exited $status: $out"
  say "  roteirizacao.exe console pending: exit $status, $(printf '%s' "$out" | tr -d '\r' | head -n 1)"
  on_demo "$folder\\roteirizacao-host.exe" --company 3 >"$M/logs/$STAGE-host.log" 2>&1 &
  local host=$! window
  if ! window="$(timeout 90 xdotool search --sync --onlyvisible --name "Integra" 2>/dev/null | head -n 1)"; then
    kill "$host" 2>/dev/null || true
    fail "$STAGE" "roteirizacao-host.exe in $folder showed no main screen (log: $M/logs/$STAGE-host.log)"
  fi
  say "  roteirizacao-host.exe: main screen shown"
  if [ -n "$shot" ]; then
    sleep 3
    xdotool windowactivate --sync "$window" key alt+l >/dev/null 2>&1 || xdotool key alt+l
    sleep 4
    import -window root "$shot"
    say "  screenshot: $shot"
  fi
  kill "$host" 2>/dev/null || true
  wineserver -k >/dev/null 2>&1 || true
}

stage_dist() {
  local dist="$OUT/dist" file version
  [ -f "$OUT/roteirizacao.exe" ] || fail dist "nothing built in $OUT (stage project)"
  say "dist: the programs, the DLLs and Qt plug-ins they load, Qt's catalogues; the zip and the .msi"
  rm -rf "$dist" && mkdir -p "$dist/platforms" "$dist/styles" "$dist/tls" "$dist/translations"
  cp "$OUT/roteirizacao.dll" "$OUT/roteirizacao-host.exe" "$OUT/roteirizacao.exe" "$dist/"
  cp "$M/qt/plugins/platforms/qwindows.dll" "$dist/platforms/"
  cp "$M/qt/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"
  cp "$M/qt/plugins/tls/qschannelbackend.dll" "$dist/tls/"
  # Qt's own texts (dialog buttons, calendar) in the screen's languages.
  cp /usr/share/qt6/translations/qtbase_pt_BR.qm /usr/share/qt6/translations/qtbase_es.qm "$dist/translations/"
  printf '[Paths]\r\nTranslations = translations\r\n' >"$dist/qt.conf"
  for file in "$dist"/*.exe "$dist"/*.dll "$dist"/*/*.dll; do copy_imports "$file" "$dist"; done
  (cd "$OUT" && rm -f roteirizacao-windows.zip && run_logged dist zip -qr roteirizacao-windows.zip dist)

  # The installer: dist under Program Files\Roteirizacao.
  version="1.0.$(git -C "$ROOT" rev-list --count HEAD 2>/dev/null || echo 0)"
  (cd "$OUT" && find dist -type f | sort) |
    wixl-heat -p dist/ --directory-ref INSTALLDIR --component-group Dist --var var.SourceDir --win64 >"$M/dist-files.wxs"
  # wixl takes the files' folder relative to where it runs.
  (cd "$OUT" && run_logged dist wixl -a x64 -D SourceDir=dist -D Version="$version" -D Win64=yes \
    -o "$OUT/roteirizacao-$version.msi" "$ROOT/windows/roteirizacao.wxs" "$M/dist-files.wxs")

  local tmp; tmp="$(mktemp -d /tmp/roteirizacao-dist.XXXXXX)"
  XVFB_PID=
  # shellcheck disable=SC2064
  trap "wineserver -k >/dev/null 2>&1 || true; [ -z \"\$XVFB_PID\" ] || kill \$XVFB_PID 2>/dev/null; rm -rf '$tmp'" EXIT
  start_display "$tmp" || fail dist "Xvfb did not start"
  run_logged "$STAGE" "$ERPCTL" demo start
  say "dist, copied into a clean Wine prefix"
  use_wine "$M/wine-clean" clean
  cp -r "$dist" "$WINEPREFIX/drive_c/roteirizacao"
  check_runs 'C:\roteirizacao'
  say "roteirizacao-$version.msi, installed in a clean Wine prefix"
  use_wine "$M/wine-msi" clean
  cp "$OUT/roteirizacao-$version.msi" "$WINEPREFIX/drive_c/"
  run_logged dist wine msiexec /i "C:\\roteirizacao-$version.msi" /qn
  check_runs 'C:\Program Files\Roteirizacao' "$OUT/screen-windows-pendentes.png"
  say "build-windows/dist, build-windows/roteirizacao-windows.zip, build-windows/roteirizacao-$version.msi"
}

# The same export from the Linux and the Windows command line, each on its own copy of the demo
# database (with the sandbox's SEFAZ answers): the files must hold the same bytes.
stage_compare() {
  [ -f "$OUT/roteirizacao.exe" ] || fail compare "nothing built in $OUT (stage project)"
  run_logged compare "$ROOT/run" build
  local tmp port="${ROT_SANDBOX_PORT:-18080}" side company status differ=0 same
  tmp="$(mktemp -d /tmp/roteirizacao-compare.XXXXXX)"
  chmod 755 "$tmp"
  SANDBOX_PID=
  # shellcheck disable=SC2064
  trap "wineserver -k >/dev/null 2>&1 || true; [ -z \"\$SANDBOX_PID\" ] || kill \$SANDBOX_PID 2>/dev/null;
        for d in linux windows; do '$ERPCTL' demo psql -X -q -c \"drop database if exists rot_compare_\$d\" >/dev/null 2>&1; done;
        rm -rf '$tmp'" EXIT
  run_logged "$STAGE" "$ERPCTL" demo start
  # The files and what each program said stay in build-windows/compare/.
  local keep="$OUT/compare"
  rm -rf "$keep" && mkdir -p "$tmp/services" "$keep/linux" "$keep/windows"
  run_logged compare "$ROOT/sandbox/demo-services" data "$ERPCTL" "$tmp/services"
  run_logged compare "$ROOT/sandbox/demo-services" point "$ERPCTL" "http://127.0.0.1:$port"
  "$ROOT/build/roteirizacao-sandbox" --port "$port" --data "$tmp/services" --quiet >/dev/null 2>&1 &
  SANDBOX_PID=$!
  use_wine
  local windows_folder; windows_folder="$(winepath -w "$keep/windows")"
  for side in linux windows; do
    run_logged compare "$ERPCTL" demo psql -X -q -v ON_ERROR_STOP=1 -c "drop database if exists rot_compare_$side" \
      -c "create database rot_compare_$side template roteirizacao_demo"
  done
  "$ERPCTL" demo psql -X -q -d rot_compare_linux -c \
    "update orvex_ven.parametros set caminho_gravacao_arquivo_exp = '$keep/linux/empresa' || codigo_empresa" >/dev/null
  # The Windows workstation's folder as its users type it: a drive and backslashes.
  "$ERPCTL" demo psql -X -q -v ON_ERROR_STOP=1 -d rot_compare_windows -v folder="$windows_folder\\empresa" \
    <<<"update orvex_ven.parametros set caminho_gravacao_arquivo_exp = :'folder' || codigo_empresa" >/dev/null
  for company in 1 2 3 5; do
    # Some layouts write only into a folder that exists, as the users' do.
    mkdir -p "$keep/linux/empresa$company" "$keep/windows/empresa$company"
    "$ROOT/build/roteirizacao" export --company "$company" --all \
      --conninfo "$("$ERPCTL" demo conninfo | sed 's/roteirizacao_demo/rot_compare_linux/')" >"$keep/linux-$company.out" 2>&1 && status=0 || status=$?
    on_demo "$OUT/roteirizacao.exe" export --company "$company" --all \
      --conninfo "dbname=rot_compare_windows" >"$keep/windows-$company.out" 2>&1 &&
      side=0 || side=$?
    say "  company $company: exit $status on Linux, $side on Windows"
    [ "$status" -eq "$side" ] || differ=1
  done
  python3 "$ROOT/windows/compare-exports.py" "$keep/linux" "$keep/windows" | tee "$keep/comparison.txt" && same=0 || same=1
  [ "$same" -eq 0 ] && [ "$differ" -eq 0 ] || fail compare "the exports differ (see $keep)"
}

stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(packages sources qt libpq xlsxwriter project tests dist compare)
for stage in "${stages[@]}"; do
  declare -F "stage_$stage" >/dev/null || fail "$stage" "no such stage"
  start=$(date +%s)
  STAGE=$stage
  # A subshell: each stage's clean-up runs when it ends. Tested by ||, it would run without
  # set -e; so its status is read after.
  set +e
  ( set -e; "stage_$stage" )
  status=$?
  set -e
  [ "$status" -eq 0 ] || fail "$stage" "a step failed (exit $status; its output is above, its log in $M/logs)"
  say "$stage: $(( $(date +%s) - start )) s"
done
