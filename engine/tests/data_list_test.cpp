// The data-input line as a list: its items, and the script that hands them to the receiver in
// calls of a bounded length, with positions in the script traced back to the line.

#include "engine/data_list.h"

#include <gtest/gtest.h>

namespace {

constexpr TextView kReceiver = u"R";

Text Repeated(TextView unit, int times) {
    Text text;
    for (int i = 0; i < times; ++i) {
        text += unit;
    }
    return text;
}

TEST(DataList, ItemsEndAtCommasOutsideParenthesesAndLiterals) {
    const struct {
        const char16_t* line;
        std::size_t items;
    } cases[] = {
        {u"1", 1},
        {u"1, 2,3", 3},
        {u"Max(1, 2), 3", 2},
        {u"Len(\"a, b\"), 2", 2},
        {u"Len(\"say \"\"x, y\"\"\"), 2", 2},
        {u"#January 1, 2000#, 2", 2},
        {u"((1, 2), 3), 4, 5", 3},
        {u"", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDataList(c.line).ItemCount(), c.items) << TextToUtf8(c.line);
    }
}

TEST(DataList, TheFirstBlankItemIsFound) {
    const struct {
        const char16_t* line;
        int32_t item; // 0 for none
        int32_t position;
    } cases[] = {
        {u"1, 2,", 3, 5}, {u",1", 1, 0}, {u"1, ,3", 2, 2}, {u"1,2", 0, 0}, {u"  ", 0, 0},
    };
    for (const auto& c : cases) {
        const auto empty = CDataList(c.line).FirstEmptyItem();
        EXPECT_EQ(empty ? empty->item : 0, c.item) << TextToUtf8(c.line);
        if (empty) {
            EXPECT_EQ(empty->position, c.position) << TextToUtf8(c.line);
        }
    }
}

TEST(DataList, AShortListIsOneCall) {
    EXPECT_EQ(CDataList(u"1, Max(2, 3)").Script(kReceiver), u"R = Array(1, Max(2, 3))");
}

TEST(DataList, ALongListIsSeveralCallsOfTheLinesOwnText) {
    const Text line = Repeated(u"1,", 450) + u"2";
    const Text script = CDataList(line).Script(kReceiver);
    const Text call = Repeated(u"1,", CDataList::kItemsPerCall - 1) + u"1";
    EXPECT_EQ(script, u"R = Array(" + call + u") : R = Array(" + call + u") : R = Array(" +
                          Repeated(u"1,", 50) + u"2)");
}

TEST(DataList, PositionsInTheScriptLeadBackToTheLine) {
    const Text line = Repeated(u"1,", 450) + u"2";
    const CDataList list(line);
    const Text script = list.Script(kReceiver);
    const int32_t lastItem = static_cast<int32_t>(line.size()) - 1;
    const auto scriptLast = static_cast<int32_t>(script.size()) - 2; // the 2 before ")"
    EXPECT_EQ(script[static_cast<std::size_t>(scriptLast)], u'2');
    EXPECT_EQ(list.LinePosition(scriptLast, kReceiver), lastItem);
    EXPECT_EQ(list.LinePosition(10, kReceiver), 0) << "the first character of the line";
    // The joiner that ends the first call stands for the comma it replaced.
    const auto joinerAt = static_cast<int32_t>(script.find(u')'));
    EXPECT_EQ(list.LinePosition(joinerAt, kReceiver), 399);
    EXPECT_EQ(list.LinePosition(joinerAt + 5, kReceiver), 399);
}

} // namespace
