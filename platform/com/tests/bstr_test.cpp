// Automation strings: layout, lengths, reallocation and the owner class.

#include "platform/com/bstr.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Bstr, KeepsLengthAndNul) {
    BSTR text = SysAllocString(u"hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 5u);
    EXPECT_EQ(SysStringByteLen(text), 10u);
    EXPECT_EQ(text[5], u'\0');
    EXPECT_EQ(BstrView(text), u"hello");
    SysFreeString(text);
}

TEST(Bstr, LengthCountsEmbeddedNuls) {
    const char16_t source[] = {u'a', u'\0', u'b'};
    BSTR text = SysAllocStringLen(source, 3);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(BstrView(text), TextView(source, 3));
    SysFreeString(text);
}

TEST(Bstr, NullIsTheEmptyString) {
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysStringByteLen(nullptr), 0u);
    EXPECT_TRUE(BstrView(nullptr).empty());
    SysFreeString(nullptr);
}

TEST(Bstr, LengthWithoutTextIsZeroFilled) {
    BSTR text = SysAllocStringLen(nullptr, 4);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(BstrView(text), TextView(u"\0\0\0\0", 4));
    SysFreeString(text);
}

TEST(Bstr, ReallocationMayReadTheOldString) {
    BSTR text = SysAllocString(u"abcdef");
    ASSERT_TRUE(SysReAllocStringLen(&text, text + 2, 3));
    EXPECT_EQ(BstrView(text), u"cde");
    ASSERT_TRUE(SysReAllocString(&text, text + 1));
    EXPECT_EQ(BstrView(text), u"de");
    SysFreeString(text);
}

TEST(BstrAppend, KeepsLengthEmbeddedNulsAndTerminator) {
    BSTR text = nullptr;
    ASSERT_TRUE(BstrAppend(&text, u"ab", 2));
    const char16_t withNul[] = {u'x', u'\0', u'y'};
    std::u16string expected = u"ab";
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(BstrAppend(&text, withNul, 3));
        expected.append(withNul, 3);
        ASSERT_EQ(SysStringLen(text), expected.size());
        ASSERT_EQ(SysStringByteLen(text), expected.size() * sizeof(OLECHAR));
        ASSERT_EQ(text[expected.size()], u'\0');
    }
    EXPECT_EQ(BstrView(text), TextView(expected));
    SysFreeString(text);
}

TEST(BstrAppend, MayAppendPartOfItself) {
    BSTR text = SysAllocString(u"abc");
    for (int i = 0; i < 12; ++i) { // grows past the spare room several times
        const unsigned length = SysStringLen(text);
        ASSERT_TRUE(BstrAppend(&text, text, length));
        ASSERT_EQ(SysStringLen(text), 2 * length);
    }
    const TextView view = BstrView(text);
    EXPECT_EQ(view.size(), 3u << 12);
    for (size_t i = 0; i < view.size(); ++i) {
        ASSERT_EQ(view[i], u"abc"[i % 3]);
    }
    SysFreeString(text);
}

TEST(BstrAppend, NullTextAppendsZerosAndCopiesAreExact) {
    BSTR text = SysAllocString(u"a");
    ASSERT_TRUE(BstrAppend(&text, nullptr, 2));
    EXPECT_EQ(BstrView(text), TextView(u"a\0\0", 3));
    ASSERT_TRUE(BstrAppend(&text, u"", 0));
    EXPECT_EQ(SysStringLen(text), 3u);
    // A copy of a grown string is an ordinary string of the same characters.
    BSTR copy = SysAllocStringLen(text, SysStringLen(text));
    EXPECT_EQ(BstrView(copy), BstrView(text));
    ASSERT_TRUE(SysReAllocString(&copy, u"zz"));
    EXPECT_EQ(BstrView(copy), u"zz");
    SysFreeString(copy);
    SysFreeString(text);
}

TEST(BstrAppend, RefusesALengthBeyondTheByteCount) {
    BSTR text = SysAllocString(u"abc");
    EXPECT_FALSE(BstrAppend(&text, nullptr, 0x7FFFFFFFu));
    EXPECT_EQ(BstrView(text), u"abc");
    SysFreeString(text);
}

TEST(CBstr, OwnsCopiesAndHandsOver) {
    CBstr first(u"one");
    CBstr copy = first;
    EXPECT_NE(copy.Get(), first.Get());
    EXPECT_EQ(copy.View(), u"one");

    CBstr moved = std::move(first);
    EXPECT_EQ(moved.View(), u"one");
    EXPECT_EQ(first.Get(), nullptr);

    BSTR raw = moved.Detach();
    EXPECT_EQ(moved.Get(), nullptr);
    CBstr again = CBstr::Attach(raw);
    EXPECT_EQ(again.Length(), 3u);

    *again.Put() = SysAllocString(u"two"); // the old string is freed first
    EXPECT_EQ(again.View(), u"two");
}

} // namespace
