#include "console/terminal_keypad.h"

#include <utility>

namespace {

std::size_t At(int32_t index) {
    return static_cast<std::size_t>(index);
}

} // namespace

CTerminalKeypad::CTerminalKeypad(const CTerminalInfoArea& info,
                                 std::function<void(int32_t, TextView)> saveSettings)
    : info_(info), saveSettings_(std::move(saveSettings)) {
    for (int32_t position = 0; position < kFixedKeyCount; ++position) {
        fixedLabels_[At(position)] = DefaultFixedKeys()[At(position)].name;
    }
}

void CTerminalKeypad::SetFunctionKeyLabel(int32_t position, TextView label) {
    functionLabels_[At(position)] = label;
}

void CTerminalKeypad::SetFixedKeyLabel(int32_t position, TextView label) {
    fixedLabels_[At(position)] = label;
}

void CTerminalKeypad::SaveStartFileSettings(int32_t autoLoad, TextView startFile) {
    if (saveSettings_) {
        saveSettings_(autoLoad, startFile);
    }
}

const Text& CTerminalKeypad::FixedKeyLabel(int32_t position) const {
    return fixedLabels_[At(position)];
}

const Text& CTerminalKeypad::FunctionKeyLabel(int32_t position) const {
    return functionLabels_[At(position)];
}
