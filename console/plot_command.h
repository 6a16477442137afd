#pragma once
// What :help says of :plot's forms.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 7> kPlotHelp = {
    ":plot EXPR[; EXPR...] [FROM TO [POINTS]] [y=LOW:HIGH] plots functions of x,",
    "from -10 to 10 at 400 points unless given, in the angle unit in use; a point",
    "where one fails is left out. :plot data [line|points|hist [BINS]|box] plots the",
    "data set; :plot loan AMOUNT RATE PERIODS a loan's balance and payments, RATE in",
    "percent per period. The plot fills the terminal; ending in > FILE.png or >",
    "FILE.svg, or with --plot-out FILE, it is written as an image by the window's",
    "renderer instead.",
};
