#!/bin/bash
# Listens to Lunespiral through the Orca screen reader, as a blind user hears it, and says how
# much of a reading Orca spoke. Everything runs privately: an X server of its own (Xvfb) with
# openbox, a D-Bus session and accessibility bus, speech-dispatcher with its silent "dummy"
# output, and Orca with its debug log, whose "SPEECH OUTPUT:" lines are what it says. The
# program starts after Orca; a language is chosen and a spread laid and read by keyboard only.
#
#   tools/ecouter-orca.sh [--relire LOGDIR] [croix|maisons|bohemiens|mescartes|aide|arcanes]
#                         [fr|en] [program]
#   (default: croix fr build/bin/lunespiral; "mescartes" lays the cross with the user's own
#   cards, switched on from the chooser by keyboard; "aide" opens the help from the bar and reads
#   its first lines with the arrow keys; "arcanes" opens the arcana with Ctrl+D, moves among the
#   faces, opens one and reads its page by Tab; --relire analyses the logs of an earlier run
#   again)
#
# Needs orca speech-dispatcher at-spi2-core python3-pyatspi xvfb openbox xdotool. Prints what
# Orca said at each step, each card laid with whether its name was spoken, the share of the
# reading's words (the reading as Ctrl+C copies it) spoken while reading it by keyboard, and
# the share Orca's screen review reads. The logs stay in the directory named at the end.
# Not part of `make test`: it takes about a minute and listens to the real desktop stack.

set -u
if [ "${1:-}" = --relire ]; then relire=$2; shift 2; else relire=; fi
tirage=${1:-croix}
mescartes=0
if [ "$tirage" = mescartes ]; then mescartes=1 tirage=croix; fi
langue=${2:-fr}
programme=$(realpath -m "${3:-build/bin/lunespiral}")
[ -n "$relire" ] || [ -x "$programme" ] || { echo "no program at $programme" >&2; exit 2; }
for outil in Xvfb openbox xdotool orca speech-dispatcher dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$outil" >/dev/null || { echo "missing: $outil" >&2; exit 2; }
done

analyser() { # what Orca said, step by step, and how much of the reading
/usr/bin/python3 - "$1" "$2" <<'FIN'
import collections, re, sys, unicodedata
dossier, tirage = sys.argv[1], sys.argv[2]

def heure(h):
    hh, mm, ss = h.split(':')
    return int(hh) * 3600 + int(mm) * 60 + float(ss)

# What Orca said, stamped.
paroles = []
courante = None
for ligne in open(dossier + '/orca.log', errors='replace'):
    m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)", ligne.rstrip('\n'))
    if m:
        courante = [heure(m.group(1)), m.group(2)]
        paroles.append(courante)
    elif courante and ligne.startswith(' ' * 18):
        courante[1] += ' ' + ligne.strip()
    else:
        courante = None
for p in paroles:
    p[1] = re.sub(r"'\s*(\{.*\}|\[.*\]|None)?\s*$", '', p[1])

etapes = []
for ligne in open(dossier + '/etapes'):
    h, quoi = ligne.rstrip('\n').split(' ', 1)
    etapes.append((heure(h), quoi))

def dit(debut, fin):
    return [t for h, t in paroles if debut <= h < fin]

def mots(texte):
    # Accents aside: the copy's "PRESENT" is the "Présent" said.
    sans = ''.join(c for c in unicodedata.normalize('NFD', texte.lower()) if not unicodedata.combining(c))
    return re.findall(r"[\w]+", sans)

def part(texte, dits):
    attendus = collections.Counter(mots(texte))
    entendus = collections.Counter(mots(' '.join(dits)))
    total = sum(attendus.values())
    trouves = sum(min(n, entendus[m]) for m, n in attendus.items())
    return trouves, total

try:
    copie = open(dossier + '/copie.txt').read()
except FileNotFoundError:
    copie = ''  # the help: nothing to copy
def moment(nom, apres=0):
    for h, q in etapes:
        if q.startswith(nom) and h >= apres:
            return h
    return None

