#include "console/completion.h"
#include "engine/calc_eng.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kNames = {"Ac2Ft", "Ac2H", "Ac2M", "DSum",  "M1",
                                         "M10",   "M100", "Sqr",  "SqDev", "Zebra7"};
const std::vector<std::string_view> kCommands = {"read", "read-start", "update-start", "quit"};

struct CompletionCase {
    const char* before;
    std::size_t erase;
    const char* insert;
    std::vector<std::string> choices;
};

TEST(Completion, TheWordBeforeTheCaret) {
    const std::vector<CompletionCase> cases = {
        {"Zeb", 3, "Zebra7", {}},           // one name fits: the whole name
        {"1 + dsu", 3, "DSum", {}},         // in any case, spelled as the name is
        {"Sq", 2, "Sq", {"SqDev", "Sqr"}},  // nothing longer in common: the choices
        {"Ac", 2, "Ac2", {}},               // the start the names share
        {"M10", 3, "M10", {"M10", "M100"}}, // a whole name that starts another
        {"2 * Nothing", 0, "", {}},         // no name fits
        {"12", 0, "", {}},                  // a number is no name
        {"1 + ", 0, "", {}},                // no word
        {":upd", 4, ":update-start ", {}},  // a command, with a blank after it
        {":re", 3, ":read", {}},            // the start both commands share
        {":read", 5, ":read", {":read", ":read-start"}},
        {":read D", 1, "DSum", {}}, // after a command, a name again
    };
    for (const CompletionCase& c : cases) {
        const Completion completion = CompleteWord(c.before, kNames, kCommands);
        EXPECT_EQ(completion.erase, c.erase) << c.before;
        EXPECT_EQ(completion.insert, c.insert) << c.before;
        EXPECT_EQ(completion.choices, c.choices) << c.before;
    }
}

// The model's names: entries of every category, the program's procedures whether on the keys
// or not, VBScript's functions and the memories.
TEST(Completion, NamesOfTheModel) {
    CCalcEng model;
    model.SetProgramCode(u"Function Local1(x)\r\n  Local1 = x\r\nEnd Function\r\n"
                         u"private sub Quiet\r\nEnd Sub\r\n");
    const std::vector<std::string> names = CompletionNames(model);
    for (const char* name : {"Local1", "Quiet", "InStrRev", "Eval", "M1", "M100"}) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    }
    EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "M101"));
}

} // namespace
