#pragma once
// The whole building data model.

#include "app/model/composicion.h"
#include "app/model/edificio.h"
#include "app/model/gestor_edif_activo.h"
#include "app/model/huecos.h"
#include "app/model/recinto.h"
#include "app/model/registros.h"
#include "app/model/serie_horaria.h"
#include "app/model/sistema_residencial.h"
#include "app/model/valores.h"
#include "app/model/ventana_principal.h"
