#!/bin/sh
# Makes the corpus of saves of an earlier release: of 2cf44b8 in
# app/project/tests/fixtures/anterior, of 731ec74 and of 21285fc6 each in a
# folder of its name there.
# Compiles scripts/corpus_anterior/corpus_anterior.cpp against that release's
# tree and links it with the libraries its build made, then runs it. Nothing
# of the release's tree is changed; the driver is built in a scratch folder.
#
#   scripts/corpus_anterior.sh [release] [old tree] [old build]
#
# The release is 2cf44b8 (the default), 731ec74 or 21285fc6 (its commit
# named by 7 or 8 digits); the old tree defaults to /work/old-<release>
# (git -C <this tree> worktree add /work/old-<release> <release>), its build
# to <old tree>/build (cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" and the same for C, every
# target built). The roads of 731ec74 and 21285fc6 add their own windows'
# saves of buildings brought in with "Añadir", from another place and at
# the base's own place, and of their copies
# (scripts/corpus_anterior/anadidos_recorrido.cpp).
#
# With CORPUS_SOLO set to a filter of the driver's tests (as gtest takes
# it: Corpus.EdificiosGrandesDelAsistente), only those run: the roads are
# neither built nor run, the release's other files stay, and their entries
# in LEEME.registro give way to this run's.
#
# With CORPUS_RECORRIDOS set to a filter of those roads (as gtest takes it:
# AnadidosEnSuLugar.*), only anadidos_recorrido.cpp is built, only the roads
# it names run, and only what they saved is made (Corpus.GuardadosDeLasVentanas),
# the release's other files staying as with CORPUS_SOLO.
set -eu
AQUI=$(cd "$(dirname "$0")/.." && pwd)
VERSION=${1:-2cf44b8}
VIEJO=${2:-/work/old-$VERSION}
CONSTRUIDO=${3:-$VIEJO/build}
case $VERSION in
  2cf44b8) SALIDA=$AQUI/app/project/tests/fixtures/anterior ;;
  731ec74 | 21285fc6) SALIDA=$AQUI/app/project/tests/fixtures/anterior/$VERSION ;;
  *) echo "versión desconocida: $VERSION (2cf44b8, 731ec74 o 21285fc6)" >&2; exit 1 ;;
esac
TRABAJO=$(mktemp -d)
trap 'rm -rf "$TRABAJO"' EXIT

case $(git -C "$VIEJO" rev-parse HEAD) in
  "$VERSION"*) ;;
  *) echo "$VIEJO no es $VERSION" >&2; exit 1 ;;
esac

QT="-DQT_CHARTS_LIB -DQT_CORE_LIB -DQT_DATAVISUALIZATION_LIB -DQT_GUI_LIB -DQT_NETWORK_LIB -DQT_NO_DEBUG
-DQT_OPENGLWIDGETS_LIB -DQT_OPENGL_LIB -DQT_PRINTSUPPORT_LIB -DQT_QMLINTEGRATION_LIB -DQT_QMLMODELS_LIB -DQT_QML_LIB
-DQT_QUICK_LIB -DQT_WIDGETS_LIB"
for m in QtWidgets "" QtCore QtGui QtPrintSupport QtCharts QtOpenGL QtOpenGLWidgets QtDataVisualization QtQml \
  QtQmlIntegration QtNetwork QtQuick QtQmlModels; do
  QT="$QT -isystem /usr/include/x86_64-linux-gnu/qt6/$m"
done
QT="$QT -isystem /usr/lib/x86_64-linux-gnu/qt6/mkspecs/linux-g++"

# One source compiled as the release's tests are: compilar.sh <source> <object> [include folders first].
cat > "$TRABAJO/compilar.sh" <<SH
#!/bin/sh
f=\$1; o=\$2; shift 2
for i in "\$@"; do set -- "\$@" -I"\$i"; shift; done
exec c++ -std=c++20 -O2 -DNDEBUG -fno-fast-math -fPIC -DGTEST_HAS_PTHREAD=1 \\
  -DPV_BIN_DIR='"$CONSTRUIDO/bin"' -DPV_SOURCE_DIR='"$VIEJO"' $(echo $QT) "\$@" -I"$VIEJO" -c "\$f" -o "\$o"
SH
chmod +x "$TRABAJO/compilar.sh"
"$TRABAJO/compilar.sh" "$AQUI/scripts/corpus_anterior/corpus_anterior.cpp" "$TRABAJO/corpus_anterior.o"

