// The script site on a host of its tests' own: the engine's life and recycling, the mapping of
// its errors, parsing alone, the named item, the site's interfaces and its own failures.

#include "olvane/olvane_ids.h"
#include "scripting/tests/site_fixture.h"

#include <cstdlib>

namespace {

using Lines = std::vector<Text>;

TEST_F(SiteTest, ACommandReachesTheHostAndItsAnswerTheReceiver) {
    host.a1 = 7.0;
    EXPECT_EQ(ValueOf(u"A1 * 2 + 3"), 17.0);
    EXPECT_TRUE(site.IsLive());
    EXPECT_EQ(site.RunCounter(), 1);
}

TEST_F(SiteTest, AFailingOperationStopsTheCommandWithItsOwnLines) {
    EXPECT_FALSE(Run(u"Log2(-1) : stopped = 1"));
    EXPECT_EQ(errors.Messages(), (Lines{Text(CTestSiteHost::kLog2Failure)}))
        << "not the engine's report of the failed call";
    EXPECT_EQ(ValueOf(u"stopped"), 0.0) << "nothing after the failing call ran";
}

TEST_F(SiteTest, EveryRunAndParseClosesTheFilesAScriptLeftOpen) {
    EXPECT_EQ(ValueOf(u"1"), 1.0);
    EXPECT_EQ(host.filesClosed, 1);
    EXPECT_FALSE(Run(u"Log2(-1)"));
    EXPECT_EQ(host.filesClosed, 2) << "a failed run too";
    EXPECT_TRUE(site.ParseScript(u"x = 1", errors, true));
    EXPECT_EQ(host.filesClosed, 3);
}

TEST_F(SiteTest, GlobalsPersistUntilThe101stSuccessfulRun) {
    EXPECT_EQ(ValueOf(u"1 : kept = 3"), 1.0);
    for (int run = 2; run <= CScriptSite::kRunsPerEngine; ++run) {
        ASSERT_EQ(ValueOf(u"kept"), 3.0) << "run " << run;
        if (run % 25 == 0) {
            EXPECT_FALSE(Run(u"Log2(-1)")) << "failed runs do not count";
            EXPECT_FALSE(Run(u"1 +")) << "nor do syntax errors";
        }
    }
    EXPECT_EQ(site.RunCounter(), CScriptSite::kRunsPerEngine);
    EXPECT_TRUE(site.IsLive());
    EXPECT_EQ(ValueOf(u"kept"), 3.0) << "the 101st run still sees it";
    EXPECT_FALSE(site.IsLive()) << "and closes the engine";
    EXPECT_EQ(ValueOf(u"kept"), 0.0) << "a new engine starts without it";
    EXPECT_EQ(site.RunCounter(), 1);
}

TEST_F(SiteTest, ASyntaxErrorInACommandOnANewEngine) {
    EXPECT_FALSE(Run(u"2+3+)"));
    EXPECT_TRUE(errors.InCommand());
    EXPECT_EQ(errors.Line(), 0);
    ASSERT_EQ(errors.Messages().size(), 1u) << "the source line is the command itself";
    EXPECT_FALSE(errors.Messages()[0].empty());
    EXPECT_EQ(errors.Position(), static_cast<int32_t>(kAnswerPrefix.size()) + 4);
    EXPECT_TRUE(site.IsLive()) << "a failed run leaves the engine live";
    EXPECT_EQ(site.RunCounter(), 0);
}

TEST_F(SiteTest, ASyntaxErrorInACommandOnALiveEngine) {
    ASSERT_TRUE(Run(u"1"));
    EXPECT_FALSE(Run(u"2+3+)"));
    EXPECT_FALSE(errors.InCommand());
    EXPECT_EQ(errors.Line(), -1);
    EXPECT_EQ(errors.Messages().size(), 1u);
    EXPECT_EQ(errors.Position(), static_cast<int32_t>(kAnswerPrefix.size()) + 4);
    EXPECT_TRUE(site.IsLive());
}

TEST_F(SiteTest, ErrorsInTheProgramCarryTheirSourceLine) {
    site.SetProgramText(u"Dim a\r\nDim b\r\n  x = )  \r\n");
    site.CloseEngine();
    EXPECT_FALSE(Run(u"1"));
    ASSERT_EQ(errors.Messages().size(), 2u);
    EXPECT_EQ(errors.Messages()[1], u"#3: x = )");
    EXPECT_EQ(errors.Line(), 2);
    EXPECT_FALSE(errors.InCommand());

    site.CloseEngine();
    EXPECT_FALSE(site.RunScript(Text(kAnswerPrefix) + u"1", errors, false));
    EXPECT_EQ(errors.Messages().size(), 1u) << "without the flag only the description";
}

TEST_F(SiteTest, RunTimeErrorsOfTopLevelStatementsAreMappedToo) {
    site.SetPreambleText(u"Const p = 1\r\n");
    site.SetConstantsText(u"Const g = 9.8\r\n");
    site.SetProgramText(u"Dim d\r\nd = 1 / 0\r\n");
    site.CloseEngine();
    EXPECT_FALSE(Run(u"1"));
    ASSERT_EQ(errors.Messages().size(), 2u);
    EXPECT_EQ(errors.Messages()[1], u"#2: d = 1 / 0");
    EXPECT_EQ(errors.Line(), 1);
}

TEST_F(SiteTest, ParsingAloneLeavesTheProgramWaitingForARun) {
    site.CloseEngine();
    EXPECT_TRUE(site.ParseScript(Text(kAnswerPrefix) + u"42", errors, true));
    EXPECT_TRUE(host.answers.empty()) << "nothing ran";
    EXPECT_EQ(site.RunCounter(), 0);
    EXPECT_TRUE(site.RunScript(u"", errors, true));
    EXPECT_EQ(host.answers, (std::vector<double>{42.0}));
    EXPECT_FALSE(site.ParseScript(u"x = (", errors, true));
    EXPECT_EQ(errors.Messages().size(), 1u);
}

TEST_F(SiteTest, TheNamedItemIsTheScriptObject) {
    IUnknown* object = nullptr;
    ITypeInfo* info = nullptr;
    EXPECT_EQ(site.GetItemInfo(u"sCRIPTER", SCRIPTINFO_IUNKNOWN, &object, nullptr), S_OK);
    EXPECT_EQ(object, GetUnkScriptObj());
    ASSERT_NE(object, nullptr);
    object->Release();

    struct Case {
        const char16_t* name;
        uint32_t mask;
        bool giveObject;
        bool giveInfo;
        HRESULT result;
    };
    const Case cases[] = {
        {u"Scripter", SCRIPTINFO_ITYPEINFO, false, true, TYPE_E_ELEMENTNOTFOUND},
        {u"Scripter", SCRIPTINFO_IUNKNOWN | SCRIPTINFO_ITYPEINFO, true, true,
         TYPE_E_ELEMENTNOTFOUND},
        {u"Other", SCRIPTINFO_IUNKNOWN, true, false, E_NOTIMPL},
        {u"Scripter", SCRIPTINFO_IUNKNOWN, false, false, E_INVALIDARG},
        {u"Scripter", SCRIPTINFO_ITYPEINFO, false, false, E_INVALIDARG},
    };
    for (const Case& c : cases) {
        object = reinterpret_cast<IUnknown*>(&info); // anything but null
        info = reinterpret_cast<ITypeInfo*>(&object);
        EXPECT_EQ(site.GetItemInfo(c.name, c.mask, c.giveObject ? &object : nullptr,
                                   c.giveInfo ? &info : nullptr),
                  c.result)
            << TextToUtf8(c.name) << " " << c.mask;
        if (c.giveObject && c.result != E_INVALIDARG) {
            EXPECT_EQ(object, nullptr);
        }
        if (c.giveInfo && c.result != E_INVALIDARG) {
            EXPECT_EQ(info, nullptr);
        }
    }
}

TEST_F(SiteTest, TheSiteAnswersForBothItsInterfaces) {
    CInterfacePtr<IActiveScriptSiteWindow> window;
    ASSERT_EQ(site.QueryInterface(IID_IActiveScriptSiteWindow, window.PutVoid()), S_OK);
    HWND handle = &handle;
    EXPECT_EQ(window->GetWindow(&handle), S_OK);
    EXPECT_EQ(handle, nullptr) << "the model keeps no window";
    CInterfacePtr<IUnknown> unknown;
    EXPECT_EQ(window->QueryInterface(IID_IUnknown, unknown.PutVoid()), S_OK);
    EXPECT_EQ(unknown.Get(), static_cast<IActiveScriptSite*>(&site));
    CInterfacePtr<IDispatch> none;
    EXPECT_EQ(site.QueryInterface(IDispatch::kIid, none.PutVoid()), E_NOINTERFACE);
    LCID locale = 0;
    EXPECT_EQ(site.GetLCID(&locale), E_NOTIMPL);
}

TEST_F(SiteTest, ClosingWithoutAnEngineIsHarmless) {
    site.CloseEngine();
    site.CloseEngine();
    EXPECT_FALSE(site.IsLive());
    EXPECT_TRUE(host.messageBoxes.empty());
    EXPECT_EQ(ValueOf(u"1"), 1.0);
}

} // namespace
