#include "console/option_fields.h"

#include "console/command_words.h"
#include "console/format_names.h"
#include "engine/key_tables.h"
#include "engine/option_limits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

constexpr double kPercent = 100.0;

std::string Refused(std::string_view name, std::string_view takes) {
    return "The option " + std::string(name) + " takes " + std::string(takes);
}

// An on-or-off field takes "on" or "off".
std::string SetSwitch(int32_t& field, std::string_view name, std::string_view value) {
    const bool on = EqualNoCase(value, "on");
    if (!on && !EqualNoCase(value, "off")) {
        return Refused(name, "on or off");
    }
    field = on ? 1 : 0;
    return {};
}

std::string SwitchText(int32_t field) {
    return field != 0 ? "on" : "off";
}

std::optional<double> NumberOf(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string NumberText(double value) {
    return TextToUtf8(OptionNumberText(value));
}

// A number box of the dialog: the value, scaled as the record stores it, when in range.
std::string SetNumber(double& field, std::string_view value, OptionRange range, double scale) {
    const std::optional<double> number = NumberOf(value);
    if (const std::optional<Text> refused = NumberRefusal(number, range)) {
        return TextToUtf8(*refused);
    }
    field = *number / scale;
    return {};
}

constexpr std::array<OptionField, 13> kFields = {{
    {"angle", "degree|radian",
     [](const COptionsSetting& o) { return std::string(o.angleMode == 1 ? "radian" : "degree"); },
     [](COptionsSetting& o, std::string_view v) {
         const bool radian = EqualNoCase(v, "radian") || EqualNoCase(v, "rad");
         if (!radian && !EqualNoCase(v, "degree") && !EqualNoCase(v, "deg")) {
             return Refused("angle", "degree or radian");
         }
         o.angleMode = radian ? 1 : 0;
         return std::string();
     }},
    {"decimals", "-9 to 16", [](const COptionsSetting& o) { return std::to_string(o.decimals); },
     [](COptionsSetting& o, std::string_view v) {
         int32_t decimals = 0;
         const auto [stop, failure] = std::from_chars(v.data(), v.data() + v.size(), decimals);
         const bool whole = !v.empty() && failure == std::errc() && stop == v.data() + v.size();
         if (const std::optional<Text> refused =
                 DecimalsRefusal(whole ? decimals : kMaxDecimals + 1)) {
             return TextToUtf8(*refused);
         }
         o.decimals = decimals;
         return std::string();
     }},
    {"format", "0 to 15 or a name",
     [](const COptionsSetting& o) {
         const auto names = DisplayFormatNames();
         return o.displayFormat >= 0 && o.displayFormat < static_cast<int32_t>(names.size())
                    ? std::string(names[static_cast<std::size_t>(o.displayFormat)])
                    : std::to_string(o.displayFormat);
     },
     [](COptionsSetting& o, std::string_view v) {
         const std::optional<int> format = DisplayFormatOf(v);
         if (!format) {
             return Refused("format", "0 to 15 or one of: " + DisplayFormatNameList());
         }
         o.displayFormat = *format;
         return std::string();
     }},
    {"tip", "a percentage",
     [](const COptionsSetting& o) { return NumberText(o.tipRate * kPercent); },
     [](COptionsSetting& o, std::string_view v) {
         return SetNumber(o.tipRate, v, kTipPercentRange, kPercent);
     }},
    {"tax", "a percentage",
     [](const COptionsSetting& o) { return NumberText(o.taxRate * kPercent); },
     [](COptionsSetting& o, std::string_view v) {
         return SetNumber(o.taxRate, v, kTaxPercentRange, kPercent);
     }},
    {"fx", "foreign currency per domestic",
     [](const COptionsSetting& o) { return NumberText(o.exchangeRate); },
     [](COptionsSetting& o, std::string_view v) {
         return SetNumber(o.exchangeRate, v, kExchangeRateRange, 1.0);
     }},
    {"1/fx", "", nullptr,
     [](COptionsSetting& o, std::string_view v) {
         if (!v.empty()) {
             return std::string("The option 1/fx takes no value: it inverts fx");
         }
         // As the dialog's button, the rate is checked first.
         if (const std::optional<Text> refused =
                 NumberRefusal(o.exchangeRate, kExchangeRateRange)) {
             return TextToUtf8(*refused);
         }
         o.exchangeRate = InvertedExchangeRate(o.exchangeRate);
         return std::string();
     }},
    {"warnings", "on|off", [](const COptionsSetting& o) { return SwitchText(o.showWarnings); },
     [](COptionsSetting& o, std::string_view v) {
         return SetSwitch(o.showWarnings, "warnings", v);
     }},
    {"timer", "on|off", [](const COptionsSetting& o) { return SwitchText(o.showTimer); },
     [](COptionsSetting& o, std::string_view v) { return SetSwitch(o.showTimer, "timer", v); }},
    {"startfile", "FILE", [](const COptionsSetting& o) { return TextToUtf8(o.startFile); },
     [](COptionsSetting& o, std::string_view v) {
         if (v.empty()) {
             return Refused("startfile", "the path of a state file");
         }
         o.startFile = TextFromUtf8(v);
         return std::string();
     }},
    {"autoload", "on|off", [](const COptionsSetting& o) { return SwitchText(o.autoLoad); },
     [](COptionsSetting& o, std::string_view v) { return SetSwitch(o.autoLoad, "autoload", v); }},
    {"keymap", "A to D",
     [](const COptionsSetting& o) {
         return std::string(1, static_cast<char>('A' + o.activeKeyMap));
     },
     [](COptionsSetting& o, std::string_view v) {
         const int32_t map = v.size() == 1 ? (v.front() | 0x20) - 'a' : -1;
         if (map < 0 || map >= kKeyMapCount) {
             return Refused("keymap", "A to D");
         }
         o.activeKeyMap = map;
         return std::string();
     }},
    {"definekey", "on|off", [](const COptionsSetting& o) { return SwitchText(o.defineKeyMode); },
     [](COptionsSetting& o, std::string_view v) {
         return SetSwitch(o.defineKeyMode, "definekey", v);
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
        list += std::string(field.name);
        if (!field.values.empty()) {
            list += " " + std::string(field.values);
        }
    }
    return list;
}

std::vector<std::string> OptionLines(const COptionsSetting& options) {
    std::vector<std::string> lines;
    for (const OptionField& field : kFields) {
        if (field.show != nullptr) {
            lines.push_back(std::string(field.name) + " " + field.show(options));
        }
    }
    return lines;
}
