// The front end's commands for the keypad: keys pressed by name, the list on show picked or
// cancelled, the box typed into and its caret moved, the options the keys depend on, and what
// each of them did, printed.

#include "console/command_words.h"
#include "console/console_runner.h"
#include "console/option_fields.h"
#include "console/terminal_text.h"
#include "platform/text/format.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view kIndent = "  ";
constexpr int32_t kFunctionKeysPerLine = 5;
constexpr std::size_t kFunctionKeyWidth = 13; // "F20 " and a label of up to 9 characters
constexpr std::size_t kLineWidth = 80;

// A count typed after a command: a whole number from 1 on; nothing for anything else.
std::optional<int32_t> CountOf(std::string_view text) {
    int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 1) {
        return std::nullopt;
    }
    return count;
}

} // namespace

LineResult CConsoleRunner::Key(std::string_view argument) {
    if (argument.empty()) {
        return Mistake(":key needs the name of a key (:keys lists them)");
    }
    KeyResult result = KeyResult::Nothing;
    bool pressed = false;
    std::string_view rest = argument;
    // Each name is found among the labels as the keys before it left them.
    for (std::string_view name = TakeWord(rest); !name.empty(); name = TakeWord(rest)) {
        const std::optional<KeyTarget> key =
            FindName(KeyNames(session_.Keypad()), TextFromUtf8(name));
        std::string refusal;
        if (!key) {
            refusal = "Unknown key " + std::string(name) + " (:keys lists the keys' names)";
        } else if (!session_.IsEnabled(*key)) {
            refusal = "The key " + std::string(name) + " does not act in define-key mode";
        }
        if (!refusal.empty()) {
            if (pressed) {
                KeyOutcome(result);
            }
            return Mistake(refusal);
        }
        result = session_.PressKey(*key, false);
        pressed = true;
        if (result == KeyResult::Failed) {
            break;
        }
    }
    return KeyOutcome(result);
}

LineResult CConsoleRunner::KeyHelp(std::string_view name) {
    std::vector<KeyName> names = KeyNames(session_.Keypad());
    std::vector<KeyName> entries = EntryNames(session_.Model());
    names.insert(names.end(), std::make_move_iterator(entries.begin()),
                 std::make_move_iterator(entries.end()));
    const std::optional<KeyTarget> key = FindName(names, TextFromUtf8(name));
    if (!key) {
        return Mistake("Unknown key or entry " + std::string(name) +
                       " (:keys lists the keys' names)");
    }
    if (!session_.IsEnabled(*key)) {
        return Mistake("The key " + std::string(name) + " does not act in define-key mode");
    }
    return KeyOutcome(session_.PressKey(*key, true));
}

