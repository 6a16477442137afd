#include "app/window_front_end.h"

#include "console/model_state_host.h"
#include "engine/calc_eng.h"
#include "ui/run_window.h"

// The window's state files refresh the keypad as the terminal's do: display group, labels and
// the state's key map.
extern "C" int CalcRunWindow(int argc, char** argv) {
    CCalcEng model;
    CModelStateHost host(model);
    return RunWindow(argc, argv, {model, model.CommandBox(), model, host});
}
