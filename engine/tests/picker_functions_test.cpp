// The functions that let the user choose a date or a data-set item, through the model's pickers
// and fake dialogs.

#include "engine/tests/model_functions_fixture.h"
#include "platform/oledate/oledate.h"

namespace {

using PickersTest = ModelFunctionsTest;

TEST_F(PickersTest, UDateGivesTheChosenDate) {
    dialogs.date = 36526.5; // 1 January 2000, noon
    EXPECT_EQ(script.UDate(), 36526.5);
}

TEST_F(PickersTest, UDateCancelledGivesZero) {
    dialogs.date.reset();
    EXPECT_EQ(script.UDate(), 0.0);
    EXPECT_FALSE(model.EvalError().HasError());
}

TEST_F(PickersTest, TheDateDialogOpensOnTheTimeOfTheCall) {
    const double before = LocalNowAsDate();
    script.UDate();
    const double after = LocalNowAsDate();
    ASSERT_EQ(dialogs.askedDates.size(), 1u);
    EXPECT_GE(dialogs.askedDates.front(), before - 1.0 / 86400.0);
    EXPECT_LE(dialogs.askedDates.front(), after);
}

TEST_F(PickersTest, DViewOffersTheDataSetItems) {
    model.DataSet().Add(1.5);
    model.DataSet().Add(2);
    dialogs.item = 2;
    EXPECT_EQ(script.DView(), 2.0);
    EXPECT_EQ(dialogs.pickLines, (std::vector<Text>{u"D1: 1.5000", u"D2: 2.0000"}));
}

} // namespace
