#pragma once
// A script site on a host of the test's own: the real engine and the real script object,
// registered into a class store of the test's own, forwarding to a host that answers the few
// operations the tests call and records what the site asks of it.

#include "calculation/eval_error.h"
#include "platform/registry/testing/temporary_settings.h"
#include "scripting/script_site.h"
#include "shared/dll_iface_parent.h"

#include <gtest/gtest.h>
#include <vector>

class CTestSiteHost final : public CScriptSiteHost, public CDLLIFaceParent {
public:
    // The line Log2 fails with.
    static constexpr TextView kLog2Failure = u"Log2 fails on this host";

    // Operations that fail record their lines in `errors`.
    explicit CTestSiteHost(CEvalError& errors) : errors_(errors) {}

    // CScriptSiteHost.
    CDLLIFaceParent& ScriptObjectTarget() override { return *this; }
    void ShowMessageBox(TextView text) override { messageBoxes.emplace_back(text); }
    void CloseScriptFiles() override { ++filesClosed; }
    const std::vector<Text>& DebugMemories() const override { return memories_; }
    const Text& OutputText() const override { return output_; }
    const Text& AnswerText() const override { return answerText_; }

    // CDLLIFaceParent: the answer's receiver, A1, and Log2, which always fails.
    bool IsErrorValue(double value) override { return value == ERROR_VALUE; }
    void PutVXH8AJCPG4RZDCZ5TB7RUE(double value) override { answers.push_back(value); }
    double GetA1() override { return a1; }
    double Log2(double) override {
        errors_.SetMessages({Text(kLog2Failure)});
        return ERROR_VALUE;
    }

    std::vector<double> answers;    // every value the receiver got, in order
    double a1 = 0;                  // what A1 gives
    std::vector<Text> messageBoxes; // the site's failures shown
    int filesClosed = 0;            // CloseScriptFiles calls

private:
    CEvalError& errors_;
    std::vector<Text> memories_;
    Text output_;
    Text answerText_;
};

class SiteTest : public ::testing::Test {
protected:
    static constexpr TextView kAnswerPrefix = u"VXH8AJCPG4RZDCZ5TB7RUE = ";

    // The command assigned to the receiver, as the model wraps it.
    bool Run(TextView command) {
        return site.RunScript(Text(kAnswerPrefix) + Text(command), errors, true);
    }
    // Runs a command that must succeed and gives the value the receiver got.
    double ValueOf(TextView command) {
        const size_t before = host.answers.size();
        EXPECT_TRUE(Run(command)) << TextToUtf8(command) << ": " << FirstMessage();
        EXPECT_EQ(host.answers.size(), before + 1) << TextToUtf8(command);
        return host.answers.size() > before ? host.answers.back() : 0;
    }
    std::string FirstMessage() const {
        return errors.Messages().empty() ? std::string() : TextToUtf8(errors.Messages()[0]);
    }

    CTemporarySettings config{"calc-site"}; // outlives the site and its engine
    CEvalError errors;
    CTestSiteHost host{errors};
    CScriptSite site{host};
};
