// For Each over collection objects: the loop asks the object for its enumerator (DISPID_NEWENUM)
// and walks it; objects without one are not collections.

#include "platform/com/dispatch.h"
#include "platform/vbscript/tests/engine_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Hands out the elements of a shared list; counts the enumerators alive.
class CTestEnumerator final : public IEnumVARIANT {
public:
    CTestEnumerator(const std::vector<CVariant>& items, int& alive, int failAt)
        : items_(items), alive_(alive), failAt_(failAt) {
        ++alive_;
    }

    HRESULT QueryInterface(REFIID iid, void** object) override {
        *object = iid == IID_IUnknown || iid == IID_IEnumVARIANT ? this : nullptr;
        if (*object == nullptr) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            --alive_;
            delete this;
        }
        return left;
    }
    HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) override {
        ULONG given = 0;
        for (; given < count && next_ < items_.size(); ++given, ++next_) {
            if (static_cast<int>(next_) == failAt_) {
                return E_ACCESSDENIED;
            }
            items[given] = CVariant(items_[next_]).Detach();
        }
        if (fetched != nullptr) {
            *fetched = given;
        }
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG count) override {
        next_ += count;
        return next_ <= items_.size() ? S_OK : S_FALSE;
    }
    HRESULT Reset() override {
        next_ = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumVARIANT** copy) override {
        auto* clone = new CTestEnumerator(items_, alive_, failAt_);
        clone->next_ = next_;
        clone->AddRef();
        *copy = clone;
        return S_OK;
    }

private:
    ~CTestEnumerator() = default;

    const std::vector<CVariant>& items_;
    int& alive_;
    int failAt_; // the element whose fetch fails; -1 for none
    size_t next_ = 0;
    ULONG references_ = 0;
};

enum class Enumerates {
    Yes,        // DISPID_NEWENUM gives an enumerator
    NoMember,   // DISPID_NEWENUM is not a member
    NotOne,     // it gives an object that is no enumerator
    Fails,      // it fails with an error of its own
    FailsLater, // the enumerator fails on the second element
};

// A collection of a few values with a Count property; its enumerator is DISPID_NEWENUM.
class CTestCollection final : public IDispatch {
public:
    CTestCollection(std::vector<CVariant> items, Enumerates how)
        : items_(std::move(items)), how_(how) {}

