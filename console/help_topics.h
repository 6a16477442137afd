#pragma once
// The help's topics beside the commands: what a user needs to write the program and the
// constants by hand, as calc reads them.

#include <optional>
#include <span>
#include <string_view>

struct HelpTopic {
    std::string_view name; // after ":help "
    std::span<const std::string_view> lines;
};

std::span<const HelpTopic> HelpTopics();
// The topic of that name, in any case.
std::optional<HelpTopic> FindHelpTopic(std::string_view name);
