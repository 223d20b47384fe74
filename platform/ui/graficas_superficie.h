#pragma once
// The colours of a surface chart by height. Over a range holding both signs
// zero is drawn pale, negative values from blue, positive ones up to red:
// the hours with nothing (a demand of 0) read as the chart's zero level,
// not as a coloured sheet among the values.

#include <QColor>
#include <QLinearGradient>

namespace ui {

QLinearGradient GradienteSuperficie(double minimo, double maximo);
// The colour the gradient gives a value of the range (for tests).
QColor ColorSuperficie(double minimo, double maximo, double valor);

}  // namespace ui