LineResult CConsoleRunner::Keys(std::string_view) {
    const CTerminalKeypad& keypad = session_.Keypad();
    const CKeypad& keys = session_.Model().Keypad();
    std::string title = "Function keys of key map ";
    title += static_cast<char>('A' + keys.CurrentKeyMap());
    title += session_.Model().Options().defineKeyMode != 0 ? " (define-key mode):" : ":";
    WriteTextLine(presentation_.out, title);
    std::string line;
    for (int32_t position = 0; position < kFunctionKeyCount; ++position) {
        const Text& label = keypad.FunctionKeyLabel(position);
        std::string cell = "F" + std::to_string(position + 1) + " " +
                           (label.empty() ? std::string("-") : TextToUtf8(label));
        if (position % kFunctionKeysPerLine != kFunctionKeysPerLine - 1) {
            cell.resize(std::max(cell.size() + 1, kFunctionKeyWidth), ' ');
        }
        line += cell;
        if (position % kFunctionKeysPerLine == kFunctionKeysPerLine - 1) {
            WriteTextLine(presentation_.out, line, kIndent);
            line.clear();
        }
    }
    WriteTextLine(presentation_.out, "Fixed keys:");
    line.clear();
    for (const Text& name : FixedKeyNames(keypad)) {
        const std::string word = TextToUtf8(name);
        if (!line.empty() && kIndent.size() + line.size() + 1 + word.size() > kLineWidth) {
            WriteTextLine(presentation_.out, line, kIndent);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    WriteTextLine(presentation_.out, line, kIndent);
    return LineResult::Done;
}

LineResult CConsoleRunner::Pick(std::string_view argument) {
    if (argument.empty()) {
        return Cancel(argument);
    }
    CTerminalInfoArea& area = session_.InfoArea();
    if (!area.IsPicking()) {
        return Mistake("No list on show to pick from (keys such as Mem and Trig offer one)");
    }
    const std::optional<int32_t> line = CountOf(argument);
    const auto count = static_cast<int32_t>(area.Lines().size());
    if (!line || *line > count) {
        return Mistake(count == 0 ? std::string("The list on show has no lines; :cancel closes it")
                                  : "Pick a line from 1 to " + std::to_string(count) +
                                        ", or :cancel the list");
    }
    return KeyOutcome(session_.Pick(*line - 1));
}

LineResult CConsoleRunner::Cancel(std::string_view) {
    if (!session_.InfoArea().IsPicking()) {
        return Mistake("No list on show to cancel");
    }
    return KeyOutcome(session_.CancelPick());
}

LineResult CConsoleRunner::Type(std::string_view argument) {
    if (argument.empty()) {
        return Mistake(":type needs the text to type");
    }
    const Text typed = TextFromUtf8(argument);
    CCmdEdit& box = session_.Model().CommandBox();
    return KeyOutcome(session_.Watch([&] {
        for (const char16_t unit : typed) {
            box.TypeCharacter(unit);
        }
    }));
}

LineResult CConsoleRunner::Left(std::string_view argument) {
    return MoveCaret(argument, -1);
}

LineResult CConsoleRunner::Right(std::string_view argument) {
    return MoveCaret(argument, 1);
}

LineResult CConsoleRunner::MoveCaret(std::string_view argument, int32_t direction) {
    const std::optional<int32_t> count = argument.empty() ? 1 : CountOf(argument);
    if (!count) {
        return Mistake("The caret moves by a whole number of characters from 1 on");
    }
    CCmdEdit& box = session_.Model().CommandBox();
    return KeyOutcome(session_.Watch([&] { box.MoveCaret(direction * *count); }));
}

LineResult CConsoleRunner::Options(std::string_view argument) {
    CCalcEng& model = session_.Model();
    if (argument.empty()) {
        for (const std::string& line : OptionLines(model.Options())) {
            WriteTextLine(presentation_.out, line);
        }
        return LineResult::Done;
    }
    std::string_view value = argument;
    const std::string_view name = TakeWord(value);
    value = TrimBlanks(value);
    const OptionField* field = FindOptionField(name);
    if (field == nullptr) {
        return Mistake("Unknown option " + std::string(name) + "; the options are " +
                       OptionFieldList());
    }
    if (value.empty() && field->show != nullptr) {
        WriteTextLine(presentation_.out,
                      std::string(field->name) + " " + field->show(model.Options()));
        return LineResult::Done;
    }
    // As the options dialog's OK: a changed copy, taken over only when its value was accepted.
    COptionsSetting edited = model.Options();
    if (const std::string refused = field->set(edited, value); !refused.empty()) {
        return Mistake(refused);
    }
    return KeyOutcome(session_.TakeOptions(edited));
}

LineResult CConsoleRunner::KeyOutcome(KeyResult result) {
    switch (result) {
    case KeyResult::Answered:
        PrintAnswer();
        return LineResult::Done;
    case KeyResult::Failed:
        PrintFailure();
        return LineResult::Failed;
    case KeyResult::Nothing:
        break;
    }
    PrintBoxAndInfo();
    return LineResult::Done;
}

void CConsoleRunner::PrintBoxAndInfo() {
    std::FILE* out = presentation_.out;
    const CCmdEdit& box = session_.Model().CommandBox();
    const Text& text = box.GetText();
    if (static_cast<std::size_t>(box.GetCaret()) < text.size()) {
        const CaretWindow shown = CaretWindowOf(BoxText(), box.GetCaret());
        WriteTextLine(out, shown.line);
        WriteTextLine(out, CaretMark(shown.line, shown.caret));
    } else {
        WriteTextLine(out, BoxText());
    }
    CTerminalInfoArea& area = session_.InfoArea();
    if (presentation_.info || (area.Changed() && !presentation_.quiet)) {
        if (!area.Title().empty()) {
            WriteTextLine(out, area.Title(), kIndent);
        }
        const std::vector<Text>& lines = area.Lines();
        const std::size_t width = std::to_string(lines.size()).size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string number;
            if (area.IsPicking()) {
                number = std::to_string(i + 1) + ") ";
                number.insert(0, width + 2 - number.size(), ' ');
            }
            WriteTextLine(out, lines[i], std::string(kIndent) + number);
        }
    }
    area.Seen();
}
