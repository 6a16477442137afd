#pragma once
// A figure drawn in the terminal with Unicode braille cells, each 2 dots wide and 4 high: the
// title, the plotting area with the y axis labelled on the left (and the second axis on the
// right), the x axis labelled under it, and the legend. Labels are in the figure's display
// format.

#include "plot/figure.h"

#include <string>
#include <vector>

// UTF-8 lines, at most `columns` characters wide and `rows` lines high (at least 20 by 8).
std::vector<std::string> RenderBraille(const PlotFigure& figure, int columns, int rows);
