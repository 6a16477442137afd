#include "console/option_fields.h"

#include "engine/key_tables.h"

#include <algorithm>
#include <array>

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

// An on-or-off field takes "on" or "off".
bool SetSwitch(int32_t& field, std::string_view value) {
    const bool on = EqualNoCase(value, "on");
    if (!on && !EqualNoCase(value, "off")) {
        return false;
    }
    field = on ? 1 : 0;
    return true;
}

std::string SwitchText(int32_t field) {
    return field != 0 ? "on" : "off";
}

constexpr std::array<OptionField, 3> kFields = {{
    {"definekey", "on|off",
     [](const COptionsSetting& options) { return SwitchText(options.defineKeyMode); },
     [](COptionsSetting& options, std::string_view value) {
         return SetSwitch(options.defineKeyMode, value);
     }},
    {"keymap", "A to D",
     [](const COptionsSetting& options) {
         return std::string(1, static_cast<char>('A' + options.activeKeyMap));
     },
     [](COptionsSetting& options, std::string_view value) {
         const int32_t map = value.size() == 1 ? Lower(value.front()) - 'a' : -1;
         if (map < 0 || map >= kKeyMapCount) {
             return false;
         }
         options.activeKeyMap = map;
         return true;
     }},
    {"warnings", "on|off",
     [](const COptionsSetting& options) { return SwitchText(options.showWarnings); },
     [](COptionsSetting& options, std::string_view value) {
         return SetSwitch(options.showWarnings, value);
     }},
}};

} // namespace

std::span<const OptionField> OptionFields() {
    return kFields;
}

const OptionField* FindOptionField(std::string_view name) {
    const auto found = std::ranges::find_if(
        kFields, [name](const OptionField& field) { return EqualNoCase(field.name, name); });
    return found == kFields.end() ? nullptr : &*found;
}

std::string OptionFieldList() {
    std::string list;
    for (const OptionField& field : kFields) {
        list += list.empty() ? "" : ", ";
        list += std::string(field.name) + " " + std::string(field.values);
    }
    return list;
}
