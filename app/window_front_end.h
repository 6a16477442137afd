#pragma once
// The window front end as the module libcalc_window.so offers it. The program loads the module
// only when the window opens, so that terminal runs start without loading Qt.

#include <string>

// The module's one entry point: the model, its window and the application's event loop, until
// the window closes. Returns the program's exit status, or kNoWindow when the display does not
// answer: then it has said so on standard error and nothing has started.
extern "C" int CalcRunWindow(int argc, char** argv);

// The module's image writer for the terminal's plots: the window's renderer on Qt's offscreen
// platform, so that it works without a display. False, with the reason in `error`, when the
// image was not written. Only for runs in which no window is open.
struct PlotFigure;
extern "C" bool CalcWritePlotImage(const PlotFigure* figure, const char* path, std::string* error);

// Its name, as the program looks it up.
inline constexpr const char* kWindowModule = "libcalc_window.so";
inline constexpr const char* kWindowEntry = "CalcRunWindow";
inline constexpr const char* kPlotImageEntry = "CalcWritePlotImage";
// No exit status: statuses run from 0 to 255.
inline constexpr int kNoWindow = -1;
