#pragma once
// Construction period of a building as one of the eight class texts.

#include <string>

// A class text ("ANTE-1900", "1900-1939", "1940-1959", "1960-1978",
// "1979-2005", "2006-2012", "2013-2018", "POST-2018") is returned unchanged;
// any other text is read as a year (leading number, comma or point) and
// classified. 0 and a text without a leading number give "POST-2018".
std::string PeriodoConstruccion(const std::string& texto);
