#pragma once
// CInfoPage: one page of the information area, its first line the title. A page of given lines
// holds them; an answer's page holds what its lines are made of and builds them when they are
// first read, so the lines of an answer that nobody looks at cost no formatting. Either reads
// the same whenever it is read.

#include "display/display_options.h"
#include "platform/text/text.h"

#include <cstdint>
#include <optional>
#include <vector>

// What the first line of a run's page is labelled with.
struct InfoLabel {
    int32_t firstAppended = 0; // 1-based position of the first value the run appended; 0: none
    int32_t repeatCount = 0;   // RCnt of the run
};

// An answer record's kind and value, and the display options its lines are built in.
struct InfoAnswer {
    int32_t kind = 0;
    double value = 0.0;
    DisplayOptions options;
};

class CInfoPage {
public:
    explicit CInfoPage(std::vector<Text> lines, InfoLabel label = {});
    CInfoPage(const InfoAnswer& answer, InfoLabel label);

    const std::vector<Text>& Lines() const;

private:
    struct Pending {
        InfoAnswer answer;
        InfoLabel label;
    };

    mutable std::optional<Pending> pending_; // an answer's page not yet read
    mutable std::vector<Text> lines_;
};