print('== What Orca said, step by step')
for i, (h, quoi) in enumerate(etapes):
    fin = etapes[i + 1][0] if i + 1 < len(etapes) else 1e9
    print('[%s]' % quoi)
    for t in dit(h, fin):
        print('    ' + t)

if tirage in ('aide', 'arcanes'):
    print('\nlogs: %s' % dossier)
    sys.exit(0)
print('\n== Cards laid')
cartes = re.findall(r'(?:Arcane|Card) (\d+) - (.+)', copie)
poses = [(h, q) for h, q in etapes if q.startswith('pose ')]
annoncees = 0
for k, (h, q) in enumerate(poses):
    fin = poses[k + 1][0] if k + 1 < len(poses) else moment('lecture')
    nom = cartes[k][1].strip() if k < len(cartes) else '?'
    dits = ' '.join(dit(h, fin))
    ok = nom.lower() in dits.lower()
    annoncees += ok
    print('  %-2d %-28s %s' % (k + 1, nom, 'spoken' if ok else 'NOT SPOKEN'))
print('  %d of %d cards announced with their name' % (annoncees, len(poses)))

derniere = poses[-1][0] if poses else moment('termine')
for titre, debut in (('Reading, from the spread chosen', moment('choix')),
                     ('Reading, from the last card laid', derniere)):
    trouves, total = part(copie, dit(debut, moment('copie')))
    print('\n== %s: %d of %d words spoken (%.1f %%)' % (titre, trouves, total, 100.0 * trouves / max(total, 1)))
    manquants = collections.Counter(mots(copie)) - collections.Counter(mots(' '.join(dit(debut, moment('copie')))))
    print('   not spoken: ' + ' '.join(sorted(manquants.elements())))
if tirage != 'croix':
    # Each place's text alone, from the completion on: the one on show, then each one in turn.
    print('   each place:')
    for bloc in re.split(r'\n(?=\S)', copie)[1:]:
        lignes = bloc.split('\n')
        texte = ' '.join(l for l in lignes[1:] if l.startswith('    '))
        t, n = part(texte, dit(derniere, moment('copie')))
        print('   %5.1f %%  %s' % (100.0 * t / max(n, 1), lignes[0][:60]))
revue = dit(moment('revue'), moment('fin'))
if tirage == 'croix':
    trouves, total = part(copie, revue)
    print('== Screen review: %d of %d words read (%.1f %%)' % (trouves, total, 100.0 * trouves / max(total, 1)))
else:
    # Only one place's text is on the screen: the review should read it, and every laid card.
    blocs = re.split(r'\n(?=\S)', copie)[1:]
    meilleur = max((part(' '.join(l for l in b.split('\n')[1:] if l.startswith('    ')), revue), b.split('\n')[0])
                   for b in blocs)
    (t, n), titre = meilleur
    print('== Screen review: the text on show (%s) %.1f %%' % (titre.split('  ')[0], 100.0 * t / max(n, 1)))
    t, n = part(' '.join(b.split('\n')[0] for b in blocs), revue)
    print('   the places and laid cards: %.1f %%' % (100.0 * t / max(n, 1)))
print('\nlogs: %s' % dossier)
FIN
warnings=$(grep -c "Position out of range" "$1/programme.log")
echo "QTextCursor warnings from the program: $warnings"
}

if [ -n "$relire" ]; then analyser "$relire" "$tirage"; exit; fi

dossier=$(mktemp -d /tmp/ecouter-orca.XXXXXX)
pids=()
finir() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
}
trap finir EXIT

export XDG_RUNTIME_DIR=$dossier/run XDG_CONFIG_HOME=$dossier/config XDG_DATA_HOME=$dossier/data
export XDG_CACHE_HOME=$dossier/cache
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$dossier/orca"
unset SESSION_MANAGER

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dossier/affichage" 2>"$dossier/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$dossier/affichage" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$dossier/affichage")

