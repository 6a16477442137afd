#pragma once
// The command line of the data-input keys as a list: its items are the expressions between the
// commas that stand outside parentheses, text literals and date literals. The list is handed to
// the script engine as a few array calls of a bounded length each, whatever its length, so that
// no call meets the engine's limit on arguments.

#include "platform/text/text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CDataList {
public:
    // Items per array call.
    static constexpr std::size_t kItemsPerCall = 200;

    explicit CDataList(TextView line);

    std::size_t ItemCount() const { return separators_.size() + 1; }
    // The first item, counted from 1, that holds nothing but blanks, with where it starts; none
    // when every item holds something, or when the line is blank as a whole (no items).
    struct EmptyItem {
        int32_t item;
        int32_t position;
    };
    std::optional<EmptyItem> FirstEmptyItem() const;

    // The script: the receiver assigned one array call after another, each of the line's own
    // text between the separators that end a call.
    Text Script(TextView receiver) const;
    // Where a character of the script lies in the line (before the first, negative).
    int32_t LinePosition(int32_t scriptPosition, TextView receiver) const;

private:
    // The text the separator ending a call becomes.
    static Text Joiner(TextView receiver);

    TextView line_;
    std::vector<std::size_t> separators_; // positions of the top-level commas
};
