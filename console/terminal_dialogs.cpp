#include "console/terminal_dialogs.h"

#include "console/option_fields.h"
#include "console/terminal_text.h"
#include "display/date_literal.h"
#include "platform/oledate/oledate.h"
#include "platform/text/text_trim.h"

#include <charconv>

namespace {

// The whole text as a number of the type asked for.
template <class Number>
std::optional<Number> NumberOf(TextView typed) {
    const std::string text = TextToUtf8(typed);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// What the user typed for a date: a day number, or a date text, between "#" or not.
std::optional<DATE> DateOf(TextView typed) {
    if (typed.size() >= 2 && typed.front() == u'#' && typed.back() == u'#') {
        typed = Trim(typed.substr(1, typed.size() - 2));
    }
    if (const std::optional<double> number = NumberOf<double>(typed)) {
        return number;
    }
    return DateFromText(typed);
}

Text LiteralOf(DATE date) {
    SystemTime time;
    return VariantTimeToSystemTime(date, time) ? FormatDateLiteral(time) : Text();
}

} // namespace

std::optional<Text> CTerminalDialogs::Ask(std::string_view prompt) {
    if (answers_ == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::string> line = answers_->ReadLine(prompt);
    if (!line) {
        return std::nullopt;
    }
    return Text(Trim(TextFromUtf8(*line)));
}

std::optional<DATE> CTerminalDialogs::AskDate(DATE initial) {
    const std::string prompt = "Date [" + TextToUtf8(LiteralOf(initial)) + "]: ";
    while (const std::optional<Text> typed = Ask(prompt)) {
        if (typed->empty()) {
            return initial;
        }
        if (const std::optional<DATE> date = DateOf(*typed)) {
            return date;
        }
        WriteTextLine(out_, u"Not a date: " + *typed);
    }
    return std::nullopt;
}

std::optional<int> CTerminalDialogs::PickItem(TextView title, std::span<const Text> lines) {
    if (answers_ == nullptr) {
        return std::nullopt;
    }
    if (!title.empty()) {
        WriteTextLine(out_, title);
    }
    for (const Text& line : lines) {
        WriteTextLine(out_, line, "  ");
    }
    const std::optional<Text> typed = Ask("Item number: ");
    return typed ? NumberOf<int>(*typed) : std::nullopt;
}

void CTerminalDialogs::ShowMessageBox(TextView text) {
    WriteTextLines(out_, text);
}

void CTerminalDialogs::ShowPlot(TextView request) {
    if (plot_) {
        plot_(request);
    }
}

bool CTerminalDialogs::AskOkCancel(TextView text) {
    if (answers_ == nullptr) {
        return false;
    }
    WriteTextLines(out_, text);
    const std::optional<Text> typed = Ask("OK? [y/N] ");
    return typed && (TextEqualNoCase(*typed, u"y") || TextEqualNoCase(*typed, u"yes"));
}

std::optional<Text> CTerminalDialogs::AskText(TextView title, TextView message, TextView input) {
    if (answers_ == nullptr) {
        return std::nullopt;
    }
    if (!title.empty()) {
        WriteTextLine(out_, title);
    }
    WriteTextLines(out_, Trim(message));
    const TextView preset = Trim(input);
    const std::optional<Text> typed =
        Ask(preset.empty() ? std::string("> ") : "[" + TextToUtf8(preset) + "] ");
    if (typed && typed->empty()) {
        return Text(preset);
    }
    return typed;
}

bool CTerminalDialogs::EditOptions(COptionsSetting& options) {
    for (const std::string& line : OptionLines(options)) {
        WriteTextLine(out_, line);
    }
    return false;
}
