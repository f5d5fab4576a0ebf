#!/usr/bin/env bash
# Shows that the floor check fails where it should: on a copy of the sources, plants a display
# file that includes the top floor, a core that includes <windows.h>, two rooms of one floor that
# include each other, a room the floor table does not know, two files of one room that include
# each other, three that do so round a ring, and the same faults spelt otherwise, and expects each
# to be reported; then plants A calls and the system code page for the wide check.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rooms=$(cd "$ROOT" && for d in */; do d=${d%/}; case $d in build | tests | tools | docs | help | samples | cmake) ;; *) echo "$d" ;; esac; done)
for room in $rooms; do cp -r "$ROOT/$room" "$work/"; done

python3 "$ROOT/tools/check-layers.py" "$work" >/dev/null || { echo "layers: the unplanted copy does not pass" >&2; exit 1; }

echo '#include "app/Application.h"' >> "$work/display/SignWindows.cpp"
echo '#include <windows.h>' >> "$work/display/core/RollPlan.cpp"
echo '#include "maker/StripMaker.h"' >> "$work/clip/ClipScene.cpp"
mkdir -p "$work/stray" && echo '#include "base/Handles.h"' > "$work/stray/Stray.cpp"
# The same faults in other spellings: angle brackets, backslashes, a quoted system header, an ID
# table that pulls in a shell header, and an include behind a byte-order mark.
echo '#include <scene/SceneFile.h>' >> "$work/panel/Keypad.cpp"
echo '#include "settings\SettingsDialog.h"' >> "$work/maker/StripPreview.cpp"
echo '#include "windows.h"' >> "$work/panel/core/KeypadEntry.cpp"
echo '#include "base/Handles.h"' >> "$work/panel/ControlPanelIds.h"
printf '\xEF\xBB\xBF#include "app/Commands.h"\n' > "$work/document/Planted.cpp"
# Two files of one room that include each other (one by its room path, one beside it), and three
# that do so round a ring.
printf '#pragma once\n' > "$work/display/PlantedPairA.h"
printf '#include "display/PlantedPairA.h"\n#include "display/PlantedPairB.h"\n' > "$work/display/PlantedPairA.cpp"
printf '#pragma once\n#include "PlantedPairA.h"\n' > "$work/display/PlantedPairB.h"
for ring in "1 2" "2 3" "3 1"; do
  set -- $ring
  printf '#pragma once\n#include "sound/PlantedRing%s.h"\n' "$2" > "$work/sound/PlantedRing$1.h"
done

out=$(python3 "$ROOT/tools/check-layers.py" "$work")
status=$?
[ -n "${LAYERS_SHOW:-}" ] && echo "$out"  # LAYERS_SHOW=1 prints what the check said
failures=0
expect() {
  grep -qF "$1" <<<"$out" || { echo "layers: not reported: $1" >&2; failures=$((failures + 1)); }
}
[ $status -ne 0 ] || { echo "layers: planted includes passed the check" >&2; failures=$((failures + 1)); }
expect 'display/SignWindows.cpp'
expect 'a room above it'
expect 'display/core/RollPlan.cpp'
expect '<windows.h>'
expect 'clip/ClipScene.cpp'
expect 'on its own floor'
expect 'stray/: a room with sources that the floor table does not name'
expect 'panel/Keypad.cpp'
expect 'maker/StripPreview.cpp'
expect 'panel/core/KeypadEntry.cpp'
expect 'panel/ControlPanelIds.h'
expect 'document/Planted.cpp'
expect 'display/PlantedPairA includes display/PlantedPairB, which includes it back'
expect 'sound/PlantedRing1, sound/PlantedRing2, sound/PlantedRing3 include each other round a ring'
[ $failures -eq 0 ] && echo "layers: every planted include was reported"

# The wide check on the same unplanted copy, then with A calls planted, one spelt in a comment
# and a string, which must not count.
rm -rf "${work:?}"/*
for room in $rooms; do cp -r "$ROOT/$room" "$work/"; done
python3 "$ROOT/tools/check-wide.py" "$work" >/dev/null || { echo "wide: the unplanted copy does not pass" >&2; exit 1; }
printf 'void Planted(HWND w) { SetWindowTextA(w, "x"); }\n' >> "$work/panel/Keypad.cpp"
printf 'LOGFONTA plantedFont;\n' >> "$work/maker/StripPreview.cpp"
printf 'int plantedCodePage = CP_ACP;\n' >> "$work/base/WindowFit.cpp"
printf '// SetWindowTextA in a comment\nconst char* plantedText = "MessageBoxA(";\n' >> "$work/info/AboutWindow.cpp"
out=$(python3 "$ROOT/tools/check-wide.py" "$work")
status=$?
[ -n "${LAYERS_SHOW:-}" ] && echo "$out"
[ $status -ne 0 ] || { echo "wide: planted A calls passed the check" >&2; failures=$((failures + 1)); }
expect 'panel/Keypad.cpp'
expect 'SetWindowTextA is the system code page'
expect 'LOGFONTA is the system code page'
expect 'CP_ACP reads text in the system'
grep -q 'info/AboutWindow.cpp' <<<"$out" && { echo "wide: a comment or a string was taken for a call" >&2; failures=$((failures + 1)); }
[ $failures -eq 0 ] && echo "wide: every planted A call was reported"
exit $((failures > 0))
