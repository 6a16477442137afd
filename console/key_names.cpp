#include "console/key_names.h"

#include "engine/calc_eng.h"
#include "platform/text/format.h"

#include <algorithm>

namespace {

constexpr int32_t kKeyMapKey = 1;
constexpr int32_t kDisplayGroupKey = 2;

std::size_t At(int32_t index) {
    return static_cast<std::size_t>(index);
}

// The labels a fixed key can show: the two that change show one of several.
std::vector<Text> LabelsOf(const CTerminalKeypad& keypad, int32_t position) {
    std::vector<Text> labels = {keypad.FixedKeyLabel(position)};
    if (position == kKeyMapKey) {
        for (int32_t map = 0; map < kKeyMapCount; ++map) {
            labels.emplace_back(KeyMapLabel(map));
        }
    } else if (position == kDisplayGroupKey) {
        for (int32_t group = 0; group < kDisplayGroupCount; ++group) {
            labels.emplace_back(DisplayGroupAt(group).label);
        }
    }
    return labels;
}

// The named categories by the labels of the keys that offer them.
std::vector<std::pair<Text, int32_t>> CategoryNames() {
    std::vector<std::pair<Text, int32_t>> names;
    for (const NamedKey& key : DefaultFixedKeys()) {
        if (key.code < kFirstSystemKey || key.code > kLastSystemKey) {
            continue;
        }
        const SystemKey& system = SystemKeyOf(key.code);
        if (system.action == SystemAction::OfferList && system.list < kCategoryCount) {
            names.emplace_back(Text(key.name), system.list);
        }
    }
    std::ranges::sort(names, {}, &std::pair<Text, int32_t>::second);
    return names;
}

// "NAME#N": the name and N; a name without a count, or one that is not a whole number from 1
// on, is the first.
std::pair<TextView, std::size_t> SplitCount(TextView name) {
    const std::size_t hash = name.rfind(u'#');
    if (hash == TextView::npos || hash == 0 || hash + 1 == name.size()) {
        return {name, 1};
    }
    std::size_t count = 0;
    for (const char16_t c : name.substr(hash + 1)) {
        if (c < u'0' || c > u'9' || count > 1000000) {
            return {name, 1};
        }
        count = count * 10 + static_cast<std::size_t>(c - u'0');
    }
    return {name.substr(0, hash), count};
}

std::vector<KeyTarget> Matching(std::span<const KeyName> names, TextView name, bool ignoreCase) {
    std::vector<KeyTarget> found;
    for (const KeyName& entry : names) {
        const bool equal = ignoreCase ? TextEqualNoCase(entry.name, name) : entry.name == name;
        if (equal && std::ranges::find(found, entry.target) == found.end()) {
            found.push_back(entry.target);
        }
    }
    return found;
}

} // namespace

std::vector<KeyName> KeyNames(const CTerminalKeypad& keypad) {
    std::vector<KeyName> names;
    for (int32_t position = 0; position < kFixedKeyCount; ++position) {
        for (Text& label : LabelsOf(keypad, position)) {
            names.push_back({std::move(label), {KeyTarget::Kind::FixedKey, position}});
        }
    }
    for (int32_t position = 0; position < kFunctionKeyCount; ++position) {
        names.push_back(
            {FormatText(u"F%d", position + 1), {KeyTarget::Kind::FunctionKey, position}});
    }
    for (int32_t position = 0; position < kFunctionKeyCount; ++position) {
        const Text& label = keypad.FunctionKeyLabel(position);
        if (!label.empty()) {
            names.push_back({label, {KeyTarget::Kind::FunctionKey, position}});
        }
    }
    return names;
}

std::vector<KeyName> EntryNames(CCalcEng& model) {
    std::vector<Text> qualifiers(At(kCategoryCount));
    for (const auto& [name, code] : CategoryNames()) {
        qualifiers[At(code)] = name + u":";
    }
    std::vector<KeyName> names;
    for (int32_t code = 0; code < kCategoryCount; ++code) {
        const CFuncCategory& category = model.Category(code);
        for (int32_t item = 0; item < category.ItemCount(); ++item) {
            const Text name = category.NameOf(item);
            if (name.empty()) {
                continue;
            }
            const KeyTarget target{KeyTarget::Kind::Entry, code, item};
            names.push_back({name, target});
            if (!qualifiers[At(code)].empty()) {
                names.push_back({qualifiers[At(code)] + name, target});
            }
        }
    }
    return names;
}

std::optional<KeyTarget> FindName(std::span<const KeyName> names, TextView name) {
    const auto [bare, count] = SplitCount(name);
    std::vector<KeyTarget> found = Matching(names, bare, false);
    if (found.empty()) {
        found = Matching(names, bare, true);
    }
    if (count == 0 || count > found.size()) {
        return std::nullopt;
    }
    return found[count - 1];
}

std::vector<Text> FixedKeyNames(const CTerminalKeypad& keypad) {
    std::vector<Text> names;
    for (int32_t position = 0; position < kFixedKeyCount; ++position) {
        const Text& label = keypad.FixedKeyLabel(position);
        int32_t same = 1;
        for (int32_t earlier = 0; earlier < position; ++earlier) {
            same += keypad.FixedKeyLabel(earlier) == label ? 1 : 0;
        }
        names.push_back(same == 1 ? label : FormatText(u"%s#%d", label, same));
    }
    return names;
}
