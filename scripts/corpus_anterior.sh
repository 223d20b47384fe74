#!/bin/sh
# Makes the corpus of saves of the release 2cf44b8 (app/project/tests/fixtures/anterior):
# compiles scripts/corpus_anterior/corpus_anterior.cpp against that release's
# tree and links it with the libraries its build made, then runs it. Nothing
# of the release's tree is changed; the driver is built in a scratch folder.
#
#   scripts/corpus_anterior.sh [old tree] [old build]
#
# The old tree defaults to /work/old-2cf44b8, its build to <old tree>/build
# (RelWithDebInfo, -O2 -DNDEBUG, every target built).
set -eu
AQUI=$(cd "$(dirname "$0")/.." && pwd)
VIEJO=${1:-/work/old-2cf44b8}
CONSTRUIDO=${2:-$VIEJO/build}
SALIDA=$AQUI/app/project/tests/fixtures/anterior
TRABAJO=$(mktemp -d)
trap 'rm -rf "$TRABAJO"' EXIT

[ "$(git -C "$VIEJO" rev-parse --short=7 HEAD)" = 2cf44b8 ] || { echo "$VIEJO no es 2cf44b8" >&2; exit 1; }

QT="-DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_NO_DEBUG"
for m in QtWidgets "" QtCore QtGui QtPrintSupport QtCharts QtOpenGL QtOpenGLWidgets QtDataVisualization; do
  QT="$QT -isystem /usr/include/x86_64-linux-gnu/qt6/$m"
done
QT="$QT -isystem /usr/lib/x86_64-linux-gnu/qt6/mkspecs/linux-g++"

c++ -std=c++20 -O2 -DNDEBUG -fno-fast-math -fPIC -DGTEST_HAS_PTHREAD=1 \
  -DPV_BIN_DIR="\"$CONSTRUIDO/bin\"" -DPV_SOURCE_DIR="\"$VIEJO\"" $QT -I"$VIEJO" \
  -c "$AQUI/scripts/corpus_anterior/corpus_anterior.cpp" -o "$TRABAJO/corpus_anterior.o"

# The libraries of the release's window tests, in their link order.
B=$CONSTRUIDO
LIBS="$B/app/entry/libpv_piezas_programa.a $B/app/ui/main/libpv_ui_main.a $B/app/ui/results/libpv_ui_results.a
$B/app/ui/results/libpv_ui_he1.a $B/app/ui/building/libpv_ui_building.a $B/app/ui/systems/libpv_ui_systems.a
$B/app/reports/libpv_impresor.a $B/app/reports/libpv_reports.a $B/app/engine/libpv_engine.a $B/app/project/libpv_project.a
$B/platform/os/libpv_os.a $B/platform/ui/libpv_ui.a $B/app/ui/results/libpv_ui_despeje.a
$B/app/ui/results/libpv_he1_reglas.a $B/app/ui/systems/libpv_ui_systems_reglas.a $B/app/ui/main/libpv_ui_main.a
$B/app/project/escritor/libpv_escritor.a $B/app/reports/libpv_reports.a $B/app/reports/certificado/libpv_listas_certificado.a
$B/app/ui/results/libpv_reglas_resultados.a $B/app/reports/libpv_medidas_mejora.a $B/app/reports/certificado/libpv_certificado.a
$B/platform/os/libpv_os.a $B/app/reports/descripcion/libpv_descripcion.a $B/app/project/libpv_project.a $B/app/engine/libpv_engine.a
/usr/lib/x86_64-linux-gnu/libpng.so /usr/lib/x86_64-linux-gnu/libz.so /usr/lib/x86_64-linux-gnu/libjpeg.so
$B/app/entry/libpv_funbas.a $B/app/entry/libpv_rutinas_basicas.a $B/app/entry/libpv_rutinas_envolvente.a
$B/app/entry/libpv_funbas.a $B/app/entry/libpv_rutinas_basicas.a $B/app/entry/libpv_rutinas_envolvente.a
$B/app/model/libpv_model.a $B/common/xml/libpv_xml.a $B/platform/ui/libpv_ui.a $B/platform/rtl/libpv_rtl.a"
c++ -O2 "$TRABAJO/corpus_anterior.o" -o "$TRABAJO/corpus_anterior" $LIBS \
  /usr/lib/x86_64-linux-gnu/libgtest_main.a /usr/lib/x86_64-linux-gnu/libgtest.a \
  -lQt6PrintSupport -lQt6Charts -lQt6OpenGLWidgets -lQt6Widgets -lQt6DataVisualization -lQt6Quick -lQt6OpenGL \
  -lQt6Gui -lGLX -lOpenGL -lQt6QmlModels -lQt6Qml -lQt6Network -lQt6Core -lpthread

rm -rf "$SALIDA"
mkdir -p "$SALIDA"
CORPUS_SALIDA=$SALIDA CORPUS_FUENTES=$VIEJO QT_QPA_PLATFORM=offscreen "$TRABAJO/corpus_anterior" | tee "$TRABAJO/registro"
# What the release opened and did not certify, or could not open, is said in the log.
grep -v '^\[' "$TRABAJO/registro" | grep -v "^Running main" > "$SALIDA/LEEME.registro" || true
