#pragma once
// The window kit in one include: forms, controls, grids, pages, trees and
// lists, pictures, dialogs and message boxes. Charts (TChart and its series
// on Qt Charts and Qt DataVisualization) will live beside these, in
// platform/ui/graficas.

#include "platform/ui/arbol.h"
#include "platform/ui/controles.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/estandar.h"
#include "platform/ui/formulario.h"
#include "platform/ui/graficos.h"
#include "platform/ui/paginas.h"
#include "platform/ui/rejilla.h"
#include "platform/ui/strings.h"
#include "platform/ui/tipos.h"