    HRESULT QueryInterface(REFIID iid, void** object) override {
        *object = iid == IID_IUnknown || iid == IID_IDispatch ? this : nullptr;
        if (*object == nullptr) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override { return --references_; } // lives on the test's stack
    HRESULT GetTypeInfoCount(unsigned* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(unsigned, LCID, ITypeInfo** info) override {
        *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(REFIID, const OLECHAR* const* names, unsigned, LCID,
                          DISPID* dispids) override {
        dispids[0] = TextEqualNoCase(TextView(names[0]), u"Count") ? kCount : DISPID_UNKNOWN;
        return dispids[0] == kCount ? S_OK : DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID member, REFIID, LCID, uint16_t, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                   unsigned*) override {
        if (member == kCount && result != nullptr) {
            *result = CVariant(static_cast<int32_t>(items_.size())).Detach();
            return S_OK;
        }
        if (member != DISPID_NEWENUM || how_ == Enumerates::NoMember) {
            return DISP_E_MEMBERNOTFOUND;
        }
        if (how_ == Enumerates::Fails) {
            return E_ACCESSDENIED;
        }
        if (result == nullptr) {
            return E_INVALIDARG;
        }
        if (how_ == Enumerates::NotOne) {
            *result = CVariant(static_cast<IDispatch*>(this)).Detach();
            return S_OK;
        }
        auto* items = new CTestEnumerator(items_, alive, how_ == Enumerates::FailsLater ? 1 : -1);
        items->AddRef();
        result->vt = VT_UNKNOWN;
        result->punkVal = items;
        return S_OK;
    }

    int alive = 0; // enumerators not yet released

private:
    static constexpr DISPID kCount = 1;

    std::vector<CVariant> items_;
    Enumerates how_;
    ULONG references_ = 0;
};

// An engine and the collections it sees as named items; the collections outlive the engine.
class ForEachTest : public ::testing::Test {
protected:
    CTestCollection& Add(const char16_t* name, std::vector<CVariant> items, Enumerates how) {
        auto& bag = *bags_.emplace_back(std::make_unique<CTestCollection>(std::move(items), how));
        engine_.Site().items[TextToLower(name)] = CInterfacePtr<IUnknown>(&bag);
        EXPECT_EQ(engine_.Engine().AddNamedItem(name, SCRIPTITEM_ISVISIBLE), S_OK);
        return bag;
    }

    std::vector<std::unique_ptr<CTestCollection>> bags_;
    ScriptEngine engine_;
};

std::vector<CVariant> Mixed() {
    std::vector<CVariant> items;
    items.emplace_back(int32_t{1});
    items.emplace_back(u"two");
    items.emplace_back(3.5);
    return items;
}

TEST_F(ForEachTest, WalksTheElementsInOrderIntoAnyKindOfVariable) {
    CTestCollection& bag = Add(u"Bag", Mixed(), Enumerates::Yes);
    ASSERT_EQ(engine_.Run(R"(
Dim seen, g
For Each g In Bag: seen = seen & g & ";": Next
Function Local
    Dim x, n
    For Each x In Bag
        n = n + 1
        Local = Local & TypeName(x) & " "
    Next
    Local = Local & n & " " & Bag.Count
End Function
Class Holder
    Public Item
    Function Walk
        For Each Item In Bag: Walk = Walk & Item: Next
    End Function
End Class
Set h = New Holder)"),
              S_OK);
    EXPECT_EQ(engine_.Describe("seen & g"), "String:1;two;3.5;3.5");
    EXPECT_EQ(engine_.Describe("Local()"), "String:Long String Double 3 3");
    EXPECT_EQ(engine_.Describe("h.Walk() & h.Item"), "String:1two3.53.5");
    EXPECT_EQ(bag.alive, 0);
}

TEST_F(ForEachTest, EmptyCollectionSkipsTheBodyAndNestedLoopsWalkApart) {
    Add(u"Bag", {}, Enumerates::Yes);
    ASSERT_EQ(engine_.Run("x = \"kept\": For Each x In Bag: x = \"ran\": Next"), S_OK);
    EXPECT_EQ(engine_.Describe("x"), "String:kept");

    CTestCollection& pairs = Add(u"Pairs", Mixed(), Enumerates::Yes);
    ASSERT_EQ(engine_.Run("n = 0: For Each a In Pairs: For Each b In Pairs: n = n + 1: Next: Next"),
              S_OK);
    EXPECT_EQ(engine_.Describe("n"), "Integer:9");
    EXPECT_EQ(pairs.alive, 0);
}

TEST_F(ForEachTest, LeavingEarlyReleasesTheEnumeratorWithTheFrame) {
    CTestCollection& bag = Add(u"Bag", Mixed(), Enumerates::Yes);
    ASSERT_EQ(engine_.Run(R"(
Function FirstText
    Dim x
    For Each x In Bag
        If VarType(x) = vbString Then FirstText = x: Exit Function
    Next
End Function)"),
              S_OK);
    EXPECT_EQ(engine_.Describe("FirstText()"), "String:two");
    EXPECT_EQ(bag.alive, 0);
}

struct NotACollectionCase {
    const char* name;
    const char* group; // the expression For Each walks
};

class NotACollectionTest : public ForEachTest,
                           public ::testing::WithParamInterface<NotACollectionCase> {};

TEST_P(NotACollectionTest, IsError451) {
    const CTestCollection& noEnum = Add(u"NoEnum", Mixed(), Enumerates::NoMember);
    const CTestCollection& notOne = Add(u"NotOne", Mixed(), Enumerates::NotOne);
    ASSERT_EQ(engine_.Run("Class K: Public A: End Class"), S_OK);

    const std::string text = std::string("Set o = ") + GetParam().group + "\nFor Each x In o: Next";
    EXPECT_NE(engine_.Run(text), S_OK);
    ASSERT_FALSE(engine_.Site().errors.empty());
    EXPECT_EQ(engine_.Site().errors.back().number, 451);
    EXPECT_EQ(engine_.Site().errors.back().description, "Object not a collection");
    EXPECT_EQ(engine_.Site().errors.back().line, 1u);
    EXPECT_EQ(notOne.alive + noEnum.alive, 0);
}

const NotACollectionCase kNotCollections[] = {
    {"NoEnumeratorMember", "NoEnum"},
    {"EnumeratorOfWrongKind", "NotOne"},
    {"ScriptObject", "New K"},
    {"Nothing", "Nothing"},
};
INSTANTIATE_TEST_SUITE_P(Objects, NotACollectionTest, ::testing::ValuesIn(kNotCollections),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ForEachTest, CollectionFailuresAreTheirOwnErrors) {
    Add(u"Bag", Mixed(), Enumerates::Fails);
    EXPECT_NE(engine_.Run("For Each x In Bag: Next"), S_OK);
    ASSERT_EQ(engine_.Site().errors.size(), 1u);
    EXPECT_EQ(engine_.Site().errors.back().code, E_ACCESSDENIED);

    const CTestCollection& breaks = Add(u"Breaks", Mixed(), Enumerates::FailsLater);
    EXPECT_NE(engine_.Run("n = 0: For Each x In Breaks: n = n + 1: Next"), S_OK);
    ASSERT_EQ(engine_.Site().errors.size(), 2u);
    EXPECT_EQ(engine_.Site().errors.back().code, E_ACCESSDENIED);
    EXPECT_EQ(engine_.Describe("n"), "Integer:1");
    ASSERT_EQ(engine_.Run("On Error Resume Next\nm = 0: For Each x In Breaks: m = m + 1: Next\n"
                          "e = Err.Number <> 0"),
              S_OK);
    EXPECT_EQ(engine_.Describe("e"), "Boolean:True");
    EXPECT_EQ(breaks.alive, 0);
}

} // namespace
