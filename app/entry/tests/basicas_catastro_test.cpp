#include <gtest/gtest.h>

#include <string>

#include "app/entry/funbas.h"

namespace {

struct Referencia {
  const char* texto;
  const char* registro;
  const char* tipo;
  const char* esperado;
};

class ReferenciaCatastral : public ::testing::TestWithParam<Referencia> {};

TEST_P(ReferenciaCatastral, Estructura) {
  const auto& r = GetParam();
  EXPECT_EQ(FunBas->ValidarReferenciaCatastral(r.texto, r.registro, r.tipo), r.esperado)
      << "'" << r.texto << "' " << r.registro << " " << r.tipo;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReferenciaCatastral,
    ::testing::Values(
        // DGC parcel: 14 digits and capitals, length free.
        Referencia{"1234567AB1234C", "DGC", "Parcela", "correcto"},
        Referencia{"1234567AB1234Cx", "DGC", "Parcela", "correcto"},
        Referencia{"1234567AB123", "DGC", "Parcela", "incorrecto"},
        Referencia{"1234567AB1234-", "DGC", "Parcela", "incorrecto"},
        // DGC property: 4 digits and 2 capitals.
        Referencia{"0001AB", "DGC", "Inmueble", "correcto"}, Referencia{"0001Ab", "DGC", "Inmueble", "incorrecto"},
        Referencia{"001ABC", "DGC", "Inmueble", "incorrecto"}, Referencia{"00001AB", "DGC", "Inmueble", "incorrecto"},
        Referencia{"AF12345678", "AFA", "Parcela", "correcto"}, Referencia{"AF1234567", "AFA", "Parcela", "incorrecto"},
        Referencia{"A1234567890Z", "AFA", "Inmueble", "incorrecto"},
        Referencia{"AB12345678CD", "AFA", "Inmueble", "correcto"},
        Referencia{"1B12345678CD", "AFA", "Inmueble", "correcto"},
        Referencia{"aB12345678CD", "AFA", "Inmueble", "incorrecto"},
        Referencia{"123456789012", "BFA", "Parcela", "correcto"}, Referencia{"0123", "BFA", "Inmueble", "correcto"},
        Referencia{"01A3", "BFA", "Inmueble", "incorrecto"}, Referencia{"123456789", "GFA", "Parcela", "correcto"},
        Referencia{"1234567A", "GFA", "Inmueble", "correcto"}, Referencia{"12345678", "GFA", "Inmueble", "incorrecto"},
        Referencia{"X123456789", "RRTN", "Parcela", "correcto"},
        Referencia{"123456789012345678AB", "RRTN", "Inmueble", "correcto"},
        Referencia{"123456789012345678A1", "RRTN", "Inmueble", "incorrecto"},
        // Free part: digits and letters with at most one '-' and one '_', 3 to 36.
        Referencia{"AB-12", "DGC", "Parte", "correcto"}, Referencia{"A_B-1", "DGC", "Parte", "correcto"},
        Referencia{"A-B-1", "DGC", "Parte", "incorrecto"}, Referencia{"AB 12", "DGC", "Parte", "incorrecto"},
        Referencia{"AB", "DGC", "Parte", "incorrecto"}, Referencia{"", "DGC", "Parte", "incorrecto"},
        Referencia{"abc", "XYZ", "Parte", "correcto"},
        Referencia{"123456789012345678901234567890123456", "DGC", "Parte", "correcto"},
        Referencia{"1234567890123456789012345678901234567", "DGC", "Parte", "incorrecto"},
        // Accented letters belong to no class.
        Referencia{"ÑA1", "DGC", "Parte", "incorrecto"}, Referencia{"0001ÁB", "DGC", "Inmueble", "incorrecto"},
        // Empty cells fail with the five registries; with another text only
        // the characters count.
        Referencia{"", "DGC", "Parcela", "incorrecto"}, Referencia{"", "AFA", "Inmueble", "incorrecto"},
        Referencia{"", "BFA", "Parcela", "incorrecto"}, Referencia{"", "GFA", "Inmueble", "incorrecto"},
        Referencia{"", "RRTN", "Parcela", "incorrecto"}, Referencia{"", "Otro", "Parcela", "correcto"},
        Referencia{"abc123", "Otro", "Inmueble", "correcto"}, Referencia{"ab-1", "Otro", "Inmueble", "incorrecto"},
        Referencia{"0001AB", "dgc", "Inmueble", "correcto"}, Referencia{"0001AB", "DGC", "Otra", "correcto"}));

}  // namespace