RECORRIDOS_SOLO=${CORPUS_RECORRIDOS:-}
SOLO=${CORPUS_SOLO:-}
[ -z "$RECORRIDOS_SOLO" ] || SOLO=Corpus.GuardadosDeLasVentanas
# The release's roads through its own windows, from a copy of its road tests
# whose harness keeps what each road saves (guardados_recorrido.h).
COPIA=$TRABAJO/copia/app/tests/recorrido
if [ -z "$SOLO" ] || [ -n "$RECORRIDOS_SOLO" ]; then
mkdir -p "$COPIA" "$TRABAJO/ventanas"
cp "$VIEJO"/app/tests/recorrido/*.cpp "$VIEJO"/app/tests/recorrido/*.h "$COPIA"/
mkdir -p "$TRABAJO/copia/scripts/corpus_anterior"
cp "$AQUI/scripts/corpus_anterior/guardados_recorrido.h" "$TRABAJO/copia/scripts/corpus_anterior/"
python3 - "$COPIA/recorrido_prueba.h" <<'PY'
import sys
p = sys.argv[1]
s = open(p, encoding='utf-8').read()
s = s.replace('#pragma once', '#pragma once\n#include "scripts/corpus_anterior/guardados_recorrido.h"', 1)
a = '    host.Limpiar();\n  }\n  void TearDown() override {\n    form.reset();'
assert a in s, 'the road harness is not the expected one'
s = s.replace(a, '    host.Limpiar();\n    corpus::FotoDelRecorrido(carpeta);\n  }\n  void TearDown() override {\n'
              '    corpus::GuardadosDelRecorrido(carpeta);\n    form.reset();', 1)
open(p, 'w', encoding='utf-8').write(s)
PY
RECORRIDOS="recorrido_test generadores_test variantes_test documentos_test obra_nueva_test anadir_test
casa_asistente_test instalaciones_test instalaciones_honradas_test"
if [ "$VERSION" != 2cf44b8 ]; then
  cp "$AQUI/scripts/corpus_anterior/anadidos_recorrido.cpp" "$COPIA/"
  RECORRIDOS="$RECORRIDOS anadidos_recorrido"
fi
[ -z "$RECORRIDOS_SOLO" ] || RECORRIDOS=anadidos_recorrido
for f in $RECORRIDOS; do echo "$f"; done | xargs -P 5 -I{} "$TRABAJO/compilar.sh" "$COPIA/{}.cpp" "$TRABAJO/{}.o" \
  "$TRABAJO/copia" "$CONSTRUIDO/app/tests/recorrido/recorrido_tests_autogen/include"
fi

# The libraries of the release's window tests, in their link order (the
# main window's rules have a library of their own from 21285fc6 on).
B=$CONSTRUIDO
REGLAS=""
[ ! -f "$B/app/ui/main/libpv_reglas_principal.a" ] || REGLAS="$B/app/ui/main/libpv_reglas_principal.a"
LIBS="$B/app/entry/libpv_piezas_programa.a $B/app/ui/main/libpv_ui_main.a $B/app/ui/results/libpv_ui_results.a
$B/app/ui/results/libpv_ui_he1.a $B/app/ui/building/libpv_ui_building.a $B/app/ui/systems/libpv_ui_systems.a
$B/app/reports/libpv_impresor.a $B/app/reports/libpv_reports.a $B/app/engine/libpv_engine.a $B/app/project/libpv_project.a
$B/platform/os/libpv_os.a $B/platform/ui/libpv_ui.a $B/app/ui/results/libpv_ui_despeje.a
$B/app/ui/results/libpv_he1_reglas.a $B/app/ui/systems/libpv_ui_systems_reglas.a $B/app/ui/main/libpv_ui_main.a $REGLAS
$B/app/project/escritor/libpv_escritor.a $B/app/reports/libpv_reports.a $B/app/reports/certificado/libpv_listas_certificado.a
$B/app/ui/results/libpv_reglas_resultados.a $B/app/reports/libpv_medidas_mejora.a $B/app/reports/certificado/libpv_certificado.a
$B/platform/os/libpv_os.a $B/app/reports/descripcion/libpv_descripcion.a $B/app/project/libpv_project.a $B/app/engine/libpv_engine.a
/usr/lib/x86_64-linux-gnu/libpng.so /usr/lib/x86_64-linux-gnu/libz.so /usr/lib/x86_64-linux-gnu/libjpeg.so
$B/app/entry/libpv_funbas.a $B/app/entry/libpv_rutinas_basicas.a $B/app/entry/libpv_rutinas_envolvente.a
$B/app/entry/libpv_funbas.a $B/app/entry/libpv_rutinas_basicas.a $B/app/entry/libpv_rutinas_envolvente.a
$B/app/model/libpv_model.a $B/common/xml/libpv_xml.a $B/platform/ui/libpv_ui.a $B/platform/rtl/libpv_rtl.a"
SISTEMA="/usr/lib/x86_64-linux-gnu/libgtest_main.a /usr/lib/x86_64-linux-gnu/libgtest.a
  -lQt6PrintSupport -lQt6Charts -lQt6OpenGLWidgets -lQt6Widgets -lQt6DataVisualization -lQt6Quick -lQt6OpenGL
  -lQt6Gui -lGLX -lOpenGL -lQt6QmlModels -lQt6Qml -lQt6Network -lQt6Core -lpthread"
c++ -O2 "$TRABAJO/corpus_anterior.o" -o "$TRABAJO/corpus_anterior" $LIBS $SISTEMA
if [ -z "$SOLO" ] || [ -n "$RECORRIDOS_SOLO" ]; then
  OBJETOS=""
  for f in $RECORRIDOS; do OBJETOS="$OBJETOS $TRABAJO/$f.o"; done
  c++ -O2 $OBJETOS -o "$TRABAJO/recorridos" $B/platform/ui/libpv_ui_prueba.a $LIBS $B/platform/ui/libpv_ui_prueba.a $SISTEMA

  # The roads: a road that fails keeps what it saved before failing.
  CORPUS_VENTANAS=$TRABAJO/ventanas CORPUS_FUENTES=$VIEJO QT_QPA_PLATFORM=offscreen \
    timeout 2400 "$TRABAJO/recorridos" --gtest_filter="${RECORRIDOS_SOLO:-*}" > "$TRABAJO/recorridos.registro" 2>&1 || true
  grep -E '^\[  (PASSED|FAILED) ' "$TRABAJO/recorridos.registro" || true
  # Why a road failed, as it said it.
  grep -E -A6 ': Failure$' "$TRABAJO/recorridos.registro" | head -200 || true
fi

if [ -n "$SOLO" ]; then
  mkdir -p "$SALIDA"
  CORPUS_SALIDA=$SALIDA CORPUS_FUENTES=$VIEJO CORPUS_VENTANAS=$TRABAJO/ventanas QT_QPA_PLATFORM=offscreen \
    "$TRABAJO/corpus_anterior" --gtest_filter="$SOLO" | tee "$TRABAJO/registro"
  grep -v '^\[' "$TRABAJO/registro" | grep -v "^Running main" | grep -v "^Note: Google Test filter" \
    > "$TRABAJO/nuevo" || true
  # An entry of the log is a line led by a save's name and a colon, with
  # the lines after it up to the next such line; one this run writes again
  # takes its place, a new one goes last.
  touch "$SALIDA/LEEME.registro"
  python3 - "$SALIDA/LEEME.registro" "$TRABAJO/nuevo" <<'PY'
import re, sys
entrada = re.compile(r'^([A-Za-z0-9_.+-]+): ')
def entradas(texto):
    v = []
    for l in texto.splitlines(keepends=True):
        m = entrada.match(l)
        if m or not v: v.append([m.group(1) if m else '', l])
        else: v[-1][1] += l
    return v
viejo, nuevo = (entradas(open(f, encoding='utf-8').read()) for f in sys.argv[1:3])
de = {n: t.rstrip('\n') for n, t in nuevo if n}
nombres = {n for n, _ in viejo}
# A replaced entry keeps the blank lines that followed it.
def en_su_sitio(n, t):
    return de[n] + t[len(t.rstrip('\n')):] if n in de else t
open(sys.argv[1], 'w', encoding='utf-8').write(
    ''.join(en_su_sitio(n, t) for n, t in viejo) + ''.join(t for n, t in nuevo if n not in nombres))
PY
  exit 0
fi

# The release's own files only: the corpus of another release may live below.
mkdir -p "$SALIDA"
find "$SALIDA" -maxdepth 1 -type f -delete
CORPUS_SALIDA=$SALIDA CORPUS_FUENTES=$VIEJO CORPUS_VENTANAS=$TRABAJO/ventanas QT_QPA_PLATFORM=offscreen \
  "$TRABAJO/corpus_anterior" | tee "$TRABAJO/registro"
# What the release opened and did not certify, or could not open, is said in the log.
grep -v '^\[' "$TRABAJO/registro" | grep -v "^Running main" > "$SALIDA/LEEME.registro" || true
