#!/bin/bash
# Every window the program opens over its main window stays in front of it when the main window
# is clicked, under a real window manager: the about window, the options dialog, the help
# viewer and the message boxes (the quit question, the new-draw question). Run on a virtual X
# server of its own with openbox; each window must be transient for the main window, stay
# mapped, and lie above it in the window manager's stacking order (_NET_CLIENT_LIST_STACKING)
# after the click.
#
#   tests/ui/dialogues_devant.sh PROGRAMME [LARGEURxHAUTEUR]
#
# Needs Xvfb, openbox, xdotool, xprop and xwininfo; exits with 77 (skipped) without them. With
# CAPTURES=DIR, the screen is saved there at each failure.

set -u
programme=${1:?usage: dialogues_devant.sh PROGRAMME [LARGEURxHAUTEUR]}
taille=${2:-1366x768}
for outil in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$outil" >/dev/null || { echo "$outil is missing: not checked"; exit 77; }
done

travail=$(mktemp -d)
pids=()
finir() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$travail"
}
trap finir EXIT

# A display of our own, whatever number is free.
exec 3>"$travail/affichage"
Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp >"$travail/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$travail/affichage" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$travail/affichage")"
openbox >"$travail/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Settings and a picture cache of its own; the program's data files are beside it.
export XDG_CONFIG_HOME="$travail/config" XDG_CACHE_HOME="$travail/cache" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
"$programme" >"$travail/programme.log" 2>&1 &
programme_pid=$!
pids+=($programme_pid)

echec=0
dire() { echo "$*"; }
faute() {
    echo "FAIL: $*"
    echec=1
    # What the screen showed, for whoever runs this by hand.
    if [ -n "${CAPTURES:-}" ] && command -v import >/dev/null; then
        import -window root "$CAPTURES/echec-$(date +%s%N).png" 2>/dev/null
    fi
}

# The visible windows of the program, bottom to top as the window manager stacks them.
visibles() {
    local pile
    pile=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    for id in $pile; do
        local pid
        pid=$(xprop -id "$id" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')
        [ "$pid" = "$programme_pid" ] || continue
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' && printf '%d\n' "$id"
    done
}
attendre() { # attendre CONDITION...: up to twenty seconds (a build with sanitizers is slow)
    for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done
    return 1
}
nombre_visibles() { [ "$(visibles | wc -l)" -eq "$1" ]; }

# Keys as a user types them, to the window in front.
touche() { # touche WINDOW KEY
    xdotool windowactivate --sync "$1" >/dev/null 2>&1
    xdotool key "$2"
}

# The splash asks for the language: Enter chooses French, which has the focus.
attendre nombre_visibles 1 || { faute "the splash did not come up"; exit 1; }
sleep 0.5
touche "$(visibles)" Return
# The main window, maximised: as wide as the screen.
largeur=${taille%x*}
principale_prete() {
    local id
    id=$(visibles | head -n 1)
    [ -n "$id" ] && nombre_visibles 1 &&
        xwininfo -id "$id" | grep -q "Width: $largeur\$"
}
attendre principale_prete || { faute "the main window did not come up maximised"; exit 1; }
principale=$(visibles)
sleep 1
geometrie=$(xwininfo -id "$principale")
px=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometrie")
py=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometrie")
pl=$(sed -n 's/.*Width: *//p' <<<"$geometrie")
ph=$(sed -n 's/.*Height: *//p' <<<"$geometrie")
dire "main window $principale at $px,$py ${pl}x$ph"

# A button of the bottom bar by its place in the 800 x 600 design: the bar is the bottom 28
# design pixels; the window is scaled by its width across and its height down.
cliquer_barre() { # cliquer_barre X_DESIGN
    local x=$((px + $1 * pl / 800)) y=$((py + ph - 14 * ph / 600))
    xdotool mousemove "$x" "$y" click 1
}
# Somewhere on the main window that takes no click: its top edge, the mosaic or the stars.
cliquer_principale() {
    xdotool mousemove $((px + pl / 2)) $((py + 2)) click 1
}

verifier() { # verifier NAME: one window over the main window, kept in front of it by a click
    local nom=$1 dialogue pile
    if ! attendre nombre_visibles 2; then
        faute "$nom: no window came up"
        return
    fi
    dialogue=$(visibles | grep -v "^$principale\$")
    local parent
    parent=$(xprop -id "$dialogue" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
    [ "$((parent))" = "$principale" ] || faute "$nom: not transient for the main window ($parent)"
    cliquer_principale
    sleep 0.7
    pile=$(visibles | tr '\n' ' ')
    case "$pile" in
    *"$principale $dialogue"*) dire "ok: $nom stays in front of the main window" ;;
    *) faute "$nom: behind the main window or gone after a click on it (stack: $pile)" ;;
    esac
    touche "$dialogue" Escape
    attendre nombre_visibles 1 || faute "$nom: Escape did not close it"
    sleep 0.5
}

cliquer_barre 34 # "A"
verifier "the about window"
cliquer_barre 652 # "C"
verifier "the options dialog"
cliquer_barre 14 # the help
verifier "the help viewer"
cliquer_barre 74 # "Q": the question, answered No by Escape
verifier "the quit question"
# A spread on the table (a click on the cross's emblem, in the chooser centred on the window and
# scaled alike across and down), then Escape asks whether to give it up.
echelle=$(( (pl * 600 < ph * 800 ? pl * 1000 / 800 : ph * 1000 / 600) ))
xdotool mousemove $((px + pl / 2 - 2025 * echelle / 10000)) $((py + ph / 2 + 15 * echelle / 10000)) click 1
sleep 0.5
touche "$principale" Escape
verifier "the new-draw question"

kill -0 "$programme_pid" 2>/dev/null || faute "the program ended"
exit $echec
