#!/usr/bin/env bash
# Runs the Windows test layers under Wine on a private Xvfb: the core tests as built for
# Windows, the tests of the real windows, and the end-to-end runs of the real exe; before them,
# the check of the built help file's content. They run under a Japanese Windows, then the tests
# of the real windows and the end-to-end runs again under a Western one, and the tests that read
# the program's texts under a Chinese and a Korean one: the program's texts must not depend on
# the system's code page.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
ROLVA_XVFB=1
# A prefix of the tests' own: its windows are not handed to a window manager, which spares the
# two-second wait Wine makes at every hidden or destroyed window when no manager answers.
ROLVA_WINEPREFIX="$ROOT/build/wineprefix-test"
source "$ROOT/tools/wine-env.sh"
ChooseFlavour testing || exit 1

# Both flavours of the program are compiled, so that neither rots; the tests run on the one
# this machine can run.
BuildPreset win Rolva || exit 1
BuildPreset win64 Rolva || exit 1
# The 32-bit program is the product: it must be able to use 4 GB under 64-bit Windows.
python3 "$ROOT/tools/check-large-address.py" "$ROOT/build/win/Rolva.exe" || exit 1
BuildPreset "$FLAVOUR_PRESET" win_tests core_tests_win e2e_driver || exit 1

StartDisplay || exit 1
trap StopDisplay EXIT
EnsurePrefix
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wineserver -w

status=0
log=$(mktemp)
# Wine takes the system's language and code page from LANG (ja_JP: 932, en_US: 1252, zh_CN: 936,
# ko_KR: 949). Every program starts a wineserver of its own, the one before having ended, so one
# prefix serves every language: at the first start under another code page Wine rewrites the
# prefix's font settings for it.
run() {
  local lang=$1 exe="$FLAVOUR_DIR/$2.exe"
  echo "== $2 ($lang)"
  shift 2
  local start=$SECONDS
  LANG=$lang LC_ALL=$lang wine "$exe" "$@" 2>&1 | tee -a "$log"
  local rc=${PIPESTATUS[0]}
  wineserver -w
  echo "== $(basename "$exe" .exe) ($lang): $((SECONDS - start)) s"
  [ $rc -eq 0 ] || { echo "FAILED ($rc): $exe under $lang" >&2; status=1; }
}

echo "== help file"
"$ROOT/tools/check-help.sh" "$FLAVOUR_DIR/Rolva.chm" || status=1

cd "$FLAVOUR_DIR"
fixtures=--fixtures="$(winepath -w "$ROOT/tests/fixtures" 2>/dev/null)"
exe=--exe="$(winepath -w "$FLAVOUR_DIR/Rolva.exe")"
run ja_JP.UTF-8 core_tests_win
run ja_JP.UTF-8 win_tests "$fixtures"
run ja_JP.UTF-8 e2e_driver "$exe"
run en_US.UTF-8 win_tests "$fixtures"
run en_US.UTF-8 e2e_driver "$exe"
# Under a Chinese and a Korean Windows, the tests that read back the program's texts (its menus,
# windows, controls and message boxes), draw Japanese in a Western face, and save, open and name
# on the command line scenes named in Japanese.
textTests='FormStartup.*:ControlPanelTest.IsA270By211WindowWithACaptionOnly:ControlPanelTest.EveryControl*'
textTests+=':SettingsDialogTest.ItsTexts*:StripMakerTest.ItsTexts*:About.*:CommandsTest.ExitAnswered*'
textTests+=':SceneFilesTest.ScenesNamedInJapanese*:MakerTextFaces.*'
for lang in zh_CN.UTF-8 ko_KR.UTF-8; do
  run $lang win_tests "$fixtures" --gtest_filter="$textTests"
  run $lang e2e_driver "$exe" --gtest_filter='Program.FirstStart*:Program.DataFileNamedInJapanese*'
done

# One closing count over every run of the Windows test programs.
passed=$(grep -ho '^\[  PASSED  \] [0-9]*' "$log" | awk '{s += $4} END {print s + 0}')
failed=$(grep -ho '^\[  FAILED  \] [0-9]* test' "$log" | awk '{s += $4} END {print s + 0}')
[ "$status" -ne 0 ] && [ "$failed" -eq 0 ] && failed=1  # a program that died before its count
echo "wine ($ROLVA_ARCH build): $passed passed, $failed failed"
exit $status
