// The constants editor's lists: copied out of the categories and stored back whole.

#include "engine/calc_eng.h"
#include "engine/tests/fakes.h"
#include "engine/user_constants.h"

#include <gtest/gtest.h>

namespace {

class UserConstantsTest : public ::testing::Test {
protected:
    UserConstantsTest() { model.Initialise(area, timer, dialogs); }

    FakeInfoArea area;
    FakeTimer timer;
    FakeDialogs dialogs;
    CCalcEng model;
};

CFuncDef Constant(const char16_t* name, double value) {
    CFuncDef entry;
    entry.label = name;
    entry.name = name;
    entry.insertText = name;
    entry.helpLines = {u"first", u"second"};
    entry.value = value;
    return entry;
}

TEST_F(UserConstantsTest, TheCopyHoldsEveryCategorysConstantsInOrder) {
    model.Category(kSourceMony).AddConstant(u"g", u"gravity", 9.81);
    model.Category(kSourceTime).AddConstant(u"wk", u"a week", 7.0);
    const UserConstantLists lists = CopyUserConstants(model);
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const CFuncDefArray& constants =
            model.Category(kSourceMony + static_cast<int32_t>(list)).Constants();
        ASSERT_EQ(lists[list].size(), constants.Count()) << list;
        for (std::size_t i = 0; i < constants.Count(); ++i) {
            EXPECT_EQ(lists[list][i].name, constants[i].name) << list << " " << i;
            EXPECT_EQ(lists[list][i].value, constants[i].value) << list << " " << i;
        }
    }
    EXPECT_EQ(lists[0].size(), 1u);
    EXPECT_EQ(lists[5].front().name, u"wk");
    EXPECT_FALSE(lists[6].empty()); // Misc's unit constants
}

TEST_F(UserConstantsTest, EditingTheCopyLeavesTheModelAlone) {
    model.Category(kSourceMony).AddConstant(u"g", u"gravity", 9.81);
    UserConstantLists lists = CopyUserConstants(model);
    lists[0].front().value = 1.0;
    lists[0].push_back(Constant(u"h", 2.0));
    ASSERT_EQ(model.Category(kSourceMony).Constants().Count(), 1u);
    EXPECT_EQ(model.Category(kSourceMony).Constants()[0].value, 9.81);
}

TEST_F(UserConstantsTest, StoringReplacesEveryList) {
    model.Category(kSourceMony).AddConstant(u"g", u"gravity", 9.81);
    UserConstantLists lists;
    lists[1] = {Constant(u"a", 1.0), Constant(u"b", 2.0)};
    StoreUserConstants(model, lists);
    EXPECT_TRUE(model.Category(kSourceMony).Constants().IsEmpty());
    EXPECT_TRUE(model.Category(kSourceMisc).Constants().IsEmpty());
    const CFuncDefArray& trig = model.Category(kSourceTrig).Constants();
    ASSERT_EQ(trig.Count(), 2u);
    EXPECT_EQ(trig[0].name, u"a");
    EXPECT_EQ(trig[1].value, 2.0);
    EXPECT_EQ(trig[1].helpLines, lists[1][1].helpLines);
    EXPECT_EQ(model.Category(kSourceTrig).ConstantsScript(),
              u"Const a = 1.000000000000000000e+000\r\nConst b = 2.000000000000000000e+000\r\n");
}

TEST_F(UserConstantsTest, ACopyStoredBackChangesNothing) {
    const Text before = model.Category(kSourceMisc).ConstantsScript();
    StoreUserConstants(model, CopyUserConstants(model));
    EXPECT_EQ(model.Category(kSourceMisc).ConstantsScript(), before);
}

} // namespace
