#pragma once
// The options the terminal front end sets by name, as the options dialog sets them: only those
// the keys depend on. The display format and precision have --format and --decimals, and the
// display-group key.

#include "engine/options_setting.h"

#include <span>
#include <string>
#include <string_view>

struct OptionField {
    std::string_view name;
    std::string_view values; // what the field takes, for the help
    // The field's value as it is set.
    std::string (*show)(const COptionsSetting& options);
    // False, and nothing set, when the value is not one the field takes.
    bool (*set)(COptionsSetting& options, std::string_view value);
};

std::span<const OptionField> OptionFields();
// nullptr when no field has the name.
const OptionField* FindOptionField(std::string_view name);
// "definekey on|off, keymap A to D, ..." for the help.
std::string OptionFieldList();
