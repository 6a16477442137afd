// The script functions on a model of their own: everything they reach of the model goes through
// CEnvironmentModel, so a small stand-in serves without the calculator's model.

#include "library/olvane_environment.h"
#include "library/tests/stand_in_model.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class EnvironmentModelTest : public ::testing::Test {
protected:
    StandInModel model;
    COlvaneironment script{model};
};

TEST_F(EnvironmentModelTest, RegistersAreTheModels) {
    EXPECT_EQ(script.GetA3(), 103.0);
    EXPECT_EQ(script.A(10.0), 110.0);
    script.PutM(5.0, 2.5);
    EXPECT_EQ(model.memories[4], 2.5) << "M5 is the model's memory 4";
    EXPECT_EQ(script.GetM5(), 2.5);
    EXPECT_EQ(script.Val(), 7.0);
    EXPECT_EQ(script.RCnt(), 3.0);
    EXPECT_FALSE(model.errors.HasError());
}

TEST_F(EnvironmentModelTest, OutOfRangeRegistersFailIntoTheModelsRecord) {
    EXPECT_EQ(script.A(11.0), ERROR_VALUE);
    EXPECT_TRUE(model.errors.HasError());
}

TEST_F(EnvironmentModelTest, TheOptionsComeFromTheModel) {
    EXPECT_DOUBLE_EQ(script.wTip(10.0), 12.0);
    EXPECT_EQ(model.lines.size(), 1u) << "the share is shown with the answer";
    EXPECT_DOUBLE_EQ(script.wTax(10.0), 11.0);
    EXPECT_DOUBLE_EQ(script.D2FX(2.0), 8.0);
    EXPECT_DOUBLE_EQ(script.WD2T(3.0), 1.0) << "three 8-hour shifts are one day";
    EXPECT_NEAR(script.Sin(90.0), 1.0, 1e-15) << "degrees";
    model.angleMode = 1;
    EXPECT_NEAR(script.Sin(90.0), 0.8939966636005579, 1e-15) << "radians";
}

TEST_F(EnvironmentModelTest, DialogsAndClocksAreTheModels) {
    EXPECT_EQ(script.UDate(), 36526.0);
    EXPECT_EQ(script.DView(), 2.0);
    script.ShowMessageBox(u"note");
    EXPECT_EQ(model.boxes, std::vector<Text>{u"note"});
    EXPECT_EQ(script.Beep(4.0, 0.5), 2.0);
    EXPECT_EQ(script.Intrvl(), 1.25);
}

} // namespace
