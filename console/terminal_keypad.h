#pragma once
// The keypad on a terminal: the labels the model gives the keys, for the front end to name and
// list them, and the line picked in the information area's list. The keys have no window; the
// front end presses them by name on the model, which keeps which blocks accept presses.

#include "console/terminal_info_area.h"
#include "engine/key_tables.h"
#include "engine/keypad_surface.h"

#include <array>
#include <functional>

class CTerminalKeypad : public CKeypadSurface {
public:
    // The information area outlives the keypad; saveSettings writes the start-file values to
    // the profile, when the run keeps one.
    CTerminalKeypad(const CTerminalInfoArea& info,
                    std::function<void(int32_t, TextView)> saveSettings);

    void SetFunctionKeyLabel(int32_t position, TextView label) override;
    void SetFixedKeyLabel(int32_t position, TextView label) override;
    void EnableKeyGroup(KeyGroup, bool) override {}
    int32_t SelectedLine() const override { return info_.SelectedLine(); }
    void SaveStartFileSettings(int32_t autoLoad, TextView startFile) override;

    const Text& FixedKeyLabel(int32_t position) const;
    const Text& FunctionKeyLabel(int32_t position) const;

private:
    const CTerminalInfoArea& info_;
    std::function<void(int32_t, TextView)> saveSettings_;
    std::array<Text, kFixedKeyCount> fixedLabels_;       // the default names until the model sets
    std::array<Text, kFunctionKeyCount> functionLabels_; // from the current key map
};
