#pragma once
// The options the terminal front end sets by name: every option of the options dialog, each
// checked as the dialog checks it (with the model's limits and the dialog's words), on a copy of
// the options record that is taken over only when the value was accepted.

#include "engine/options_setting.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct OptionField {
    std::string_view name;
    std::string_view values; // what the field takes, for the help; empty: it takes no value
    // The field's value as it is set; null for an action such as 1/fx, which has none.
    std::string (*show)(const COptionsSetting& options);
    // Why the value was refused, nothing set then; empty when it was set.
    std::string (*set)(COptionsSetting& options, std::string_view value);
};

std::span<const OptionField> OptionFields();
// nullptr when no field has the name, in any case.
const OptionField* FindOptionField(std::string_view name);
// "angle degree|radian, decimals -9 to 16, ..." for the help.
std::string OptionFieldList();
// "NAME VALUE" for each field that has a value, as :options lists them.
std::vector<std::string> OptionLines(const COptionsSetting& options);