dbus-daemon --session --nofork --print-address=3 3>"$dossier/bus" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$dossier/bus" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$dossier/bus")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$dossier/atspi.log" 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)

# Speech goes to the dummy module: Orca's log records what it would have said.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'FIN'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LanguageDefaultModule "fr" "dummy"
LanguageDefaultModule "en" "dummy"
FIN
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    >"$dossier/speechd.log" 2>&1 &
pids+=($!)
sleep 1

orca --replace -u "$dossier/orca" --debug-file "$dossier/orca.log" >"$dossier/orca.out" 2>&1 &
pids+=($!)
orca=$!
for _ in $(seq 300); do grep -q "SPEECH OUTPUT" "$dossier/orca.log" 2>/dev/null && break; sleep 0.1; done
sleep 2

# Each step is stamped, so that what Orca said can be told step by step.
etape() { echo "$(date +%H:%M:%S.%N | cut -c1-15) $*" >>"$dossier/etapes"; }
touches() { # keys, each followed by time for Orca to speak
    local t
    for t in "$@"; do
        etape "touche $t"
        xdotool key --clearmodifiers "$t"
        sleep 1.5
    done
}

etape "demarrage"
(cd "$(dirname "$programme")" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    exec "$programme" >"$dossier/programme.log" 2>&1) &
pids+=($!)
xdotool search --sync --name "LUNESPIRAL" >/dev/null
sleep 3

etape "langue"
if [ "$langue" = en ]; then touches shift+Tab Return; else touches Return; fi
sleep 3

if [ "$tirage" = aide ] || [ "$tirage" = arcanes ]; then
    if [ "$tirage" = aide ]; then
        # From the cross's emblem back along the bar to the help button (new draw, lucky
        # numbers' options, journal, arcana, quit, iconify, about, help), then line by line.
        etape "aide"
        touches shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
        sleep 2
        touches Down Down Down Down Down Down
    else
        etape "arcanes"
        touches ctrl+d
        sleep 2
        touches Right Right Return
        sleep 1
        touches Tab Tab Tab Tab Tab Tab
    fi
    etape "fin"
    sleep 2
    kill -INT "$orca" 2>/dev/null
    sleep 2
    analyser "$dossier" "$tirage"
    exit
fi
case $tirage in
croix) choix=(Return) n=4 ;;
maisons) choix=(Right Return) n=10 ;;
bohemiens) choix=(Right Right Return) n=4 ;;
*) echo "unknown spread: $tirage" >&2; exit 2 ;;
esac
if [ "$mescartes" = 1 ]; then
    # The switch comes after the three emblems; then back to the cross's.
    etape "mescartes"
    touches Tab Tab Tab space shift+Tab shift+Tab shift+Tab
fi
etape "choix"
touches "${choix[@]}"
for k in $(seq "$n"); do
    etape "pose $k"
    touches Return
done
etape "termine"
sleep 3

etape "lecture"
if [ "$tirage" = croix ]; then
    touches $(printf 'Tab %.0s' $(seq 16))
else
    # The text on show, then each laid card in turn (Tab goes in the order of the places, the
    # arrows by where the cards lie), chosen with Enter.
    touches Tab
    for _ in $(seq $((n - 1))); do
        etape "autre"
        touches Tab Return
    done
fi

etape "copie"
xdotool key --clearmodifiers ctrl+c
sleep 1
/usr/bin/python3 - "$dossier/copie.txt" <<'FIN'
import sys, gi
gi.require_version('Gtk', '3.0')
from gi.repository import Gtk, Gdk
texte = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).wait_for_text() or ''
open(sys.argv[1], 'w').write(texte)
FIN

# Orca's screen review, read whole: what a user finds by reviewing the screen.
etape "revue"
touches KP_Subtract
xdotool key --delay 150 KP_Add KP_Add
sleep 8
touches KP_Subtract
etape "fin"
sleep 2
kill -INT "$orca" 2>/dev/null
sleep 2

analyser "$dossier" "$tirage"
